#pragma once

#include <QByteArray>
#include <QStringList>

namespace vantrell::decoder {

/// Lists or reads the tables of a database, as decoder/wire/table_wire.h describes.
/// Throws Refusal.
QByteArray RunTableJob(const QStringList &arguments, const QByteArray &input);

} // namespace vantrell::decoder
