#include "platform/media/playback_thread.h"

#include "platform/desktop/program_layout.h"

#include <QCoreApplication>
#include <QLibrary>

#include <clocale>
#include <mutex>
#include <utility>

namespace vantrell {

namespace {

// Threads that load a library at the same moment upset QLibrary's count of its users.
QFunctionPointer EntryOf(QLibrary &plugin)
{
    static QMutex loading;
    const QMutexLocker lock(&loading);
    return plugin.resolve("RunPlayback");
}

} // namespace

PlaybackThread::PlaybackThread(MediaSource source)
    : QThread(QCoreApplication::instance()), m_source(std::move(source))
{
    // libmpv refuses to start under the numeric locale that Qt takes over from the user.
    static std::once_flag localeIsSet;
    std::call_once(localeIsSet, [] { std::setlocale(LC_NUMERIC, "C"); });
}

PlaybackThread::~PlaybackThread()
{
    m_abandon.request_stop();
    wait();
}

void PlaybackThread::Abandon()
{
    m_abandon.request_stop();
    connect(this, &QThread::finished, this, &QObject::deleteLater);
    if (!isRunning())
        deleteLater();
}

QImage PlaybackThread::Frame() const
{
    const QMutexLocker lock(&m_frameMutex);
    return m_frame;
}

void PlaybackThread::run()
{
    QLibrary plugin(HelperFolder() + "vantrell-playback.so");
    plugin.setLoadHints(QLibrary::PreventUnloadHint);
    if (const QFunctionPointer entry = EntryOf(plugin))
        reinterpret_cast<decltype(&RunPlayback)>(entry)(m_source, *this, AbandonToken());
    else
        OnFailed(plugin.errorString());
}

void PlaybackThread::OnOpened(Playback &playback)
{
    Post([this, &playback] { emit Opened(&playback); });
}

void PlaybackThread::OnFrame(const QImage &frame)
{
    // Frames stay out of the event queue, where they would pile up while the windows are busy.
    const QMutexLocker lock(&m_frameMutex);
    m_frame = frame;
    Post([this] { emit FrameChanged(); });
}

void PlaybackThread::OnEnded()
{
    Post([this] { emit Ended(); });
}

void PlaybackThread::OnFailed(const QString &reason)
{
    Post([this, reason] { emit Failed(reason); });
}

void PlaybackThread::Post(std::function<void()> news)
{
    const auto deliver = [this, news = std::move(news)] {
        if (!m_abandon.stop_requested())
            news();
    };
    QMetaObject::invokeMethod(this, deliver, Qt::QueuedConnection);
}

} // namespace vantrell
