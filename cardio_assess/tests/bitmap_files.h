#pragma once

#include <QByteArray>
#include <QSize>
#include <QString>
#include <QStringList>

// Splash picture files made for the tests: good bitmaps of the kinds a painting program
// writes, and broken ones that the toolkit's reader would still draw as a black or partial
// picture.

// A one-colour picture of SIZE saved by the toolkit (24 bits a pixel for "BMP").
QByteArray savedBitmap(QSize size, const char *format = "BMP");

// 8 bits a pixel, run-length coded, complete with its end mark.
QByteArray runLengthBitmap(QSize size);

// 32 bits a pixel with explicit colour masks (all zero when ZERO_MASKS).
QByteArray bitFieldBitmap(QSize size, bool zeroMasks = false);

// A 1 x 1 picture of 32 bits a pixel with colour masks whose file ends where its
// information header of INFO_SIZE bytes ends: the masks, which lie 40 bytes into that
// header, run past the end of the file for the sizes from 41 to 51.
QByteArray bitFieldHeaderOnly(int infoSize);

// 24 bits a pixel behind the old 12-byte core header.
QByteArray coreHeaderBitmap(QSize size);

// The broken variants by name, each a whole file: "core-header", "rle-cut-short",
// "zero-masks", "pixels-inside-header", "shorter-than-header", "pixels-beyond-palette".
QStringList brokenBitmapNames();
QByteArray brokenBitmap(const QString &name);
