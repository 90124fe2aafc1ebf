#pragma once

#include <QImage>

#include <chrono>

namespace vantrell {

/// The format of the pictures and frames of a transition.
constexpr QImage::Format FrameFormat = QImage::Format_ARGB32_Premultiplied;

/// How long a transition lasts: from 0.2 s at speed 0 to 3.2 s at speed 200.
std::chrono::milliseconds TransitionDuration(int speed);

/// False for the numbers that show the new picture at once.
bool HasFrames(int transition);

/// Whether the old picture is pushed, squashed or shrunk rather than covered where it lies.
bool MovesOldPicture(int transition);

/// Draws the frame that a transition shows at a progress from 0 (the old picture) to 1 (the new
/// one). Both pictures have FrameFormat and the same size. Each pixel comes from one of them,
/// with its transparency. The frame's memory is used again when it has the right size.
void DrawFrame(int transition, double progress, const QImage &oldPicture, const QImage &newPicture,
               QImage &frame);

} // namespace vantrell
