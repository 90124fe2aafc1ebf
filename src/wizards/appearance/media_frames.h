#pragma once

#include "wizards/appearance/kind_frame.h"

class QLineEdit;

namespace vantrell {

// The frames of the kinds that show or play a file or a disc, but for Text.

KindFrame *MakeMovieFrame(const FrameContext &context);
KindFrame *MakeImageFrame(const FrameContext &context);
KindFrame *MakeMusicFrame(const FrameContext &context);
KindFrame *MakeHypertextFrame(const FrameContext &context);
KindFrame *MakeWordFrame(const FrameContext &context);
KindFrame *MakeCdFrame(const FrameContext &context);

class DatabaseFrame : public KindFrame
{
public:
    explicit DatabaseFrame(const FrameContext &context);

    /// Only the wizard's frame has the list for them.
    void SetTableNames(const QStringList &names);

private:
    void AddTableList(QLineEdit *source);

    QListWidget *m_tables = nullptr;
};

} // namespace vantrell
