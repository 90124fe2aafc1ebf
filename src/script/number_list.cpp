#include "script/number_list.h"

#include "core/number_text.h"

namespace vantrell {

QStringList ListItemsOf(const QString &list, const MacroValues &values)
{
    QString text = SubstituteVariables(list, values, QStringLiteral("Variable")).remove(' ');
    if (text.endsWith(','))
        text.chop(1);
    return text.split(',');
}

bool NamesNumbers(const QString &item)
{
    return item.trimmed() == u"0" || NumericValue(item) != 0;
}

NumberRange RangeOf(const QString &item, int numberCount)
{
    const double from = NumericValue(item);
    const double to = NumericValue(QStringView(item).sliced(item.indexOf('-') + 1));
    return {from == 0 ? 1 : ClampToInt16(from), to == 0 ? numberCount : ClampToInt16(to)};
}

} // namespace vantrell
