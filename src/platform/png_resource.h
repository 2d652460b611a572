#pragma once
// Reading one of the program's own PNG pictures. The format is told, not
// guessed: a reader that guesses offers the file to every picture format
// plugin Qt has first, which loads them all (and the SVG module with them),
// some milliseconds of the start for files that are PNG anyway.

#include <QImage>
#include <QString>

// The picture; a null image when the file is missing or not a PNG.
QImage ReadPngResource(const QString& path);
