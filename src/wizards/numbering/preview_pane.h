#pragma once

#include "core/pseudo_files.h"
#include "platform/tables/database.h"

#include <QWidget>

#include <optional>
#include <stop_token>

class QLabel;

namespace vantrell {

class ClipElement;
class EffectImage;
class PreviewBoard;
class RichTextBox;
class SoundElement;
class TableGrid;

/// Shows or plays what the Numbering Wizard has linked, from one Clear() to the next. Sizes are
/// twips. Events run while a file opens; if they clear or delete the pane, the call is cut short.
class PreviewPane : public QWidget
{
    Q_OBJECT

public:
    PreviewPane();
    ~PreviewPane() override;

    /// Silences and empties the pane.
    void Clear();
    /// Ended by the next Clear(), or with the pane.
    std::stop_token StopToken() const { return m_stop.get_token(); }

    void ShowText(const QString &text);
    /// Like ShowText(), and the user can type into it.
    void ShowTextForTyping(const QString &text);
    /// Shows the text as it looks in an editor.
    void ShowTextOf(const RichTextBox &editor);
    QString Text() const;
    /// Of a file that cannot be read, only the background shows.
    void ShowRichText(const QString &path);

    /// Shows a picture at its own size, where ShowImage() stretches it and plays an effect.
    void ShowOnBoard(const QImage &picture);
    const QImage &BoardPicture() const;
    void ShowBackground(const QColor &color, FadeFlags fade = {});
    void ShowImage(const QImage &picture, QSize size);
    /// The drawing for the kinds that have nothing to show.
    void ShowNoPreview();
    /// The drawing for music and CD tracks, which tells whether the sound plays.
    void ShowSound();

    /// Answers the clip's own size in pixels. Throws Failure.
    QSize PlayClip(const QString &path);
    /// Throws Failure.
    void PlaySound(const QString &path);
    /// Stays silent without the disc, which need not be at hand while a show is being made.
    void PlayTrack(int track);

    /// Throws Failure.
    void ShowTable(const Database &database, const QString &source);
    /// Shows another table or a query of the same database. One that fails changes nothing.
    void SetRecordSource(const QString &source);

    void SetContentSize(QSize size);
    /// The image appears with this effect and speed whenever the pane comes into view.
    void SetEffect(int effect) { m_effect = effect; }
    void SetSpeed(int speed) { m_speed = speed; }
    void SetVolume(int volume);
    /// Music that is made continuous starts again.
    void SetRepeat(bool repeat);

signals:
    void TextTyped(const QString &text);

protected:
    void showEvent(QShowEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    void RevealImage();
    void ShowWhetherSoundPlays();
    void ReadIntoGrid(const QString &source);

    RichTextBox *m_text;
    PreviewBoard *m_board;
    EffectImage *m_image;
    ClipElement *m_clip;
    TableGrid *m_grid;
    QLabel *m_noPreview;
    SoundElement *m_sound;

    std::stop_source m_stop;
    QString m_soundPath;
    bool m_showsSound = false;
    std::optional<Database> m_database;
    QString m_recordSource;
    int m_effect = 0;
    int m_speed = 0;
};

} // namespace vantrell
