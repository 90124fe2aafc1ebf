#pragma once

namespace vantrell {

/// Gives a fuzz target that needs fonts or images an application without a display, and silences
/// Qt's warnings about damaged input. Call it from LLVMFuzzerInitialize().
void StartOffscreenGui(int &argc, char **argv);

} // namespace vantrell
