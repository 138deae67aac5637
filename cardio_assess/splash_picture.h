#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>

#include <optional>

// The splash file beside the program is outside input: it may be missing, damaged, huge,
// a device or a pipe. None of that may keep the program from starting, block it or make
// it read without end; anything doubtful gives way to the built-in picture.

// Beyond this, a splash picture is taken for a damaged or hostile file.
inline constexpr int largestSplashSide = 4096;

// Enough for the largest picture accepted, with its headers and palette.
inline constexpr qint64 largestSplashFile = qint64(largestSplashSide) * largestSplashSide * 4 + 65536;

// The bytes of PATH when it is a regular file (after following links) of at most
// largestSplashFile bytes. Never blocks on opening and reads at most one byte beyond the
// limit, so that a file that grows while it is read is refused too.
std::optional<QByteArray> readSplashFile(const QString &path);

// A Windows bitmap in BYTES, decoded once and scaled down while decoding so that it fits
// in BOUNDS (an empty BOUNDS: no scaling). Nothing for a bitmap whose header does not add
// up, whose pixel data is cut short or that the decoder reports as broken.
std::optional<QImage> decodeSplashPicture(const QByteArray &bytes, QSize bounds = QSize());

// readSplashFile, then decodeSplashPicture.
std::optional<QImage> readSplashPicture(const QString &path, QSize bounds = QSize());

// The picture shown when no usable splash file lies next to the program.
QImage builtInSplashPicture();
