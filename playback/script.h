#pragma once

#include <QKeyCombination>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class QIODevice;

namespace playback
{

// Bounds of a scenario, in a file or on standard input, so that an endless source (a
// device, a pipe that never ends a line) is refused instead of read without end: a shift
// of 500 cycles is some hundred kilobytes, the longest line a few hundred bytes.
inline constexpr qint64 largestScenario = 16 * 1024 * 1024;
inline constexpr qint64 longestScenarioLine = 64 * 1024;

// The number of the first line of SOURCE, read to its end, that is not UTF-8 or holds more
// than longestScenarioLine bytes, counted from 1, with what is wrong with it in REASON; 0
// when every line is fine.
int firstBadLine(QIODevice &source, QString &reason);

// The lines of a scenario file's BYTES, which must be UTF-8: line feeds end lines and
// carriage returns are dropped. Nothing when a line is not UTF-8 or too long; BAD_LINE is
// then its number, counted from 1.
std::optional<QStringList> scenarioLines(const QByteArray &bytes, int &badLine);

// The words of one scenario line: blanks separate words, a word in double quotes may hold
// blanks and the escapes \" \\ \n \t and \uXXXX (four hexadecimal digits). Returns nothing for a blank line or a
// comment. Throws PlaybackError for a line that cannot be split (an unterminated quote, an unknown escape).
std::optional<QStringList> splitWords(const QString &line);

// The key combinations of a portable key sequence such as "Ctrl+F3" or "End, Shift+Home, Del",
// any number of them (a QKeySequence holds four at most). A comma right after "+" or at the
// start of a combination is the comma key. Throws PlaybackError for a key it does not know.
QList<QKeyCombination> keyCombinations(const QString &keys);

// TEXT in double quotes, escaped so that splitWords reads it back unchanged.
QString quoted(const QString &text);

} // namespace playback
