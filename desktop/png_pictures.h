#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

#include <initializer_list>

namespace desktop
{

// Pictures of PNG files read as PNGs straight away. Qt, given a file to read, first asks
// every image plugin whether the file is theirs, which loads all of them and the libraries
// they use: about a millisecond the first time a program draws a picture of a file.

// An icon of PNG files, one per size in SIZES: PATTERN with %1 replaced by the size. Every
// file is read at once and Qt's own engine chooses among the pictures. Null when a file is
// missing or is no PNG, so that the caller falls back on an icon of its own.
QIcon pngIcon(const QString &pattern, std::initializer_list<int> sizes);

// The picture of a PNG file; null when it cannot be read as one.
QPixmap pngPixmap(const QString &path);

} // namespace desktop
