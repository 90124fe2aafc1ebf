#pragma once

#include <QTextCharFormat>

#include <optional>

namespace vantrell {

class RtfHeader;
struct RtfFont;
struct RtfToken;

/// The character formatting in force at one place in a document.
class RtfCharacterStyle
{
public:
    /// Follows a control word that formats characters, and ignores any other.
    void Apply(const RtfToken &control, const RtfHeader &header);

    bool IsHidden() const { return m_hidden || m_deleted; }
    RtfFont Font(const RtfHeader &header) const;
    QTextCharFormat Format(const RtfHeader &header) const;

private:
    QTextCharFormat m_format;
    std::optional<int> m_font;
    int m_halfPoints = 24;
    bool m_hidden = false;
    bool m_deleted = false;
};

} // namespace vantrell
