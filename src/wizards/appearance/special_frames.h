#pragma once

#include "wizards/appearance/kind_frame.h"

namespace vantrell {

// The frames of the kinds without a media file, but for Back Color.

KindFrame *MakeDelayFrame(const FrameContext &context);
KindFrame *MakeWaitClickFrame(const FrameContext &context);
KindFrame *MakeInformationFrame(const FrameContext &context);
KindFrame *MakeQuestionFrame(const FrameContext &context);
KindFrame *MakeHideFrame(const FrameContext &context);
KindFrame *MakeCommandFrame(const FrameContext &context);
KindFrame *MakeUnknownFrame(const FrameContext &context);

} // namespace vantrell
