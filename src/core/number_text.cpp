#include "core/number_text.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace vantrell {

namespace {

using Int16 = std::numeric_limits<qint16>;

class NumberScanner
{
public:
    explicit NumberScanner(QStringView text) : m_rest(text) {}

    std::optional<double> Scan()
    {
        if (!Take(u"&"))
            return ScanDecimal();
        if (Take(u"Hh"))
            return ScanWhole(u"0123456789abcdefABCDEF", 16);
        return Take(u"Oo") ? ScanWhole(u"01234567", 8) : std::nullopt;
    }

    bool AtEnd() const { return m_rest.trimmed().isEmpty(); }

private:
    std::optional<double> ScanDecimal()
    {
        Take(u"+-");
        bool hasDigits = TakeAll(Digits);
        if (Take(u"."))
            hasDigits = TakeAll(Digits) || hasDigits;
        if (!hasDigits)
            return std::nullopt;
        TakeExponent();
        return m_taken.toDouble();
    }

    void TakeExponent()
    {
        const NumberScanner before = *this;
        if (!Take(u"Ee"))
            return;
        Take(u"+-");
        if (!TakeAll(Digits))
            *this = before;
    }

    std::optional<double> ScanWhole(QStringView digits, int base)
    {
        m_taken.clear();
        if (!TakeAll(digits))
            return std::nullopt;
        double value = 0;
        for (const QChar digit : std::as_const(m_taken))
            value = value * base + QStringView(&digit, 1).toInt(nullptr, base);
        return value;
    }

    bool Take(QStringView wanted)
    {
        while (!m_rest.isEmpty() && Skipped.contains(m_rest.front()))
            m_rest = m_rest.sliced(1);
        if (m_rest.isEmpty() || !wanted.contains(m_rest.front()))
            return false;
        m_taken += m_rest.front();
        m_rest = m_rest.sliced(1);
        return true;
    }

    bool TakeAll(QStringView wanted)
    {
        bool tookAny = false;
        while (Take(wanted))
            tookAny = true;
        return tookAny;
    }

    static constexpr QStringView Digits = u"0123456789";
    static constexpr QStringView Skipped = u" \t\n";

    QStringView m_rest;
    QString m_taken;
};

} // namespace

double NumericValue(QStringView text)
{
    return NumberScanner(text).Scan().value_or(0);
}

std::optional<double> StrictNumericValue(QStringView text)
{
    NumberScanner scanner(text);
    const auto value = scanner.Scan();
    return scanner.AtEnd() ? value : std::nullopt;
}

std::optional<bool> TruthValue(QStringView text)
{
    if (text.trimmed().compare(u"True", Qt::CaseInsensitive) == 0)
        return true;
    if (text.trimmed().compare(u"False", Qt::CaseInsensitive) == 0)
        return false;
    const auto number = StrictNumericValue(text);
    return number ? std::optional(*number != 0) : std::nullopt;
}

double RoundHalfEven(double value)
{
    return std::nearbyint(value);
}

std::optional<int> ToInt16(double value)
{
    const double whole = RoundHalfEven(value);
    if (!(whole >= Int16::min() && whole <= Int16::max()))
        return std::nullopt;
    return int(whole);
}

int ClampToInt16(double value)
{
    return ToInt16(std::clamp<double>(value, Int16::min(), Int16::max())).value_or(0);
}

QString NumberText(double value)
{
    // Adding 0 turns a negative zero into a plain one.
    return QString::number(value + 0.0, 'G', 15);
}

} // namespace vantrell
