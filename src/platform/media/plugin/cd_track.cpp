#include "platform/media/plugin/cd_track.h"

#include "platform/desktop/failure.h"

#include <QFile>

#include <algorithm>

namespace vantrell {

namespace {

constexpr int SectorsPerPiece = 15;

CdIo_t *OpenDisc(const QString &cueSheet)
{
    if (cueSheet.isEmpty())
        return cdio_open_cd(nullptr);
    return cdio_open_cue(QFile::encodeName(cueSheet).constData());
}

} // namespace

CdTrack::CdTrack(const QString &cueSheet, int track) : m_disc(OpenDisc(cueSheet))
{
    const CdIo_t *disc = m_disc.get();
    if (!disc || cdio_get_first_track_num(disc) == CDIO_INVALID_TRACK)
        throw Failure("There is no audio CD in the drive.");
    if (track < cdio_get_first_track_num(disc) || track > cdio_get_last_track_num(disc)
        || cdio_get_track_format(disc, track) != TRACK_FORMAT_AUDIO)
        throw Failure(QString("The CD has no audio track %1.").arg(track));
    m_firstSector = cdio_get_track_lsn(disc, track);
    m_lastSector = cdio_get_track_last_lsn(disc, track);
    Rewind();
}

QByteArray CdTrack::NextPiece()
{
    const int sectors = std::min(SectorsPerPiece, m_lastSector - m_nextSector + 1);
    if (sectors <= 0)
        return {};
    QByteArray piece(qsizetype(sectors) * CDIO_CD_FRAMESIZE_RAW, 0);
    if (cdio_read_audio_sectors(m_disc.get(), piece.data(), m_nextSector, sectors)
        != DRIVER_OP_SUCCESS)
        return {};
    m_nextSector += sectors;
    return piece;
}

} // namespace vantrell
