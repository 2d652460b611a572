#include "platform/image_canvas.h"

#include "platform/stage_geometry.h"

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
    if (found == pictures_.end()) {
        QImage picture(QStringLiteral(":/bitmaps/%1.png").arg(id));
        // The pictures come as 16-colour files; drawn in the image's own
        // format they are copied instead of converted at every paint.
        if (!picture.isNull())
            picture = picture.convertToFormat(picture.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                                        : QImage::Format_RGB32);
        found = pictures_.insert(id, picture);
    }
    return *found;
}

void ImageCanvas::SetScale(double scale, PictureFilter filter)
{
    scaled_.SetFilter(filter);
    scale_ = scale;
}

QSize ImageCanvas::PictureSize(int id) { return Picture(id).size(); }

bool ImageCanvas::PictureIsOpaque(int id)
{
    const QImage& picture = Picture(id);
    return !picture.isNull() && !picture.hasAlphaChannel();
}

QRect ImageCanvas::ToDevice(int left, int top, int right, int bottom) const
{
    const int x = StageToDevice(left, scale_);
    const int y = StageToDevice(top, scale_);
    return QRect(x, y, StageToDevice(right, scale_) - x, StageToDevice(bottom, scale_) - y);
}

void ImageCanvas::DrawPicturePart(int id, const QImage& picture, QRect source, QRect target)
{
    QPainter painter(&image_);
    if (scale_ == 1.0) {
        painter.drawImage(target, picture, source);
    } else {
        // The whole picture scaled once, and the part cut from it: a strip of
        // frames is scaled as one picture, so its frames keep their seams.
        const QSize size(StageToDevice(picture.width(), scale_), StageToDevice(picture.height(), scale_));
        const QImage& scaled = scaled_.Get(id, picture, size);
        const QRect from(StageToDevice(source.left(), scale_), StageToDevice(source.top(), scale_),
                         StageToDevice(source.right() + 1, scale_) - StageToDevice(source.left(), scale_),
                         StageToDevice(source.bottom() + 1, scale_) - StageToDevice(source.top(), scale_));
        painter.drawImage(ToDevice(target.left(), target.top(), target.right() + 1, target.bottom() + 1), scaled, from);
    }
    painter.end();
    Changed();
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
    painter.fillRect(ToDevice(left, top, right, bottom), brush_);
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
    painter.fillRect(ToDevice(x, y, x + metrics.horizontalAdvance(s), y + cellHeight_), brush_);
    // The text is laid out in stage pixels and its glyphs drawn at the
    // device's size: the same line breaks and widths at every scale, sharp.
    if (scale_ != 1.0)
        painter.setTransform(QTransform::fromScale(scale_, scale_));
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
    DrawPicturePart(id, picture, picture.rect(), QRect(left, top, picture.width(), picture.height()));
}

void ImageCanvas::CopyBitmapRect(int id, int srcLeft, int srcTop, int srcRight, int srcBottom, int left, int top,
                                 int right, int bottom)
{
    const QImage& picture = Picture(id);
    if (picture.isNull() || srcRight <= srcLeft || srcBottom <= srcTop || right <= left || bottom <= top)
        return;
    DrawPicturePart(id, picture, QRect(srcLeft, srcTop, srcRight - srcLeft, srcBottom - srcTop),
                    QRect(left, top, right - left, bottom - top));
}
