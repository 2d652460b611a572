// Every button's label stays inside its face in the game's own font, in
// every language the game speaks, at the zooms and scale factors the window
// meets: its ink keeps grey between itself and the black edge, and its
// opaque text cell leaves the edge whole.
// The table alone cannot show this: it depends on the font's real widths.
// So does where the calendar cuts its names.

#include "core/drawing_kit.h"
#include "core/screen_button.h"
#include "platform/image_canvas.h"
#include "platform/translations.h"
#include "season/calendar_screen.h"
#include "support/gui_application.h"
#include "world/spell_catalogue.h"
#include "support/recording_canvas.h"
#include "support/screen_state.h"
#include "support/screen_tables.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QImage>
#include <QTranslator>

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <string_view>

namespace {

int FaceInset(TButtonFace face) { return face == TButtonFace::Large ? 3 : 2; }

// The grey columns left between the label's ink and the face's edge, on the
// left and on the right, in device pixels; -1 where the edge is not whole.
struct Margins {
    int Left, Right;
};

Margins LabelMargins(const QImage& image, const TRect& face, int inset, double scale)
{
    // Between whole factors a stage pixel's edge falls inside a device
    // pixel: only the device pixels wholly inside the edge or the face count.
    const auto inside = [scale](int stage) { return static_cast<int>(std::ceil(stage * scale)); };
    const auto outside = [scale](int stage) { return static_cast<int>(std::floor(stage * scale)); };
    const int top = inside(face.Top), bottom = outside(face.Bottom);
    const int innerLeft = inside(face.Left + inset), innerRight = outside(face.Right - inset);
    const int innerTop = inside(face.Top + inset), innerBottom = outside(face.Bottom - inset);
    const QRgb black = qRgb(0, 0, 0);
    for (int y = top; y < bottom; ++y) {
        for (int x = inside(face.Left); x < outside(face.Left + inset); ++x)
            if (image.pixel(x, y) != black)
                return {-1, -1};
        for (int x = inside(face.Right - inset); x < outside(face.Right); ++x)
            if (image.pixel(x, y) != black)
                return {-1, -1};
    }
    const QRgb grey = image.pixel(innerLeft, innerTop);
    int firstInk = innerRight, lastInk = innerLeft - 1;
    for (int y = innerTop; y < innerBottom; ++y)
        for (int x = innerLeft; x < innerRight; ++x)
            if (image.pixel(x, y) != grey) {
                firstInk = std::min(firstInk, x);
                lastInk = std::max(lastInk, x);
            }
    return {firstInk - innerLeft, innerRight - 1 - lastInk};
}

// The game's translation of a language installed for the test's time.
class InstalledTranslation {
public:
    explicit InstalledTranslation(std::string_view code)
    {
        if (code == kSourceLanguage)
            return;
        const QString file = QStringLiteral("zandrel_%1.qm").arg(QString::fromUtf8(code.data(), code.size()));
        loaded_ = translator_.load(file, TranslationsDirectory());
        // A translation without a finished text yet is not installed.
        installed_ = loaded_ && QCoreApplication::installTranslator(&translator_);
    }
    ~InstalledTranslation()
    {
        if (installed_)
            QCoreApplication::removeTranslator(&translator_);
    }
    InstalledTranslation(const InstalledTranslation&) = delete;
    InstalledTranslation& operator=(const InstalledTranslation&) = delete;
    bool Loaded() const { return loaded_; }

private:
    QTranslator translator_;
    bool loaded_ = false;
    bool installed_ = false;
};

void ExpectLabelsFit(const std::string& language)
{
    const TGameState g;
    for (const double scale : {1.0, 1.25, 1.5, 2.0, 3.0}) {
        for (const ScreenTable& screen : kScreenTables) {
            for (TScreenButton button : screen.Buttons()) {
                if (!button.Label.Text)
                    continue;
                button.Shown = nullptr;
                QImage image(static_cast<int>(std::lround(800 * scale)), static_cast<int>(std::lround(600 * scale)),
                             QImage::Format_RGB32);
                image.fill(Qt::white);
                ImageCanvas canvas(image);
                canvas.SetScale(scale, PictureFilter::Sharp);
                PaintButtons(std::span(&button, 1), g, canvas);
                const Margins m = LabelMargins(image, button.FaceRect, FaceInset(button.Face), scale);
                // Three stage pixels of grey, as the screen's device pixels allow.
                const int room = static_cast<int>(std::floor(3 * scale));
                const std::string label = canvas.Text(button.Label.Text) +
                                          (button.SecondLine.Text ? " " + canvas.Text(button.SecondLine.Text) : "");
                EXPECT_GE(m.Left, room) << language << " " << screen.Name << " " << label << " x" << scale;
                EXPECT_GE(m.Right, room) << language << " " << screen.Name << " " << label << " x" << scale;
            }
        }
    }
}

TEST(ScreenLabelFit, EveryLabelKeepsGreyBetweenItsInkAndTheFaceEdgeAtEveryZoomInEveryLanguage)
{
    EnsureGuiApplication();
    for (const Language& language : Languages()) {
        const InstalledTranslation translation(language.Code);
        if (language.Code != kSourceLanguage) {
            ASSERT_TRUE(translation.Loaded())
                << "no translation " << language.Code << " in " << TranslationsDirectory().toStdString();
        }
        ExpectLabelsFit(std::string(language.Code));
    }
}

// The game's font has its own glyph for every letter and sign the
// translations write, so that none is drawn from another font.
TEST(ScreenLabelFit, TheGameFontHasEveryLetterOfItsLanguages)
{
    EnsureGuiApplication();
    const QString letters = QStringLiteral("äöüÄÖÜß„“éèêëàâçîïôûùÿœæÉÈÊËÀÂÇÎÏÔÛÙŸŒÆ«»’ñÑáíóúüÁÍÓÚ¿¡ºª€");
    for (const int height : kFontHeights) {
        const QFontMetrics metrics(ImageCanvas::GameFont(height));
        for (const QChar letter : letters)
            EXPECT_TRUE(metrics.inFont(letter)) << QString(letter).toStdString() << " at " << height;
    }
}

// The duel's spell lines ("Fire Storm, 20 MP") in the game's smallest font:
// every English line fits its cell's 137 pixels whole, so that only a
// longer translation is ever cut.
TEST(ScreenLabelFit, EveryEnglishSpellLineFitsItsDuelCell)
{
    EnsureGuiApplication();
    QImage image(1, 1, QImage::Format_RGB32);
    ImageCanvas canvas(image);
    SetGameFont(canvas, 3);
    for (int spell = 0; spell < kSpellCount; ++spell) {
        const std::string line = std::string(Spell(spell).Name.source) + ", " + std::to_string(Spell(spell).Cost) + " MP";
        EXPECT_LE(canvas.TextWidth(line), 137) << line;
    }
}

// A screen's texts as drawn, measured in the game's own font.
class FontMeasuredCanvas : public RecordingCanvas {
public:
    int TextWidth(std::string_view text) override
    {
        font_.SetFontHeight(FontHeight);
        return font_.TextWidth(text);
    }

private:
    QImage image_{1, 1, QImage::Format_RGB32};
    ImageCanvas font_{image_};
};

// The calendar cuts a tournament's name only where it would run into its
// class letter: in the game's font every line of the page keeps whole and
// ends before its letter begins.
TEST(ScreenLabelFit, TheCalendarKeepsEveryTournamentWholeBeforeItsClassLetter)
{
    EnsureGuiApplication();
    FontMeasuredCanvas canvas;
    PaintCalendarScreen(ScreenTestState(), canvas);
    int lines = 0;
    for (std::size_t i = 0; i + 1 < canvas.Texts.size(); ++i) {
        const RecordingCanvas::Text& line = canvas.Texts[i];
        const RecordingCanvas::Text& letter = canvas.Texts[i + 1];
        if (letter.Y != line.Y || letter.Value.size() != 1)
            continue;  // a month's heading and "Class"
        ++lines;
        EXPECT_EQ(line.Value.find("..."), std::string::npos) << line.Value;
        EXPECT_LT(line.X + canvas.TextWidth(line.Value), letter.X) << line.Value;
    }
    EXPECT_EQ(lines, 30);
}

}  // namespace
