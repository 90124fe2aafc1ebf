#pragma once

#include <QStringList>

namespace vantrell {

class Project;

/// The report on a project: its path, then three lines for each number.
QStringList FlowChartOf(const Project &project);

} // namespace vantrell
