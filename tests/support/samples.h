#pragma once

#include <QList>
#include <QString>

namespace vantrell {

/// A real file from the collection that may lie beside the checkout, in ../shared/samples.
struct Sample
{
    QString Path;
    QString Facts; ///< what the collection's index says it holds
};

/// The samples below a folder such as "pictures". None when the collection is not there, and
/// the test then skips itself.
QList<Sample> SamplesIn(const QString &folder);

/// The path of a file of this checkout.
QString SourcePath(const QString &name);

} // namespace vantrell
