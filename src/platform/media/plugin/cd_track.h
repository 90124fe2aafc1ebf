#pragma once

#include "base/owned.h"
#include "platform/media/plugin/pcm_stream.h"

#include <QString>

#include <cdio/cdio.h>

namespace vantrell {

/// One track of an audio CD, read digitally.
class CdTrack final : public PcmStream
{
public:
    /// Without a cue sheet, from the default drive. Throws Failure.
    CdTrack(const QString &cueSheet, int track);

    void Rewind() override { m_nextSector = m_firstSector; }
    QByteArray NextPiece() override;

private:
    Owned<CdIo_t, cdio_destroy> m_disc;
    lsn_t m_firstSector = 0;
    lsn_t m_lastSector = 0;
    lsn_t m_nextSector = 0;
};

} // namespace vantrell
