#pragma once
// The game's pictures stored ready to paint: painted at build time, kept in
// the program as the window's own pixels, so that showing a screen for the
// first time decodes nothing. A stored picture is a 16-byte header (a tag,
// width, height, pixel format, bytes per line) and then the pixel rows; the
// header's size keeps the rows on 32-bit boundaries wherever the stored bytes
// start on one.

#include <QImage>

// The picture in the format the window paints fastest: its own opaque
// format, or premultiplied where the picture has transparent pixels.
QImage PaintReady(const QImage& picture);

// The stored form of a picture (converted with PaintReady first).
QByteArray StorePicture(const QImage& picture);

// The picture over stored bytes, without a copy where the rows are aligned
// (the bytes must then outlive the picture); a null picture for bytes that
// are not a whole stored picture.
QImage ReadStoredPicture(const uchar* bytes, qsizetype size);

// Picture id as compiled into the program (":/pixels/<id>.raw"), or a null
// picture for an id that has none.
QImage StoredPicture(int id);
