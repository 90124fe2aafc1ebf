#pragma once

#include <QFile>

namespace vantrell::decoder {

/// Limits the memory, processor time and file size of this process and of those it starts, and
/// ties its life to its parent's.
void Confine();

/// Has the system kill the calling process when its parent ends. Safe between fork and exec.
void DieWithParent();

/// Opens `answer` on the standard output, and sends whatever else is printed there to the standard
/// error, so that a talkative library cannot spoil the answer.
void ReserveStandardOutput(QFile &answer);

} // namespace vantrell::decoder
