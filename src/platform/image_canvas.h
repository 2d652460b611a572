#pragma once
// The game's canvas on an image of the stage: 800 x 600 in the script mode,
// which saves it as its screenshots; in the window the stage's size on the
// screen, in device pixels, drawn at that scale so that text, rectangles and
// bars are as sharp as the screen allows.

#include "core/canvas.h"
#include "core/picture_id.h"
#include "platform/font_ruler.h"
#include "platform/scaled_pictures.h"
#include "platform/translated_text.h"

#include <QByteArrayView>
#include <QCache>
#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QRegion>
#include <QSet>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

class ImageCanvas : public Canvas {
public:
    // Draws on image, which must outlive the canvas. changed is told the
    // device pixels each drawing operation touched (the window then shows
    // that part of the image again), or those of a whole batch at its end.
    explicit ImageCanvas(QImage& image, std::function<void(const QRegion&)> changed = {});
    ~ImageCanvas() override;

    // Device pixels per stage pixel, and how pictures are scaled to them.
    // The stage keeps its coordinates: the canvas scales what it draws. At
    // scale 1 the image is exactly the 800 x 600 stage. A new scale or filter
    // lets go of the pictures and texts prepared for the old one.
    void SetScale(double scale, PictureFilter filter);
    // Has the pictures scaled for the canvas's scale on a worker thread, in
    // their order, when the scale enlarges them (a reduction is quick to
    // make as it comes). The same pictures at the same scale and filter are
    // asked for once.
    void PrepareAhead(std::span<const TPictureId> ids);
    double Scale() const { return scale_; }
    // Draws every glyph of the game's texts once at scale (the canvas's own
    // or one the window may take next) for the cell height, so that Qt keeps
    // them in its glyph cache: a glyph at a size new to the font is rendered
    // from its outline through the font's hinting, the largest cost of a
    // screen's first paint. Once for each scale and height; GlyphsPrepared
    // tells whether it is done.
    void PrepareGlyphs(double scale, int cellHeight);
    bool GlyphsPrepared(double scale, int cellHeight) const;
    // The cell heights text was drawn at so far (labels shrunk to fit
    // among them), in the order first drawn.
    const std::vector<int>& CellHeightsDrawn() const { return heightsDrawn_; }
    // The picture's size on the stage; empty when it is missing. And whether
    // it covers its whole rectangle (no transparent pixels).
    QSize PictureSize(int id);
    bool PictureIsOpaque(int id);

    // Many operations with one painter, drawn only inside clip (device
    // pixels; the whole image when it is empty) and reported as one change
    // when the batch ends. The image may not be replaced during a batch.
    void BeginBatch(const QRegion& clip = QRegion());
    void EndBatch();

    // The stage rectangle (left, top)-(right, bottom) in device pixels.
    QRect ToDevice(int left, int top, int right, int bottom) const;

    void SetBrushColor(Rgb colour) override;
    void FillRect(int left, int top, int right, int bottom) override;
    void SetFontHeight(int pixels) override;
    void SetFontColor(Rgb colour) override;
    void TextOut(int x, int y, std::string_view text) override;
    int TextWidth(std::string_view text) override;
    void DrawBitmap(int id, int left, int top) override;
    void CopyBitmapRect(int id, int srcLeft, int srcTop, int srcRight, int srcBottom, int left, int top, int right,
                        int bottom) override;

