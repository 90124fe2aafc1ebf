#include "platform/richtext/rtf_reader.h"

#include "platform/richtext/document_builder.h"
#include "platform/richtext/rtf_character_style.h"
#include "platform/richtext/rtf_destinations.h"
#include "platform/richtext/rtf_header.h"
#include "platform/richtext/rtf_paragraph_style.h"
#include "platform/richtext/rtf_picture.h"
#include "platform/richtext/rtf_tokenizer.h"
#include "platform/richtext/rtf_words.h"

#include <QTextDocument>

#include <utility>
#include <vector>

namespace vantrell {

namespace {

// Groups nested deeper still give their text, but no longer restore the formatting at their end.
constexpr int DeepestGroup = 1000;

// Unicode's private range in which the codes of a symbol font are written.
constexpr uchar SymbolRow = 0xF0;

constexpr RtfWord<char16_t> SpecialCharacters[] = {
    {"tab", u'\t'},     {"nestcell", u'\t'}, {"line", u'\u2028'},    {"~", u'\u00A0'},
    {"-", u'\u00AD'},   {"_", u'\u2011'},    {"enspace", u'\u2002'}, {"emspace", u'\u2003'},
    {"endash", u'–'},   {"emdash", u'—'},    {"bullet", u'•'},       {"lquote", u'‘'},
    {"rquote", u'’'},   {"ldblquote", u'“'}, {"rdblquote", u'”'},    {"zwnj", u'\u200C'},
    {"zwj", u'\u200D'},
};

/// What a group inherits, and gives back at its end.
struct GroupState
{
    RtfCharacterStyle Characters;
    RtfParagraphStyle Paragraph;
    int SubstituteLength = 1; ///< of what follows a Unicode character for older readers
};

class Reader
{
public:
    Reader(const QByteArray &rtf, const QTextCursor &cursor)
        : m_tokens(rtf), m_document(*cursor.document()), m_builder(cursor)
    {}

    QList<PendingDrawing> Read();

private:
    void TakeText(const QByteArray &bytes);
    void TakeControl(const RtfToken &control);
    void FollowGroups();
    void Enter(RtfDestination destination);
    void Apply(const RtfToken &control);
    void AddPendingText();
    void AddUnicode(QChar character);
    void AddText(const QString &text);
    void AddPicture();
    void AddPicturesOfGroup();
    DocumentBuilder::Formats ParagraphFormats() const;

