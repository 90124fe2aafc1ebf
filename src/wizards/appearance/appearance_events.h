#pragma once

#include "core/pseudo_files.h"

#include <QColor>
#include <QObject>
#include <QSize>

namespace vantrell {

/// The window that carries an appearance page. The two differ in a few captions and controls.
enum class AppearanceHost { Wizard, Sheet };

/// What the frames of an appearance page tell its host. Loading and pasting tell nothing.
class AppearanceEvents : public QObject
{
    Q_OBJECT

signals:
    void ResizeRequested();
    void SaveTextRequested();
    /// In any field but a message's content, a question and the list to run after music.
    void EnterPressed();

    /// In the wizard, a width or height field was left. One that held no number that can be stored
    /// shows its last value again.
    void SizeEdited(QSize size);
    /// The "Table or SQL" field was left.
    void RecordSourceEdited(const QString &source);
    /// The text editor was left, or its font or colour was chosen.
    void TextEdited();
    void EffectChosen(int effect);
    void SpeedChanged(int speed);
    void VolumeChanged(int volume);
    /// "Continuous music" was ticked or cleared, or a movie's play mode was chosen.
    void RepeatChanged(bool repeat);
    /// The track field now reads as a 16-bit number other than 0.
    void TrackChanged(int track);
    /// With any flag set, the fade covers the colour.
    void BackgroundChanged(const QColor &color, vantrell::FadeFlags fade);
};

} // namespace vantrell
