#pragma once

#include <QImage>

#include <optional>

// The picture of a splash file, or nothing when the file is missing or cannot be read as
// a Windows bitmap of a sensible size: a bad file must never keep the program from starting.
std::optional<QImage> readSplashPicture(const QString &path);

// The picture shown when no usable splash file lies next to the program.
QImage builtInSplashPicture();

// Beyond this, a splash picture is taken for a damaged or hostile file.
inline constexpr int largestSplashSide = 4096;
