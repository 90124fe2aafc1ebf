#include "platform/pictures/effects/effect_table.h"

#include "platform/pictures/effects/arrangements.h"
#include "platform/pictures/effects/effect_names.h"
#include "platform/pictures/effects/patterns.h"

#include <iterator>

namespace vantrell {

namespace {

using namespace patterns;
using enum Heading;

// Shows store an effect as its place in this table.
constexpr EffectRow Effects[] = {
    {"Random Effect"}, // 0
    {"Left To Right", Wipe, Right},
    {"Right To Left", Wipe, Left},
    {"Top To Bottom", Wipe, Down},
    {"Bottom To Top", Wipe, Up},
    {"Horizontal Wipe In", Inward<Wipe>, Right},
    {"Horizontal Wipe Out", Outward<Wipe>, Right},
    {"Vertical Wipe In", Inward<Wipe>, Down},
    {"Vertical Wipe Out", Outward<Wipe>, Down},
    {"Slide Up", Slide, Up},
    {"Slide Down", Slide, Down}, // 10
    {"Push Up", Push, Up},
    {"Push Down", Push, Down},
    {"Diagonal TLBR", Diagonal, DownRight},
    {"Diagonal BLTR", Diagonal, UpRight},
    {"Diagonal TRBL", Diagonal, DownLeft},
    {"Diagonal BRTL", Diagonal, UpLeft},
    {"Double Diag. TLBR", ClosingDiagonals, DownRight},
    {"Double Diag. TRBL", ClosingDiagonals, DownLeft},
    {"Diagonal Out TLBR", OpeningDiagonals, DownRight},
    {"Diagonal Out TRBL", OpeningDiagonals, DownLeft}, // 20
    {"Diagonal Quad.", FromCorners<Diagonal>},
    {"Explode", FromCenter<Box>},
    {"Implode", FromCorners<Edges>},
    {"Zoom Out", FromCenter<Recede>},
    {"Zoom In", FromCenter<Grow>},
    {"Corners Out", FromCenter<Withdraw>},
    {"Horiz. Interlace", Interlaced<Wipe>, Right},
    {"Vert. Interlace", Interlaced<Wipe>, Down},
    {"Horiz. Double Pass 2", LanesThereAndBack, Right},
    {"Vert. Double Pass 2", LanesThereAndBack, Down}, // 30
    {"Horiz. Double Pass", LanesTwice, Right},
    {"Vert. Double Pass", LanesTwice, Down},
    {"Random Lines", RandomLines, Down},
    {"Horizontal Blind", Slatted<Wipe>, Down},
    {"Vertical Blind", Slatted<Wipe>, Right},
    {"Double Blind", DoubleBlind},
    {"Swirl In", SwirlIn},
    {"Swirl Out", SwirlOut},
    {"Random Block", RandomBlocks},
    {"Checkerboard", Checkerboard}, // 40
    {"Vert. Double Wipe", Opposed<Wipe>, Down},
    {"Horiz. Double Wipe", Opposed<Wipe>, Right},
    {"Kaliedescope", FromCenter<Kaleidoscope>},
    {"Double Wipe Out", FromCenter<Edges>},
    {"Double Wipe In", FromCorners<Box>},
    {"Vert. Squash", Squash, Down},
    {"Vert. Pull", Pull, Down},
    {"Horiz. Squash", Squash, Right},
    {"Horiz. Pull", Pull, Right},
    {"Drip", Drip, Down}, // 50
    {"No Effect"},
    {"Slide Left", Slide, Left},
    {"Slide Right", Slide, Right},
    {"Push Left", Push, Left},
    {"Push Right", Push, Right},
    {"Double Diag. Up", Arrowhead, Up},
    {"Double Diag. Down", Arrowhead, Down},
    {"Double Diag. Left", Arrowhead, Left},
    {"Double Diag. Right", Arrowhead, Right},
    {"Random Bars Up", RandomBars, Up}, // 60
    {"Random Bars Down", RandomBars, Down},
    {"Random Bars Left", RandomBars, Left},
    {"Random Bars Right", RandomBars, Right},
    {"Sparkle Up", Sparkle, Up},
    {"Sparkle Down", Sparkle, Down},
    {"Sparkle Left", Sparkle, Left},
    {"Sparkle Right", Sparkle, Right},
    {"Clockwise", Clock<1>, Right},
    {"Counterclockwise", Clock<1>, Left},
    {"SemicircleRL", HalfFan, Left}, // 70
    {"SemicircleLR", HalfFan, Right},
    {"Semicircle In", Inward<RisingFan>},
    {"Semicircle Out", Outward<FallingFan>},
    {"Double Clockwise", Clock<2>},
    {"Circular Quad", Clock<4>},
    {"Diagonal Slide TLBR", DiagonalSlide, DownRight},
    {"Diagonal Slide TRBL", DiagonalSlide, DownLeft},
    {"Diagonal Slide BLTR", DiagonalSlide, UpRight},
    {"Diagonal Slide BRTL", DiagonalSlide, UpLeft},
    {"Horiz. Double Slide", Inward<Slide>, Right}, // 80
    {"Vert. Double Slide", Inward<Slide>, Down},
    {"Rotate From Left", Swing, Right},
    {"Rotate From Right", Swing, Left},
    {"Rotate From Top", Swing, Down},
    {"Rotate From Bottom", Swing, Up},
    {"Horiz. Center Stretch", Outward<Pull>, Right},
    {"Vert. Center Stretch", Outward<Pull>, Down},
    {"Horiz.  Stretch to Center", Inward<Pull>, Right},
    {"Vert. Stretch To Center", Inward<Pull>, Down},
    {"Blocks Top To Bottom", Blocks, Down}, // 90
    {"Blocks Bottom To Top", Blocks, Up},
    {"Blocks Left To Right", Blocks, Right},
    {"Blocks Right To Left", Blocks, Left},
    {"Growing Blind Top To Bottom", GrowingBlind, Down},
    {"Growing Blind Bottom To Top", GrowingBlind, Up},
    {"Growing Blind Left To Right", GrowingBlind, Right},
    {"Growing Blind Right To Left", GrowingBlind, Left},
    {"Roll Top To Bottom", Roll, Down},
    {"Roll Bottom To Top", Roll, Up},
    {"Roll Left To Right", Roll, Right}, // 100
    {"Roll Right to Left", Roll, Left},
    {"Double Pass Right To Left", DoublePass, Left},
    {"Double Pass Left To Right", DoublePass, Right},
    {"Double Pass Top To Bottom", DoublePass, Down},
    {"Double Pass Bottom To Top", DoublePass, Up},
    {"Double Pass Horiz. Wipe In ", Inward<DoublePass>, Right},
    {"Double Pass Horiz. Wipe Out", Outward<DoublePass>, Right},
    {"Double Pass Vert. Wipe In", Inward<DoublePass>, Down},
    {"Double Pass Vert. Wipe Out", Outward<DoublePass>, Down},
    {"Double Pass Implode", DoublePassImplode}, // 110
    {"Double Pass Explode", DoublePassExplode},
    {"Horiz. Interlace Slide", Interlaced<Slide>, Right},
    {"Vert. Interlace Slide", Interlaced<Slide>, Down},
    {"No Effect"},
};
static_assert(std::size(Effects) == EffectCount);

} // namespace

EffectRow FindEffect(int effect)
{
    return effect >= 0 && effect < EffectCount ? Effects[effect] : EffectRow();
}

} // namespace vantrell
