#pragma once

#include <QIcon>
#include <QString>

#include <initializer_list>

class QStyle;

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

// STYLE, drawing the pictures Fusion takes from Qt's own files the way Fusion draws them,
// from the files read as PNGs: the frame of a group box, and the standard icons the
// programs show (when no icon theme is set and text runs left to right). Anything else, and
// everything when STYLE is not Fusion, is STYLE's own. Takes STYLE over.
QStyle *withPicturesReadAsPng(QStyle *style);

} // namespace desktop
