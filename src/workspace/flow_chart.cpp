#include "workspace/flow_chart.h"

#include "core/project.h"

namespace vantrell {

namespace {

QString TypeLabelOf(const QString &file)
{
    const KindInfo &info = KindInfoOf(file);
    switch (info.Kind) {
    case FileKind::Text:
    case FileKind::Video:
    case FileKind::Music:
        return QString(info.Name) + " file";
    case FileKind::Image:
        return "Picture file";
    case FileKind::Unknown:
        return "- - - - - - - -";
    default:
        return info.Name;
    }
}

} // namespace

QStringList FlowChartOf(const Project &project)
{
    QStringList lines{" File name : " + project.Path()};
    for (int number = 1; number <= project.Table().NumberCount; ++number) {
        const NumberRecord &record = project.Table().Numbers[number];
        lines << QString("-- (%1th ) --").arg(number)
              << QString("   X Position: %1  Y Position: %2").arg(record.Left).arg(record.Top)
              << "   " + TypeLabelOf(record.File) + "   " + record.File;
    }
    return lines;
}

} // namespace vantrell
