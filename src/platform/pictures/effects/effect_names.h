#pragma once

#include <QString>

// An effect is what the user picks from the list and a show stores: 0..114. A transition is what
// an element plays: the effect of the same number, 1..113, or none.

namespace vantrell {

constexpr int EffectCount = 115;
constexpr int RandomEffect = 0;

constexpr int NoTransition = 0;
constexpr int LastTransition = 113;

/// The name of an effect, without its number; empty when there is no such effect.
QString EffectName(int effect);

/// The transition to play for an effect. RandomEffect draws a new one each time; the last effect
/// and any number outside the list give NoTransition.
int ChooseTransition(int effect);

} // namespace vantrell