    // The game's font for a character cell height: the largest pixel size
    // whose line height (ascent + descent) is at most that height. Liberation
    // Sans reaches 14 and 16 exactly; for 24 its line is 23 pixels high (the
    // next size makes 25), and the text's opaque cell is still filled 24
    // pixels high, the height the screens are laid out for.
    // The sizes are tried on the ruler given, or on one of the font's own.
    static QFont GameFont(int cellHeight, FontRuler* ruler = nullptr);

protected:
    std::string Translate(Translatable text, int n) const override { return TranslatedText(text, n); }

private:
    // A font of a cell height and its measures, made once.
    struct Face {
        QFont Font;
        QFontMetrics Metrics;
    };
    // A text's glyphs drawn once at the canvas's scale on a transparent
    // image; Offset is where the image lies from the text cell's corner.
    struct TextInk {
        QImage Ink;
        QPoint Offset;
    };
    struct TextKey {
        QString Text;
        int CellHeight;
        QRgb Colour;
        bool operator==(const TextKey&) const = default;
    };
    friend size_t qHash(const TextKey& key, size_t seed)
    {
        return qHashMulti(seed, key.Text, key.CellHeight, key.Colour);
    }
    struct WidthKey {
        std::string Text;
        int CellHeight;
        bool operator==(const WidthKey&) const = default;
    };
    friend size_t qHash(const WidthKey& key, size_t seed)
    {
        return qHashMulti(seed, QByteArrayView(key.Text), key.CellHeight);
    }

    // Picture id of the program's resources; a null image when it is missing.
    const QImage& Picture(int id);
    const Face& FaceFor(int cellHeight);
    const Face& CurrentFace();
    // The ruler of the game's face, made when text is first measured or
    // drawn; nothing when the face cannot be had raw.
    FontRuler* Ruler();
    const TextInk& InkFor(const QString& text);
    // A text laid out by the font at its size on the device: the face's
    // glyph run where the ruler can tell, else the font itself; large text
    // by the font at the stage's size, scaled.
    struct DeviceLine {
        std::optional<FontRuler::Line> Run;
        QFont Font;
        bool Scaled = false;
        int Width = 0;  // device pixels
    };
    DeviceLine LayOutOnDevice(const QString& text);
    // The line's glyphs in colour, the top left corner of its cell at corner
    // (device pixels). Both ways a text is drawn go through here, so that
    // they give the same pixels.
    void DrawGlyphs(QPainter& painter, QPoint corner, const DeviceLine& line, const QString& text,
                    const QColor& colour);
    // The text's width in stage pixels at the current font.
    int Advance(const QString& text);
    // Draws with the batch's painter or one of its own, and reports the
    // device rectangle touched.
    void Paint(const QRect& touched, const std::function<void(QPainter&)>& draw);
    // Draws the part source of picture id into the stage rectangle target.
    void DrawPicturePart(int id, const QImage& picture, QRect source, QRect target);
    // The picture's size in device pixels at the canvas's scale.
    QSize ScaledSize(const QImage& picture) const;

    QImage& image_;
    std::function<void(const QRegion&)> changed_;
    QColor brush_ = Qt::white;
    QColor fontColour_ = Qt::black;
    int cellHeight_;
    // Made once each: the fonts and pictures never change while the game runs.
    QHash<int, std::shared_ptr<const Face>> faces_;
    const Face* face_ = nullptr;
    std::optional<FontRuler> ruler_;
    QHash<int, QImage> pictures_;
    QHash<WidthKey, int> widths_;
    double scale_ = 1.0;
    // The scales and cell heights whose glyphs PrepareGlyphs drew: their
    // glyphs stay in the font's cache, so the list is never forgotten (the
    // window asks for every scale and height it may need until each is
    // here; forgetting some could start it over and over).
    QSet<std::pair<double, int>> glyphsPrepared_;
    std::vector<int> heightsDrawn_;
    ScaledPictures scaled_;
    // The pictures last asked to be scaled ahead at this scale.
    std::vector<TPictureId> preparedAhead_;
    // The texts of the last screens, ready to be copied; their cost is in
    // kilobytes, so that the limit holds at every scale.
    QCache<TextKey, TextInk> inks_;
    TextInk oversizedInk_;
    // The texts drawn once, not prepared yet.
    QSet<TextKey> seen_;
    std::optional<QPainter> batch_;
    QRegion batchClip_;
    QRect batchTouched_;
};
