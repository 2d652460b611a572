// The canvas's text: the game's face at each cell height, texts laid out
// at the font's size on the device, and the texts drawn again kept ready.

#include "platform/image_canvas.h"

#include "platform/font_ruler.h"
#include "platform/kilobyte_cache.h"
#include "platform/stage_geometry.h"

#include <QString>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace {

QString ToQString(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// The face with Arial's metrics that Debian ships.
constexpr const char* kFontFamily = "Liberation Sans";

// The game's face at a pixel size.
QFont StyledGameFont(int pixelSize)
{
    QFont font(QString::fromLatin1(kFontFamily));
    // The pictures are 16-colour art: text without smoothing keeps their look
    // and gives the same pixels on every machine.
    font.setStyleStrategy(QFont::NoAntialias);
    font.setHintingPreference(QFont::PreferFullHinting);
    // Plain advances, no kerning pairs: "Bucket Accident" keeps its blank.
    font.setKerning(false);
    font.setPixelSize(pixelSize);
    return font;
}

// The text widths, and the texts drawn once, kept: far more than the texts
// of any screen.
constexpr qsizetype kMostTexts = 4096;

// The smallest rectangle that holds every pixel of image that is not
// wholly transparent; empty when there is none.
QRect InkBounds(const QImage& image)
{
    // The sizes read once: the loops run over every pixel of a text's image.
    const int width = image.width(), height = image.height();
    int left = width, right = -1, top = height, bottom = -1;
    for (int y = 0; y < height; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        int first = 0;
        while (first < width && qAlpha(line[first]) == 0)
            ++first;
        if (first == width)
            continue;
        int last = width - 1;
        while (qAlpha(line[last]) == 0)
            --last;
        left = std::min(left, first);
        right = std::max(right, last);
        top = std::min(top, y);
        bottom = y;
    }
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

// The ink of a colour where cover (white glyphs on black) is white, as
// much as it is: transparent elsewhere.
QImage InkOfCover(const QImage& cover, const QColor& colour)
{
    QImage ink(cover.size(), QImage::Format_ARGB32_Premultiplied);
    const QRgb rgb = colour.rgb();
    const int width = cover.width(), height = cover.height();
    for (int y = 0; y < height; ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(cover.constScanLine(y));
        auto* to = reinterpret_cast<QRgb*>(ink.scanLine(y));
        for (int x = 0; x < width; ++x)
            to[x] = qPremultiply(qRgba(qRed(rgb), qGreen(rgb), qBlue(rgb), qGreen(from[x])));
    }
    return ink;
}

// A line too wide for its room at the font's size on the device takes the
// next smaller size: one or two in the game's texts.
constexpr int kSmallerSizesAhead = 2;

// The characters of the game's texts in the languages it speaks (the face's
// own, Latin-1), and the rest of printable ASCII for the players' names: a
// line of each at a time.
const QStringList& CharactersOfTheTexts()
{
    static const QStringList lines = {
        QStringLiteral(" !\"#$%&'()*+,-./0123456789:;<=>?@"),
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_`"),
        QStringLiteral("abcdefghijklmnopqrstuvwxyz{|}~"),
        QString::fromUtf8("¡ª«°º»¿ÀÁÄÇÉÍÑÓÖÚÜ"),
        QString::fromUtf8("ßàáâäçèéêëíîïñóôöùúûü"),
    };
    return lines;
}

}  // namespace

bool ImageCanvas::GlyphsPrepared(double scale, int cellHeight) const
{
    return glyphsPrepared_.contains(std::pair(scale, cellHeight));
}

void ImageCanvas::PrepareGlyphs(double scale, int cellHeight)
{
    if (GlyphsPrepared(scale, cellHeight))
        return;
    glyphsPrepared_.insert(std::pair(scale, cellHeight));
    FontRuler* ruler = Ruler();
    if (!ruler)
        return;
    const int fullSize = PixelSizeOnDevice(ruler->PixelSize(cellHeight), scale);
    // Larger glyphs are drawn from their outlines every time: no cache.
    if (fullSize >= kLargestDeviceGlyph)
        return;
    // Drawn as the stage draws them: the face's glyph runs, white on an
    // opaque image (Qt keeps the glyphs of one face, format and transform
    // in one cache, wherever they are drawn). At the font's size on the
    // device and the sizes just below, which a line too wide for its room
    // takes.
    QImage scratch;
    const int height = 2 * StageToDevice(cellHeight, scale);
    for (int size = fullSize; size > std::max(0, fullSize - kSmallerSizesAhead - 1); --size)
        for (const QString& characters : CharactersOfTheTexts()) {
            const std::optional<FontRuler::Line> line = ruler->GlyphsAtSize(size, characters);
            if (!line)
                continue;
            if (scratch.width() < line->Width + 1 || scratch.height() < height)
                scratch = QImage(QSize(line->Width + 1, height).expandedTo(scratch.size()), QImage::Format_RGB32);
            QPainter painter(&scratch);
            painter.setPen(Qt::white);
            painter.drawGlyphRun(QPointF(0, line->Ascent), line->Glyphs);
        }
}

QFont ImageCanvas::GameFont(int cellHeight, FontRuler* ruler)
{
    QFont font = StyledGameFont(FirstSizeToTry(cellHeight));
    // The sizes are tried on a ruler, a raw copy of the face, so that only
    // the size chosen loads a font.
    std::optional<FontRuler> own;
    if (!ruler || !ruler->IsValid())
        ruler = &own.emplace(font);
    if (ruler->IsValid()) {
        const int chosen = ruler->PixelSize(cellHeight);
        font.setPixelSize(chosen);
        if (QFontMetrics(font).height() == ruler->LineHeight(chosen))
            return font;
    }
    // Should the raw face measure differently from the font (a substitute
    // face, another engine), the font's own measures decide.
    const auto lineHeight = [&font](int pixels) {
        font.setPixelSize(pixels);
        return QFontMetrics(font).height();
    };
    font.setPixelSize(LargestFittingSize(FirstSizeToTry(cellHeight), cellHeight, lineHeight));
    return font;
}

const ImageCanvas::Face& ImageCanvas::FaceFor(int cellHeight)
{
    auto found = faces_.find(cellHeight);
    if (found == faces_.end()) {
        const QFont font = GameFont(cellHeight, Ruler());
        found = faces_.insert(cellHeight, std::make_shared<const Face>(Face{font, QFontMetrics(font)}));
    }
    return **found;
}

void ImageCanvas::SetFontHeight(int pixels)
{
    // The face is found when text is first drawn or measured at the height.
    face_ = nullptr;
    cellHeight_ = pixels;
}

const ImageCanvas::Face& ImageCanvas::CurrentFace()
{
    if (!face_)
        face_ = &FaceFor(cellHeight_);
    return *face_;
}

const ImageCanvas::TextInk& ImageCanvas::InkFor(const QString& text)
{
    const TextKey key{text, cellHeight_, fontColour_.rgb()};
    if (const TextInk* found = inks_.object(key))
        return *found;
    // The text is laid out in stage pixels and its glyphs drawn at the
    // device's size: the same line breaks and widths at every scale, sharp.
    // Drawn once on a transparent image with room around the cell for
    // glyphs that reach past it (the font's line on the device may be a
    // little longer than the stage's, scaled), then cut to the pixels that
    // show.
    const DeviceLine line = LayOutOnDevice(text);
    const int room = StageToDevice(cellHeight_, scale_);
    const int width = std::max(StageToDevice(Advance(text), scale_), line.Width);
    const QPoint corner(room, room);
    // Drawn white on black on an opaque image, as the stage is: Qt keeps
    // glyphs for opaque and for transparent images apart, and those of a
    // transparent image can lose a column. The white is the glyphs' cover.
    QImage cover(QSize(width, StageToDevice(cellHeight_, scale_)) + QSize(2 * room + 2, 2 * room + 2),
                 QImage::Format_RGB32);
    cover.fill(Qt::black);
    QPainter painter(&cover);
    DrawGlyphs(painter, corner, line, text, Qt::white);
    painter.end();
    const QImage canvas = InkOfCover(cover, fontColour_);
    TextInk ink;
    if (const QRect bounds = InkBounds(canvas); !bounds.isEmpty())
        ink = TextInk{canvas.copy(bounds), bounds.topLeft() - corner};
    const qsizetype bytes = ink.Ink.sizeInBytes();
    return KeepByKilobytes(inks_, key, std::move(ink), bytes, oversizedInk_);
}

ImageCanvas::DeviceLine ImageCanvas::LayOutOnDevice(const QString& text)
{
    DeviceLine line;
    FontRuler* ruler = Ruler();
    if (!ruler || PixelSizeOnDevice(ruler->PixelSize(cellHeight_), scale_) >= kLargestDeviceGlyph) {
        line.Font = CurrentFace().Font;
        line.Scaled = true;
        line.Width = static_cast<int>(std::ceil(CurrentFace().Metrics.horizontalAdvance(text) * scale_));
        return line;
    }
    line.Run = ruler->DeviceGlyphs(cellHeight_, scale_, text);
    if (line.Run) {
        line.Width = line.Run->Width;
    } else {
        line.Font = CurrentFace().Font;
        line.Font.setPixelSize(PixelSizeOnDevice(line.Font.pixelSize(), scale_));
        line.Width = QFontMetrics(line.Font).horizontalAdvance(text);
    }
    return line;
}

void ImageCanvas::DrawGlyphs(QPainter& painter, QPoint corner, const DeviceLine& line, const QString& text,
                             const QColor& colour)
{
    // Up to kLargestDeviceGlyph the text is laid out by the font at its size
    // on the device, not at the stage's size and scaled: the glyphs that the
    // font draws at a size stand where its advances at that size put them.
    // Plain text is drawn as a glyph run of the face: nothing is shaped, and
    // the pixels are the font's.
    painter.save();
    painter.translate(corner);
    painter.setPen(colour);
    if (line.Scaled)
        painter.scale(scale_, scale_);
    if (line.Run) {
        painter.drawGlyphRun(QPointF(0, line.Run->Ascent), line.Run->Glyphs);
    } else {
        painter.setFont(line.Font);
        painter.drawText(0, QFontMetrics(line.Font).ascent(), text);
    }
    painter.restore();
}

void ImageCanvas::TextOut(int x, int y, std::string_view text)
{
    if (std::find(heightsDrawn_.begin(), heightsDrawn_.end(), cellHeight_) == heightsDrawn_.end())
        heightsDrawn_.push_back(cellHeight_);
    const QString s = ToQString(text);
    const QRect cell = ToDevice(x, y, x + TextWidth(text), y + cellHeight_);
    const TextKey key{s, cellHeight_, fontColour_.rgb()};
    // A text seen once is drawn straight on the stage (a screen's first
    // paint has many texts it will not show again soon); one seen again is
    // prepared and copied from then on. Both draw the glyphs with the same
    // scale from a whole device pixel, the cell's corner, so they give the
    // same pixels.
    if (!inks_.contains(key) && !seen_.contains(key)) {
        if (seen_.size() >= kMostTexts)
            seen_.clear();
        seen_.insert(key);
        const int room = StageToDevice(cellHeight_, scale_);
        const DeviceLine line = LayOutOnDevice(s);
        const QRect drawn(cell.topLeft(), QSize(std::max(cell.width(), line.Width), cell.height()));
        Paint(drawn.adjusted(-room, -room, room, room), [&](QPainter& painter) {
            painter.fillRect(cell, brush_);
            DrawGlyphs(painter, cell.topLeft(), line, s, fontColour_);
        });
        return;
    }
    const TextInk& ink = InkFor(s);
    const QPoint at = cell.topLeft() + ink.Offset;
    // Opaque: the text's cell is filled with the brush colour first.
    Paint(cell | QRect(at, ink.Ink.size()), [&](QPainter& painter) {
        painter.fillRect(cell, brush_);
        if (!ink.Ink.isNull())
            painter.drawImage(at, ink.Ink);
    });
}

int ImageCanvas::TextWidth(std::string_view text)
{
    // Measuring lays the text out; the screens measure the same texts at
    // every paint (to centre them, to cut names to their column).
    WidthKey key{std::string(text), cellHeight_};
    if (const auto found = widths_.constFind(key); found != widths_.constEnd())
        return *found;
    if (widths_.size() >= kMostTexts)
        widths_.clear();
    const QString shown = ToQString(text);
    std::optional<int> width;
    // Plain text is measured from the face's advances, without shaping.
    if (FontRuler* ruler = Ruler())
        width = ruler->Width(cellHeight_, shown);
    if (!width)
        width = CurrentFace().Metrics.horizontalAdvance(shown);
    widths_.insert(std::move(key), *width);
    return *width;
}

FontRuler* ImageCanvas::Ruler()
{
    // Made from the font of the first height asked for: the face is the same
    // at every size.
    if (!ruler_)
        ruler_.emplace(StyledGameFont(FirstSizeToTry(cellHeight_)));
    return ruler_->IsValid() ? &*ruler_ : nullptr;
}

int ImageCanvas::Advance(const QString& text) { return TextWidth(text.toStdString()); }
