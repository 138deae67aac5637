#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace playback {

// The words of one scenario line: blanks separate words, a word in double quotes may hold
// blanks and the escapes \" \\ \n \t. Returns nothing for a blank line or a comment.
// Throws PlaybackError for a line that cannot be split (an unterminated quote, an unknown escape).
std::optional<QStringList> splitWords(const QString &line);

// TEXT in double quotes, escaped so that splitWords reads it back unchanged.
QString quoted(const QString &text);

} // namespace playback
