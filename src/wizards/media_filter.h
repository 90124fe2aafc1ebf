#pragma once

#include <QString>

namespace vantrell {

inline constexpr QLatin1StringView
    MoviePatterns("*.avi;*.mov;*.avs;*.flc;*.fli;*.awa;*.awm;*.mmm;*.mpg");
inline constexpr QLatin1StringView ImagePatterns(
    "*.art;*.cur;*.ico;*.mtx;*.rle;*.wmf;*.bmp;*.cmp;*.cal;*.img;*.ica;*.jpg;*.jff;*.jtf;*.pct;"
    "*.mac;*.msp;*.pcd;*.pcx;*.eps;*.ras;*.tga;*.tif;*.fxs;*.wpg;*.psd;*.gif");
inline constexpr QLatin1StringView MusicPatterns("*.mid;*.rmi;*.wav");

/// The file dialog's filter for any media file: ALL, Text, Movie, Image and Music.
inline QString MediaFilter()
{
    return QString("ALL|*.*|Text|*.txt;*.rtf;*.hpt|Movie|%1|Image|%2|Music|%3")
        .arg(MoviePatterns, ImagePatterns, MusicPatterns);
}

} // namespace vantrell
