#pragma once

#include "platform/pictures/picture_loader.h"
#include "player/show_screen.h"
#include "player/show_sounds.h"

#include <memory>

namespace vantrell {

/// Presents numbers of every kind, and takes them away again.
class ShowEngine : public QObject
{
    Q_OBJECT

public:
    explicit ShowEngine(const ShowContext &context);

    /// Fills the window with a black screen, and looks for the linked files that are missing.
    /// Events run meanwhile, and the number that is likely to come first is prepared beside them.
    void Begin(int likelyFirstNumber);
    /// Takes everything away at once.
    void ShutDown();

    /// These do what Stage says of them. With `announce`, a box names the number first.
    Sequel ShowNumber(int number, bool announce);
    void ClearNumber(int number);
    void ChangeLayer(int number, Layer layer);

signals:
    void NumberReached(int number);
    /// The viewer asked from a box of the show to leave run mode.
    void EndRequested();

private:
    NumberTable &Table() const;
    void ReadAhead(int number);
    Sequel Present(int number, const NumberRecord &record);
    Sequel Perform(const NumberRecord &record, const TextPageRecord &page);
    void SetBackColor(const QString &file);
    void Hide(const QString &list);

    const ShowContext &m_context;
    ShowScreen m_screen;
    ShowSounds m_sounds;
    std::unique_ptr<PictureReadAhead> m_firstPicture;
};

} // namespace vantrell
