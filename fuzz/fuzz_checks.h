#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

// What every fuzz target asserts of the texts a program would show. A broken rule aborts,
// which libFuzzer reports as a crash with the input that caused it.

namespace fuzz
{

[[noreturn]] inline void broken(const char *what, const QString &detail)
{
    std::fprintf(stderr, "fuzz check failed: %s: \"%s\"\n", what, detail.toUtf8().constData());
    std::abort();
}

inline void require(bool holds, const char *what, const QString &detail = QString())
{
    if (!holds)
        broken(what, detail);
}

// A number as the display rules write it: never an infinity or "not a number", never longer
// than a label holds. NUMBER_DUE: an empty text is not acceptable either.
inline void requireDisplayable(const QString &text, bool numberDue, const char *where)
{
    require(!text.contains(QLatin1String("inf"), Qt::CaseInsensitive), where, text);
    require(!text.contains(QLatin1String("nan"), Qt::CaseInsensitive), where, text);
    require(text.size() <= 40, where, text);
    require(!numberDue || !text.isEmpty(), where, text);
}

// A text that is nothing but a decimal number in the syntax std::from_chars shares with our
// readers: no blanks, no leading "+", no "inf" or "nan", no "D" exponent.
inline bool plainDecimal(const QByteArray &bytes)
{
    if (bytes.isEmpty() || bytes.front() == '+')
        return false;
    for (const char c : bytes) {
        if (!((c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+' || c == 'e' || c == 'E'))
            return false;
    }
    return true;
}

// The fuzzed bytes as the texts of several fields, one per line; missing fields are empty.
inline QStringList fieldTexts(const std::uint8_t *data, std::size_t size, int count)
{
    QStringList fields = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size)).split(u'\n');
    while (fields.size() < count)
        fields << QString();
    return fields.mid(0, count);
}

} // namespace fuzz
