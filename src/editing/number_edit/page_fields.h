#pragma once

#include "core/number_table.h"

#include <QGroupBox>

#include <vector>

class QLabel;

namespace vantrell {

class NumberField;
class PathList;

/// The show page of the list's selected number, and the three page totals. What is typed goes
/// straight into the table, unless it lies outside 0..500.
class PageFields : public QGroupBox
{
    Q_OBJECT

public:
    PageFields(NumberTable &table, const PathList &list);

    /// A field that holds no possible total shows the stored one again.
    void StoreTotals();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct FamilyInfo;
    struct Row
    {
        const FamilyInfo *Info;
        QLabel *Heading;
        NumberField *Page;
        NumberField *Total;
    };

    void AddRow(const FamilyInfo &family);
    /// Shows the page field of the family that the number's row belongs to, and no other.
    void ChangeNum(int number);
    bool StorePage(const Row &row);
    void TakeBackImpossiblePage(const Row &row);
    void RaiseTotal(const Row &row);
    void ShowTotal(const Row &row);

    NumberTable &m_table;
    const PathList &m_list;
    std::vector<Row> m_rows;
    /// The page field whose notice was shown since its text last changed.
    const NumberField *m_noticeShownFor = nullptr;
};

} // namespace vantrell
