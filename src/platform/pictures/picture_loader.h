#pragma once

#include <QImage>
#include <QString>

#include <stop_token>

// The last three letters of a path, in any case, choose the format; but a BMP, GIF, JPEG, PNG or
// TIFF under another ending is recognised by its content. The formats that Qt does not read go to
// the decoder program, and events run meanwhile.

namespace vantrell {

/// The picture in a file, turned upright: the first of several pages, the largest of several icons.
/// It comes as RGB32, or as ARGB32_Premultiplied when it has transparency. Throws Failure.
QImage LoadPicture(const QString &path, const std::stop_token &stop = {});

/// The size of what LoadPicture() gives, from the header alone where that tells. Throws Failure.
QSize PictureSize(const QString &path, const std::stop_token &stop = {});

} // namespace vantrell
