#include "platform/image_canvas.h"

#include <QFontMetrics>
#include <QPainter>
#include <QString>

namespace {

QColor ToQColor(Rgb c) { return QColor(c.R, c.G, c.B); }

QString ToQString(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// The face with Arial's metrics that Debian ships.
constexpr const char* kFontFamily = "Liberation Sans";
// The height the window's font has before a screen chooses one.
constexpr int kInitialCellHeight = 16;

}  // namespace

ImageCanvas::ImageCanvas(QImage& image, std::function<void()> changed)
    : image_(image), changed_(std::move(changed)), font_(GameFont(kInitialCellHeight)), cellHeight_(kInitialCellHeight)
{
}

QFont ImageCanvas::GameFont(int cellHeight)
{
    QFont font(kFontFamily);
    // The pictures are 16-colour art: text without smoothing keeps their look
    // and gives the same pixels on every machine.
    font.setStyleStrategy(QFont::NoAntialias);
    font.setHintingPreference(QFont::PreferFullHinting);
    // Plain advances, no kerning pairs: "Bucket Accident" keeps its blank.
    font.setKerning(false);
    int chosen = 1;
    for (int pixels = 1; pixels <= cellHeight * 2; ++pixels) {
        font.setPixelSize(pixels);
        if (QFontMetrics(font).height() > cellHeight)
            break;
        chosen = pixels;
    }
    font.setPixelSize(chosen);
    return font;
}

const QImage& ImageCanvas::Picture(int id)
{
    auto found = pictures_.find(id);
    if (found == pictures_.end())
        found = pictures_.insert(id, QImage(QStringLiteral(":/bitmaps/%1.png").arg(id)));
    return *found;
}

void ImageCanvas::Changed()
{
    if (changed_)
        changed_();
}

void ImageCanvas::SetBrushColor(Rgb colour) { brush_ = ToQColor(colour); }

void ImageCanvas::FillRect(int left, int top, int right, int bottom)
{
    if (right <= left || bottom <= top)
        return;
    QPainter painter(&image_);
    painter.fillRect(QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)), brush_);
    painter.end();
    Changed();
}

void ImageCanvas::SetFontHeight(int pixels)
{
    auto found = fonts_.find(pixels);
    if (found == fonts_.end())
        found = fonts_.insert(pixels, GameFont(pixels));
    font_ = *found;
    cellHeight_ = pixels;
}

void ImageCanvas::SetFontColor(Rgb colour) { fontColour_ = ToQColor(colour); }

void ImageCanvas::TextOut(int x, int y, std::string_view text)
{
    const QString s = ToQString(text);
    const QFontMetrics metrics(font_);
    QPainter painter(&image_);
    // Opaque: the text's cell is filled with the brush colour first.
    painter.fillRect(x, y, metrics.horizontalAdvance(s), cellHeight_, brush_);
    painter.setFont(font_);
    painter.setPen(fontColour_);
    painter.drawText(x, y + metrics.ascent(), s);
    painter.end();
    Changed();
}

int ImageCanvas::TextWidth(std::string_view text) { return QFontMetrics(font_).horizontalAdvance(ToQString(text)); }

void ImageCanvas::DrawBitmap(int id, int left, int top)
{
    const QImage& picture = Picture(id);
    if (picture.isNull())
        return;
    QPainter painter(&image_);
    painter.drawImage(left, top, picture);
    painter.end();
    Changed();
}

void ImageCanvas::CopyBitmapRect(int id, int srcLeft, int srcTop, int srcRight, int srcBottom, int left, int top,
                                 int right, int bottom)
{
    const QImage& picture = Picture(id);
    if (picture.isNull() || srcRight <= srcLeft || srcBottom <= srcTop || right <= left || bottom <= top)
        return;
    QPainter painter(&image_);
    painter.drawImage(QRect(left, top, right - left, bottom - top), picture,
                      QRect(srcLeft, srcTop, srcRight - srcLeft, srcBottom - srcTop));
    painter.end();
    Changed();
}
