/*
 * Reads a PNG with format detection off, so only the PNG reader is used.
 */
#include "platform/png_resource.h"

#include <QImageReader>

QImage ReadPngResource(const QString& path)
{
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}
