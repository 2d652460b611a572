/*
 * Reads and writes the window's section of the settings file and works out where the window goes
 * on the screen. Each reader parses strictly through Number, which takes only whole decimal text
 * within a range, and ReadWindowSettings refuses the whole section when any one key is off. The
 * placement functions share one convention: a geometry is the window's contents, frame is what the
 * window manager adds, and the frame's left and top share is taken as half its width on each side
 * with the rest on top. PlaceFirstWindow picks a zoom for the screen; FitSavedPlace and
 * FitWindowToZoom clamp a place into a screen's available area.
 */
#include "platform/qt/window_settings.h"

#include <algorithm>
#include <charconv>
#include <string>

namespace {

constexpr std::string_view kWindowSection = "Window";

// Far beyond any desktop: a larger number is not a place the window wrote.
constexpr int kFarthest = 1'000'000;
// The smallest window contents the window itself allows.
constexpr int kSmallestSide = 100;

// Pairs each zoom with the word written for it; the one table serves reading and writing, so a
// name written is a name read back.
struct TNamed {
    StageZoom Zoom;
    std::string_view Name;
};
constexpr TNamed kZoomNames[] = {
    {StageZoom::One, "1x"}, {StageZoom::Two, "2x"}, {StageZoom::Three, "3x"}, {StageZoom::Fit, "fit"}};

// from_chars must consume every character: "12" gives 12, while "12px", " 12", "+12" or "" give
// nothing, as does a number too large for int. The range is inclusive: with 0 and 1, "2" is
// refused.
std::optional<int> Number(const std::optional<std::string>& text, int least, int most)
{
    if (!text)
        return std::nullopt;
    int value = 0;
    const char* end = text->data() + text->size();
    const auto [stop, error] = std::from_chars(text->data(), end, value);
    if (text->empty() || error != std::errc() || stop != end || value < least || value > most)
        return std::nullopt;
    return value;
}

}  // namespace

std::optional<WindowSettings> ReadWindowSettings(const TSettingsFile& file)
{
    const auto value = [&](std::string_view key) { return file.Value(kWindowSection, key); };
    const auto left = Number(value("Left"), -kFarthest, kFarthest);
    const auto top = Number(value("Top"), -kFarthest, kFarthest);
    const auto width = Number(value("Width"), kSmallestSide, kFarthest);
    const auto height = Number(value("Height"), kSmallestSide, kFarthest);
    const auto fullScreen = Number(value("FullScreen"), 0, 1);
    const auto zoomName = value("Zoom");
    const auto filterName = value("Pixels");
    // A missing Zoom key matches no entry, so find_if returns the end and the section is refused.
    const auto zoom = std::find_if(std::begin(kZoomNames), std::end(kZoomNames),
                                   [&](const TNamed& z) { return zoomName && *zoomName == z.Name; });
    // A missing Pixels key is unequal to both words, so it refuses the section too.
    if (!left || !top || !width || !height || !fullScreen || zoom == std::end(kZoomNames) ||
        (filterName != "sharp" && filterName != "smooth"))
        return std::nullopt;

    WindowSettings settings;
    settings.Geometry = QRect(*left, *top, *width, *height);
    settings.Zoom = zoom->Zoom;
    settings.Filter = filterName == "smooth" ? PictureFilter::Smooth : PictureFilter::Sharp;
    settings.FullScreen = *fullScreen == 1;
    return settings;
}

void WriteWindowSettings(TSettingsFile& file, const WindowSettings& settings)
{
    const auto set = [&](std::string_view key, const std::string& value) { file.SetValue(kWindowSection, key, value); };
    set("Left", std::to_string(settings.Geometry.left()));
    set("Top", std::to_string(settings.Geometry.top()));
    set("Width", std::to_string(settings.Geometry.width()));
    set("Height", std::to_string(settings.Geometry.height()));
    // A zoom with no entry in kZoomNames writes no Zoom key, so the next read would refuse the
    // section.
    for (const TNamed& z : kZoomNames)
        if (z.Zoom == settings.Zoom)
            set("Zoom", std::string(z.Name));
    set("Pixels", settings.Filter == PictureFilter::Smooth ? "smooth" : "sharp");
    set("FullScreen", settings.FullScreen ? "1" : "0");
}

std::optional<bool> ReadDuelRecordShown(const TSettingsFile& file)
{
    const auto shown = Number(file.Value(kWindowSection, "DuelRecord"), 0, 1);
    // Any value but "0" or "1", or none, reads as never said.
    return shown ? std::optional<bool>(*shown == 1) : std::nullopt;
}

void WriteDuelRecordShown(TSettingsFile& file, bool shown)
{
    file.SetValue(kWindowSection, "DuelRecord", shown ? "1" : "0");
}

std::optional<std::string> ReadLanguageChoice(const TSettingsFile& file)
{
    const std::optional<std::string> code = file.Value(kWindowSection, "Language");
    // A code that FindLanguage does not know reads as the system's language.
    if (!code || !FindLanguage(*code))
        return std::nullopt;
    return code;
}

void WriteLanguageChoice(TSettingsFile& file, const std::optional<std::string>& code)
{
    file.SetValue(kWindowSection, "Language", code.value_or(""));
}

std::string StartLanguage(const TSettingsFile& file, const EnvironmentLookup& lookup)
{
    return ReadLanguageChoice(file).value_or(std::string(LanguageFromEnvironment(lookup)));
}

bool RoomForPanel(QSize areaSize, StageZoom zoom, int panelWidth)
{
    // The stage as the whole area shows it: at the zoom's size when that
    // fits, else as large as fits.
    const double fits = std::min(double(areaSize.width()) / kStageWidth, double(areaSize.height()) / kStageHeight);
    // For example, with the zoom at 2x and fits at 1.5, scale is 1.5; the panel fits when the
    // width left beside it still holds the stage at 1.5.
    const double scale = zoom == StageZoom::Fit ? fits : std::min<double>(ZoomFactor(zoom), fits);
    return areaSize.width() - panelWidth >= StageToDevice(kStageWidth, scale);
}

