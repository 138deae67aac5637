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

// An icon of square PNG files, one per size in SIZES: PATTERN with %1 replaced by the size.
// It holds each file at the size its name gives until it is read, and reads a file the first
// time a pixmap is drawn from it, choosing among them as Qt's own icon engine chooses among
// files added with their sizes; what it draws is what that engine draws. Null when a file
// is missing; a file that turns out not to be a PNG is passed over, as Qt passes over it.
QIcon pngIcon(const QString &pattern, std::initializer_list<int> sizes);

// The picture of a PNG file; null when it cannot be read as one.
QPixmap pngPixmap(const QString &path);

} // namespace desktop
