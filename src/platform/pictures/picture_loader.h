#pragma once

#include <QDateTime>
#include <QImage>
#include <QString>

#include <exception>
#include <optional>
#include <stop_token>
#include <thread>

// The last three letters of a path, in any case, choose the format; but a BMP, GIF, JPEG, PNG or
// TIFF under another ending is recognised by its content. The formats that Qt does not read go to
// the decoder program, and events run meanwhile.

namespace vantrell {

/// The picture in a file, turned upright: the first of several pages, the largest of several icons.
/// It comes as RGB32, or as ARGB32_Premultiplied when it has transparency. Throws Failure.
QImage LoadPicture(const QString &path, const std::stop_token &stop = {});

/// Reads a picture on a thread of its own while the caller goes on, for a caller that knows early
/// which picture it will want. A file that the decoder program would read is left to LoadPicture().
class PictureReadAhead
{
public:
    explicit PictureReadAhead(const QString &path);
    /// Waits for the reading to end.
    ~PictureReadAhead();
    Q_DISABLE_COPY_MOVE(PictureReadAhead)

    /// What LoadPicture(path) would give, if that picture was read ahead and its file has not
    /// changed since; nothing otherwise. Throws the Failure that reading it met. Waits for the
    /// reading to end.
    std::optional<QImage> Take(const QString &path);

private:
    /// A file as it stands: where it is, when it was last written, and its size.
    struct FileState
    {
        QString Path;
        QDateTime Written;
        qint64 Size = 0;
        bool operator==(const FileState &) const = default;
    };

    static std::optional<FileState> StateOf(const QString &path);

    std::optional<FileState> m_file;
    std::optional<QImage> m_picture;
    std::exception_ptr m_failure;
    std::jthread m_reading;
};

/// The size of what LoadPicture() gives, from the header alone where that tells. Throws Failure.
QSize PictureSize(const QString &path, const std::stop_token &stop = {});

} // namespace vantrell