FirstPlacement PlaceFirstWindow(QRect available, QSize frame, int menuHeight)
{
    // The room left for the game area once the frame and the menu bar are taken off.
    const QSize room(available.width() - frame.width(), available.height() - frame.height() - menuHeight);
    const auto centred = [&](QSize area) {
        // The menu bar goes back on top of the game area, and the frame around both, to centre the
        // whole window.
        const QSize contents(area.width(), area.height() + menuHeight);
        const QSize window = contents + frame;
        const QPoint corner = available.topLeft() + QPoint((available.width() - window.width()) / 2,
                                                           (available.height() - window.height()) / 2);
        // The frame's left and top share (half of it each side is near
        // enough: the window manager puts it back in place).
        return QRect(corner + QPoint(frame.width() / 2, frame.height() - frame.width() / 2), contents);
    };
    // The largest whole zoom is tried first; the first whose game area fits the room wins.
    for (StageZoom zoom : {StageZoom::Three, StageZoom::Two, StageZoom::One}) {
        const QSize area = AreaForZoom(ZoomFactor(zoom));
        if (area.width() <= room.width() && area.height() <= room.height())
            return {zoom, centred(area)};
    }
    // The floor of 0.1 keeps the stage from a zero or negative size on a screen smaller than the
    // frame and menu.
    const double scale =
        std::max(0.1, std::min(double(room.width()) / kStageWidth, double(room.height()) / kStageHeight));
    return {StageZoom::Fit, centred(QSize(StageToDevice(kStageWidth, scale), StageToDevice(kStageHeight, scale)))};
}

std::optional<QRect> FitSavedPlace(QRect geometry, const QList<QRect>& screens, QSize frame)
{
    if (!PlaceIsOnScreen(geometry, screens))
        return std::nullopt;
    const auto shown = [&](const QRect& screen) {
        const QRect seen = screen.intersected(geometry);
        return static_cast<qint64>(seen.width()) * seen.height();
    };
    // PlaceIsOnScreen has found at least one screen, so max_element has one to return; of screens
    // tied on overlap, the first wins.
    const QRect screen = *std::max_element(screens.begin(), screens.end(),
                                           [&](const QRect& a, const QRect& b) { return shown(a) < shown(b); });
    // The room is kept at least 100 on each side, the window's own smallest, so on a tiny screen
    // the window may overhang it.
    const QSize room = (screen.size() - frame).expandedTo(QSize(kSmallestSide, kSmallestSide));
    QRect place(geometry.topLeft(), geometry.size().boundedTo(room));
    // The frame's left and top share, as the first placement takes it.
    const QPoint corner(frame.width() / 2, frame.height() - frame.width() / 2);
    const QPoint nearest = screen.topLeft() + corner;
    const QPoint farthest = screen.topLeft() + corner + QPoint(room.width() - place.width(), room.height() - place.height());
    // Clamping moves the place the least that puts it inside the room, with the frame's share kept
    // on the screen; a screen at the origin with a 10 by 30 frame gives a nearest corner of 5, 25.
    place.moveTo(std::clamp(place.left(), nearest.x(), std::max(nearest.x(), farthest.x())),
                 std::clamp(place.top(), nearest.y(), std::max(nearest.y(), farthest.y())));
    return place;
}

bool PlaceIsOnScreen(QRect geometry, const QList<QRect>& screens)
{
    // A strip along the top (where the title bar is) must show on a screen
    // wide and high enough to grab it.
    const QSize enough(std::min(geometry.width(), 100), std::min(geometry.height(), 40));
    return std::any_of(screens.begin(), screens.end(), [&](const QRect& screen) {
        const QRect seen = screen.intersected(geometry);
        return seen.width() >= enough.width() && seen.height() >= enough.height();
    });
}

WindowFit FitWindowToZoom(QRect geometry, QRect frameGeometry, QSize around, QRect available, StageZoom zoom)
{
    // The frame's size is the difference between the frame's outer rectangle and the contents.
    const QSize frame = frameGeometry.size() - geometry.size();
    const QSize room = available.size() - frame - around;
    // The zoom's own factor unless the room is smaller, then the largest factor that fits, keeping
    // the stage's shape.
    const double factor =
        std::min({double(ZoomFactor(zoom)), double(room.width()) / kStageWidth, double(room.height()) / kStageHeight});
    // At least one pixel each way, even when the room is negative on a screen smaller than the
    // frame.
    const QSize wanted =
        around + QSize(StageToDevice(kStageWidth, factor), StageToDevice(kStageHeight, factor)).expandedTo(QSize(1, 1));
    QRect place(geometry.topLeft(), wanted);
    // The contents' offset from the frame's top left corner, used to keep the frame itself on the
    // screen.
    const QPoint frameCorner = geometry.topLeft() - frameGeometry.topLeft();
    // Its far edges first, so that its near edges win on a small screen.
    const QPoint farthest = available.bottomRight() + QPoint(1, 1) - QPoint(frame.width(), frame.height()) +
                            frameCorner - QPoint(wanted.width(), wanted.height());
    // With the available left edge at 0 and the frame's corner at 5, the contents never start left
    // of 5, even if their right edge then runs off the screen.
    place.moveLeft(std::max(std::min(place.left(), farthest.x()), available.left() + frameCorner.x()));
    place.moveTop(std::max(std::min(place.top(), farthest.y()), available.top() + frameCorner.y()));
    // The game area alone, which the window then sizes its stage to.
    return {place, wanted - around};
}
