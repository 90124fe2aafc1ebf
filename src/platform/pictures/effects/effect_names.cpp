#include "platform/pictures/effects/effect_names.h"

#include "platform/pictures/effects/effect_table.h"

#include <QRandomGenerator>

namespace vantrell {

QString EffectName(int effect)
{
    return FindEffect(effect).Name;
}

int ChooseTransition(int effect)
{
    if (effect == RandomEffect)
        return QRandomGenerator::global()->bounded(LastTransition) + 1;
    return effect > 0 && effect <= LastTransition ? effect : NoTransition;
}

} // namespace vantrell
