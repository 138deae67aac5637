#pragma once

#include <QString>
#include <QStringList>

// What the command line and the program's own folder decide about the start.

// True when an argument after the program's name is "-ns" or "/ns", in any letter case, and
// not the value of a long option before it ("--patient /ns").
bool splashSuppressed(const QStringList &arguments);

// The picture that replaces the built-in splash: the program file's name with the
// extension ".bmp", in the program's own folder.
QString splashPicturePath(const QString &programFile);

// What the start showed, as published for scenario playback ("app:splash").
enum class SplashShown { None, BuiltIn, File };
QString splashShownText(SplashShown shown);