    RtfTokenizer m_tokens;
    QTextDocument &m_document;
    DocumentBuilder m_builder;
    RtfHeader m_header;
    RtfRowLayout m_row;
    GroupState m_state;
    std::vector<GroupState> m_outerStates;
    QByteArray m_pendingText; ///< gathered first, since a character may span several tokens
    qsizetype m_substitutesLeft = 0;
    bool m_nextIsOptional = false;
    bool m_lastPictureWasRead = false;
    int m_pictureCount = 0;
    QList<PendingDrawing> m_drawings;
};

QList<PendingDrawing> Reader::Read()
{
    m_tokens.NextWithin(0);
    while (const auto token = m_tokens.NextWithin(1)) {
        if (token->Kind == RtfToken::Type::Text) {
            TakeText(token->Bytes);
            continue;
        }
        AddPendingText();
        if (token->Kind == RtfToken::Type::Control)
            TakeControl(*token);
        else
            m_substitutesLeft = 0;
        FollowGroups();
    }
    AddPendingText();
    m_builder.Finish(ParagraphFormats());
    return m_drawings;
}

void Reader::TakeText(const QByteArray &bytes)
{
    const qsizetype skipped = std::min(m_substitutesLeft, bytes.size());
    m_substitutesLeft -= skipped;
    m_pendingText += bytes.sliced(skipped);
}

void Reader::TakeControl(const RtfToken &control)
{
    const bool isOptional = std::exchange(m_nextIsOptional, control.Word == "*");
    const RtfDestination destination = DestinationOf(control.Word, isOptional);
    if (destination != RtfDestination::Text)
        Enter(destination);
    else if (m_substitutesLeft > 0 && control.Word != "u")
        --m_substitutesLeft;
    else
        Apply(control);
}

void Reader::FollowGroups()
{
    const size_t outerGroups = std::clamp(m_tokens.Depth() - 1, 0, DeepestGroup);
    if (m_outerStates.size() < outerGroups) {
        m_outerStates.push_back(m_state);
    } else if (m_outerStates.size() > outerGroups) {
        m_state = std::move(m_outerStates.back());
        m_outerStates.pop_back();
    }
}

void Reader::Enter(RtfDestination destination)
{
    if (destination == RtfDestination::FontTable)
        m_header.ReadFontTable(m_tokens);
    else if (destination == RtfDestination::ColorTable)
        m_header.ReadColorTable(m_tokens);
    else if (destination == RtfDestination::Picture)
        AddPicture();
    else if (destination == RtfDestination::ShapeProperty
             || (destination == RtfDestination::PictureSubstitute && !m_lastPictureWasRead))
        AddPicturesOfGroup();
    else
        m_tokens.SkipGroup();
}

void Reader::Apply(const RtfToken &control)
{
    if (const auto character = MeaningOf(control.Word, SpecialCharacters)) {
        AddText(QChar(*character));
    } else if (control.Word == "u") {
        AddUnicode(QChar(char16_t(control.Number())));
    } else if (control.Word == "uc") {
        m_state.SubstituteLength = std::max(control.Number(), 0);
    } else if (control.Word == "par" || control.Word == "sect" || control.Word == "page") {
        m_builder.EndParagraph(ParagraphFormats(), m_state.Paragraph.IsInTable());
    } else if (control.Word == "cell") {
        m_builder.EndCell(ParagraphFormats());
    } else if (control.Word == "row") {
        m_builder.EndRow(m_row);
    } else {
        m_header.Apply(control);
        m_state.Characters.Apply(control, m_header);
        m_state.Paragraph.Apply(control);
        m_row.Apply(control, m_header);
    }
}

void Reader::AddPendingText()
{
    if (!m_pendingText.isEmpty())
        AddText(
            m_header.Decode(std::exchange(m_pendingText, {}), m_state.Characters.Font(m_header)));
}

void Reader::AddUnicode(QChar character)
{
    const QString font = m_state.Characters.Font(m_header).Name;
    if (character.row() == SymbolRow && IsSymbolFont(font))
        AddText(DecodeSymbols(QByteArray(1, char(character.cell())), font));
    else
        AddText(character);
    m_substitutesLeft = m_state.SubstituteLength;
}

void Reader::AddText(const QString &text)
{
    if (!m_state.Characters.IsHidden())
        m_builder.AddText(text, m_state.Characters.Format(m_header));
}

void Reader::AddPicture()
{
    const std::optional<RtfPicture> picture = ReadRtfPicture(m_tokens);
    m_lastPictureWasRead = picture.has_value();
    if (!picture || m_state.Characters.IsHidden())
        return;
    const QUrl name("picture:" + QString::number(++m_pictureCount));
    m_document.addResource(QTextDocument::ImageResource, name, picture->Image);
    if (!picture->WmfFile.isEmpty())
        m_drawings.append({name, picture->Size, picture->WmfFile});

    QTextImageFormat format;
    format.setName(name.toString());
    format.setWidth(picture->Size.width());
    format.setHeight(picture->Size.height());
    m_builder.AddText(QChar(QChar::ObjectReplacementCharacter), format);
}

void Reader::AddPicturesOfGroup()
{
    const int depth = m_tokens.Depth();
    while (const auto token = m_tokens.NextWithin(depth)) {
        if (token->Word == "pict")
            AddPicture();
    }
}

DocumentBuilder::Formats Reader::ParagraphFormats() const
{
    return {m_state.Paragraph.Format(m_header), m_state.Characters.Format(m_header)};
}

} // namespace

bool IsRtf(const QByteArray &bytes)
{
    // Editors that take RTF for text put a byte order mark or blank lines before it.
    constexpr int LongestLead = 64;
    return bytes.left(LongestLead).replace("\xEF\xBB\xBF", "").trimmed().startsWith("{\\rtf");
}

QList<PendingDrawing> ReadRtf(const QByteArray &rtf, const QTextCursor &cursor)
{
    return Reader(rtf.mid(rtf.indexOf('{')), cursor).Read();
}

} // namespace vantrell
