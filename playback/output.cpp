/*
 * Sends each line as UTF-8 with its newline in a single write to standard output or standard
 * error, then flushes that stream.
 */
#include "playback/output.h"

#include <cstdio>

namespace playback
{

namespace
{

void writeLine(std::FILE *stream, const QString &line)
{
    const QByteArray bytes = line.toUtf8() + '\n';
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stream);
    std::fflush(stream);
}

} // namespace

void printLine(const QString &line)
{
    writeLine(stdout, line);
}

void printErrorLine(const QString &line)
{
    writeLine(stderr, line);
}

} // namespace playback
