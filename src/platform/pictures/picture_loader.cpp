#include "platform/pictures/picture_loader.h"

#include "decoder/wire/picture_wire.h"
#include "platform/desktop/failure.h"
#include "platform/desktop/files.h"
#include "platform/desktop/paths.h"
#include "platform/pictures/decoded_picture.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include <algorithm>
#include <array>
#include <mutex>
#include <utility>

namespace vantrell {

namespace {

using Endings = std::initializer_list<const char *>;

constexpr Endings IconEndings = {"ico", "cur"};
constexpr Endings DecoderEndings = {"cal", "eps", "ica", "img", "mac", "msp", "pcd",
                                    "pct", "pcx", "psd", "ras", "tga", "wmf", "wpg"};
constexpr Endings UnpublishedEndings = {"art", "cmp", "fxs", "mtx"};

constexpr Endings JpegEndings = {"jpg", "jff"};
constexpr Endings BitmapEndings = {"bmp", "rle"};
constexpr Endings GifEndings = {"gif"};
constexpr Endings TiffEndings = {"tif", "jtf"};

struct SignedFormat
{
    const char *Name;
    Endings UsualEndings;
};

// Each of these starts with a signature that no other of our formats can start with.
constexpr std::array SignedFormats = {
    SignedFormat{"jpeg", JpegEndings}, SignedFormat{"bmp", BitmapEndings},
    SignedFormat{"gif", GifEndings}, SignedFormat{"tiff", TiffEndings}, SignedFormat{"png", {}}};

// A pixel of a deep TIFF takes eight bytes.
constexpr int MostMegabytes = wire::MostPixels * 8 / 1'000'000;

// Qt keeps one limit for all threads. A read ahead sets it on the window's thread first.
void LimitPictureSize()
{
    static std::once_flag once;
    std::call_once(once, [] { QImageReader::setAllocationLimit(MostMegabytes); });
}

class PictureFile
{
public:
    explicit PictureFile(const QString &path);

    /// Who reads the picture, which is known once the file is open.
    enum class Reader { Qt, QtIcons, DecoderProgram, Nobody };
    Reader ReaderOf() const;

    QImage Read(const std::stop_token &stop);

    /// Empty when the header does not tell.
    QSize SizeInHeader() const;

private:
    bool EndsIn(Endings endings) const;
    bool SelectSignedFormat();
    bool SelectFormat(const char *format);
    QImage ReadPage();
    QImage ReadLargestIcon();

