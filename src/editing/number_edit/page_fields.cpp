#include "editing/number_edit/page_fields.h"

#include "core/number_text.h"
#include "editing/number_edit/path_list.h"
#include "platform/desktop/controls.h"
#include "platform/desktop/message_box.h"
#include "platform/desktop/twips.h"
#include "wizards/controls/fields.h"

#include <QEvent>
#include <QLabel>

#include <optional>

namespace vantrell {

struct PageFields::FamilyInfo
{
    PageFamily Family;
    const char *Heading;
    const char *FieldName;
    const char *Notice;
    int FieldTop;
    int HeadingTop;
};

namespace {

constexpr int HeadingHeight = 255;

NumberField *MakePageField(const QString &name)
{
    auto *field = MakeNamed<NumberField>(name);
    QFont bold = field->font();
    bold.setBold(true);
    field->setFont(bold);
    QPalette colors = field->palette();
    colors.setColor(QPalette::Base, QColor(248, 249, 219));
    colors.setColor(QPalette::Text, Qt::black);
    field->setPalette(colors);
    return field;
}

std::optional<int> PageIn(const QLineEdit &field)
{
    const double page = RoundHalfEven(NumericValue(field.text()));
    if (page >= 0 && page <= MaxPages)
        return int(page);
    return std::nullopt;
}

} // namespace

PageFields::PageFields(NumberTable &table, const PathList &list)
    : QGroupBox("Page to show"), m_table(table), m_list(list)
{
    static constexpr FamilyInfo Families[] = {
        {PageFamily::Text, "Text", "Text3", "Change to the last text number.", 750, 840},
        {PageFamily::Image, "Image", "Text4", "Change to the last image number .", 1200, 1290},
        {PageFamily::Video, "Video", "Text5", "Change to the last MPEG number.", 1695, 1740},
    };

    PlaceControl(*this, MakeLabel("Label1(0)", "Current"), {675, 420, 720, HeadingHeight});
    PlaceControl(*this, MakeLabel("Label1(4)", "/ Entire"), {1395, 420, 780, HeadingHeight});
    for (const FamilyInfo &family : Families)
        AddRow(family);
    // Whichever page field shows comes before the totals.
    for (std::size_t index = 1; index < m_rows.size(); ++index)
        setTabOrder(m_rows[index - 1].Page, m_rows[index].Page);
    connect(&list, &PathList::NumberChosen, this, &PageFields::ChangeNum);
}

void PageFields::StoreTotals()
{
    for (const Row &row : m_rows) {
        if (const auto total = PageIn(*row.Total))
            m_table.PageCount(row.Info->Family) = *total;
        else
            ShowTotal(row);
    }
}

bool PageFields::eventFilter(QObject *watched, QEvent *event)
{
    for (const Row &row : m_rows) {
        if (watched == row.Page && event->type() == QEvent::KeyRelease && StorePage(row))
            RaiseTotal(row);
        if (watched == row.Heading && event->type() == QEvent::MouseButtonRelease
            && row.Page->isVisible())
            row.Page->setFocus();
    }
    return QGroupBox::eventFilter(watched, event);
}

void PageFields::AddRow(const FamilyInfo &family)
{
    constexpr int FieldWidth = 495;
    const int index = int(m_rows.size());
    const Row row{&family, MakeLabel(IndexedName("Label1", index + 1), family.Heading),
                  MakePageField(family.FieldName), MakePageField(IndexedName("Text6", index))};
    m_rows.push_back(row);
    const int fieldHeight = ToTwips(row.Page->sizeHint().height());
    PlaceControl(*this, row.Heading, {150, family.HeadingTop, 660, HeadingHeight});
    PlaceControl(*this, row.Page, {825, family.FieldTop, FieldWidth, fieldHeight});
    PlaceControl(*this, row.Total, {1500, family.FieldTop, FieldWidth, fieldHeight});
    ShowTotal(row);

    row.Heading->installEventFilter(this);
    row.Page->installEventFilter(this);
    // Pasting with the mouse releases no key.
    connect(row.Page, &QLineEdit::textEdited, this, [this, row] { StorePage(row); });
    connect(row.Page, &QLineEdit::textChanged, this, [this] { m_noticeShownFor = nullptr; });
    connect(row.Page, &TextField::FocusLost, this, [this, row] { TakeBackImpossiblePage(row); });
    connect(row.Total, &TextField::FocusLost, this, &PageFields::StoreTotals);
}

void PageFields::ChangeNum(int number)
{
    setTitle(QString::number(number) + " file page");
    const PageFamily family = PageFamilyOf(m_list.Path(number));
    const QString page = QString::number(m_table.Numbers[number].Page);
    for (const Row &row : m_rows) {
        const bool shown = row.Info->Family == family;
        row.Page->setText(shown ? page : QString());
        row.Page->setVisible(shown);
    }
}

bool PageFields::StorePage(const Row &row)
{
    const int number = m_list.SelectedNumber();
    const auto page = PageIn(*row.Page);
    if (number == 0 || !page)
        return false;
    m_table.Numbers[number].Page = *page;
    return true;
}

void PageFields::TakeBackImpossiblePage(const Row &row)
{
    if (const int number = m_list.SelectedNumber(); number != 0 && !PageIn(*row.Page))
        ChangeNum(number);
}

void PageFields::RaiseTotal(const Row &row)
{
    // The value as typed, not the page that it rounds to, is what is compared.
    const int total = m_table.PageCount(row.Info->Family);
    if (NumericValue(row.Page->text()) <= total)
        return;
    const int page = m_table.Numbers[m_list.SelectedNumber()].Page;
    // A fraction stays above the total that it rounds to, and the key that closes the notice is
    // released in the field: the same notice would come back for ever.
    if (m_noticeShownFor == row.Page && total == page)
        return;
    m_noticeShownFor = row.Page;
    ShowMessage(row.Info->Notice, MessageStyle::Information, "Information");
    m_table.PageCount(row.Info->Family) = page;
    ShowTotal(row);
}

void PageFields::ShowTotal(const Row &row)
{
    row.Total->setText(QString::number(m_table.PageCount(row.Info->Family)));
}

} // namespace vantrell
