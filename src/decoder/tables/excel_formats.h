#pragma once

#include "decoder/tables/value.h"

#include <map>

namespace vantrell::decoder {

/// A workbook stores dates as numbers, and only a cell's format tells them apart.
class ExcelFormats
{
public:
    void CountFrom1904(bool is1904) { m_is1904 = is1904; }

    /// Defines a format by its pattern, such as "dd/mm/yy". Excel 3 and 4 give no number: they
    /// count their formats.
    void AddFormat(const QString &pattern);
    void AddFormat(int number, const QString &pattern);

    /// Defines the next cell style.
    void AddStyle(int formatNumber) { m_styles.push_back(formatNumber); }

    /// What a number means in a cell of that style.
    Value ValueOf(double number, size_t style) const;

private:
    enum class Meaning { Number, Date, Duration };

    static Meaning MeaningOfPattern(const QString &pattern);
    Meaning MeaningOfFormat(int number) const;
    Value DateOf(double days) const;

    bool m_is1904 = false;
    std::map<int, Meaning> m_formats;
    std::vector<int> m_styles;
};

} // namespace vantrell::decoder