    QString m_path;
    QFile m_file;
    QString m_ending;
    QImageReader m_reader;
    bool m_isSigned = false;
};

PictureFile::PictureFile(const QString &path) : m_path(path), m_ending(path.right(3).toLower())
{
    if (EndsIn(UnpublishedEndings))
        throw Failure("This picture format cannot be read.");
    OpenToRead(m_file, path);
    LimitPictureSize();
    m_reader.setAutoDetectImageFormat(false);
    m_reader.setAutoTransform(true);
    m_isSigned = SelectSignedFormat();
}

PictureFile::Reader PictureFile::ReaderOf() const
{
    if (m_isSigned)
        return Reader::Qt;
    if (EndsIn(IconEndings))
        return Reader::QtIcons;
    return EndsIn(DecoderEndings) ? Reader::DecoderProgram : Reader::Nobody;
}

QImage PictureFile::Read(const std::stop_token &stop)
{
    switch (ReaderOf()) {
    case Reader::Qt:
        return ReadPage();
    case Reader::QtIcons:
        if (SelectFormat("ico"))
            return ReadLargestIcon();
        break;
    case Reader::DecoderProgram:
        return DecodePicture(m_ending, ReadFile(m_path), stop);
    case Reader::Nobody:
        break;
    }
    throw Failure("The file is not a picture.");
}

QSize PictureFile::SizeInHeader() const
{
    const QSize size = m_isSigned ? m_reader.size() : QSize();
    if (!wire::IsAcceptableSize(size.width(), size.height()))
        return {};
    const bool liesOnItsSide = m_reader.transformation() & QImageIOHandler::TransformationRotate90;
    return liesOnItsSide ? size.transposed() : size;
}

bool PictureFile::EndsIn(Endings endings) const
{
    return std::find(endings.begin(), endings.end(), m_ending) != endings.end();
}

bool PictureFile::SelectSignedFormat()
{
    // The format that the ending names comes first, since asking any other loads its decoder.
    for (const bool named : {true, false}) {
        for (const SignedFormat &format : SignedFormats) {
            if (EndsIn(format.UsualEndings) == named && SelectFormat(format.Name))
                return true;
        }
    }
    return false;
}

bool PictureFile::SelectFormat(const char *format)
{
    m_file.reset();
    m_reader.setDevice(&m_file);
    m_reader.setFormat(format);
    return m_reader.canRead();
}

QImage PictureFile::ReadPage()
{
    const QSize size = m_reader.size();
    if (!size.isEmpty() && !wire::IsAcceptableSize(size.width(), size.height()))
        throw Failure("The picture is too large.");
    QImage picture = m_reader.read();
    if (picture.isNull())
        throw Failure("The picture is damaged.");
    return picture;
}

QImage PictureFile::ReadLargestIcon()
{
    const auto rank = [](const QImage &icon) {
        // Qt gives every entry 32 bits, and notes the depth that it had in the file.
        return std::pair(icon.width() * icon.height(), icon.text("_q_icoOrigDepth").toInt());
    };
    QImage best;
    for (int entry = 0; entry < m_reader.imageCount() && m_reader.jumpToImage(entry); ++entry)
        best = std::max(best, m_reader.read(),
                        [&rank](const QImage &a, const QImage &b) { return rank(a) < rank(b); });
    if (best.isNull())
        throw Failure("The picture is damaged.");
    return best;
}

QImage ReadyToPaint(QImage picture)
{
    // Qt takes a name like "logo@2x.gif" to mean a picture of half the size.
    picture.setDevicePixelRatio(1);
    picture.convertTo(picture.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                : QImage::Format_RGB32);
    return picture;
}

template <typename Step>
auto WithPictureFile(const QString &path, Step step)
{
    const QString found = RequireFile(path);
    try {
        PictureFile file(found);
        return step(file);
    } catch (const Failure &failure) {
        throw Failure("Cannot read " + FileNameOf(found) + ": " + failure.Description());
    }
}

} // namespace

QImage LoadPicture(const QString &path, const std::stop_token &stop)
{
    return ReadyToPaint(WithPictureFile(path, [&](PictureFile &file) { return file.Read(stop); }));
}

// The path is looked up on the window's thread, where a relative one means what its caller means.
PictureReadAhead::PictureReadAhead(const QString &path) : m_file(StateOf(path))
{
    if (!m_file)
        return;
    LimitPictureSize();
    m_reading = std::jthread([this](const std::stop_token &stop) {
        try {
            m_picture =
                WithPictureFile(m_file->Path, [&](PictureFile &file) -> std::optional<QImage> {
                    if (file.ReaderOf() == PictureFile::Reader::DecoderProgram)
                        return std::nullopt;
                    return ReadyToPaint(file.Read(stop));
                });
        } catch (...) {
            m_failure = std::current_exception();
        }
    });
}

PictureReadAhead::~PictureReadAhead() = default;

std::optional<QImage> PictureReadAhead::Take(const QString &path)
{
    // A file that was written since may now hold another picture.
    if (!m_file || StateOf(path) != m_file)
        return std::nullopt;
    m_reading.join();
    m_file.reset();
    if (m_failure)
        std::rethrow_exception(std::exchange(m_failure, nullptr));
    return std::exchange(m_picture, std::nullopt);
}

std::optional<PictureReadAhead::FileState> PictureReadAhead::StateOf(const QString &path)
{
    const auto found = FindFile(path);
    if (!found)
        return std::nullopt;
    const QFileInfo file(*found);
    return FileState{file.absoluteFilePath(), file.lastModified(), file.size()};
}

QSize PictureSize(const QString &path, const std::stop_token &stop)
{
    return WithPictureFile(path, [&](PictureFile &file) {
        const QSize size = file.SizeInHeader();
        return size.isEmpty() ? file.Read(stop).size() : size;
    });
}

} // namespace vantrell
