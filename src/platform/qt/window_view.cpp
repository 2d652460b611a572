// The window's view of the stage: the screen painted on it, the zoom, the
// pictures' filter, full screen, the window's size that follows them, and
// its place and language between runs.

#include "platform/qt/game_view.h"
#include "platform/qt/main_window.h"
#include "platform/qt/stage_image.h"
#include "platform/stage_geometry.h"
#include "platform/translations.h"
#include "shell/screen_pictures.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>
#include <QAction>

namespace {

// Room for the window manager's frame around a window not shown yet (its
// real frame is known only once it is shown).
constexpr QSize kFrameAllowance(16, 48);

// The View menu's choices and what each of them picks.
constexpr struct {
    TMenuCommand Command;
    StageZoom Zoom;
} kZoomItems[] = {
    {TMenuCommand::ZoomOne, StageZoom::One},
    {TMenuCommand::ZoomTwo, StageZoom::Two},
    {TMenuCommand::ZoomThree, StageZoom::Three},
    {TMenuCommand::ZoomFit, StageZoom::Fit},
};
constexpr struct {
    TMenuCommand Command;
    PictureFilter Filter;
} kFilterItems[] = {
    {TMenuCommand::SharpPixels, PictureFilter::Sharp},
    {TMenuCommand::SmoothPixels, PictureFilter::Smooth},
};

}  // namespace

void MainWindow::RunWindowCommand(TMenuCommand command, bool checked)
{
    for (const auto& z : kZoomItems)
        if (z.Command == command)
            ChooseZoom(z.Zoom);
    for (const auto& f : kFilterItems)
        if (f.Command == command)
            ChooseFilter(f.Filter);
    switch (command) {
    case TMenuCommand::CareerRecord: ShowCareerRecord(); break;
    case TMenuCommand::FullScreen: SetFullScreen(checked); break;
    case TMenuCommand::DuelRecord: {
        // Shown or hidden by the player: the window grows or shrinks by the
        // panel, so that the stage keeps its size (at a whole zoom, the
        // zoom's). The game area is measured before the panel takes its room.
        const QSize area = zoom_ == StageZoom::Fit ? view_->size() : AreaForZoom(ZoomFactor(zoom_));
        recordPanel_->SetShown(checked);
        QTimer::singleShot(0, this, [this, area] { FitWindow(area, WindowAnchor::TopLeft); });
        break;
    }
    default: break;
    }
}

void MainWindow::Repaint()
{
    repaintPending_ = true;
    if (repaintPosted_)
        return;
    repaintPosted_ = true;
    // Painted when the window is idle, so a handler's changes are shown whole.
    QMetaObject::invokeMethod(
        this,
        [this] {
            repaintPosted_ = false;
            PaintPending();
        },
        Qt::QueuedConnection);
}

void MainWindow::PaintPending()
{
    // Whatever changed the career also asked for a repaint.
    FollowCareerRecord();
    if (!repaintPending_)
        return;
    repaintPending_ = false;
    EnsureStage();
    // Drawn at the end, where the screen differs from what the stage shows.
    recording_.BeginPaint();
    form_.FormPaint(recording_);
    recording_.EndPaint();
    PreparePicturesAround();
    ShowRecord();
    ShowMenuEnabling();
}

void MainWindow::StageMoved()
{
    // Drawn anew when the game area is next painted: a window going full
    // screen passes through a size or two on the way there, and a stage
    // made at each would be drawn for nothing.
    stageStale_ = true;
    view_->update();
}

void MainWindow::EnsureStage()
{
    if (!stageStale_ && !stage_.isNull())
        return;
    stageStale_ = false;
    const StagePlacement& placement = view_->Placement();
    // The old image goes first, so that the two are never held at once.
    stage_ = QImage();
    stage_ = NewStageImage(placement.Device.size());
    double scale = placement.Scale;
    if (stage_.isNull()) {
        // No image as large as that: the stage at 1x, which the view
        // stretches, rather than a black window.
        stage_ = NewStageImage(QSize(kStageWidth, kStageHeight));
        scale = 1.0;
    }
    // What the stage showed is drawn again whole, or the screen is painted;
    // only a stage with nothing to draw yet is filled first.
    if (!recording_.CoversStage())
        stage_.fill(Qt::white);
    canvas_.SetScale(scale, filter_);
    if (recording_.Replay()) {
        PreparePicturesAround();
    } else {
        repaintPending_ = true;
        PaintPending();
    }
    cursors_.clear();
    ShowCursor();
    view_->ShowStagePart(QRect(QPoint(0, 0), stage_.size()));
}

void MainWindow::PreparePicturesAround()
{
    canvas_.PrepareAhead(PicturesAround(form_.State().CurrentScreen));
    PrepareGlyphsSoon();
}

std::vector<double> MainWindow::ScalesAhead() const
{
    // The scale shown, then those the View menu leads to: each whole zoom
    // that fits, and a full screen (the screen less what lies around the
    // game area now, as it will be near enough to give the same font sizes).
    const double ratio = devicePixelRatioF();
    std::vector<double> scales{view_->Placement().Scale};
    for (const auto& z : kZoomItems)
        if (const int factor = ZoomFactor(z.Zoom); factor != 0 && ZoomFits(z.Zoom))
            scales.push_back(factor * ratio);
    if (const QScreen* shown = screen()) {
        const QSize around = Enlarged() ? QSize(0, 0) : size() - view_->size();
        scales.push_back(PlaceStage((shown->geometry().size() - around) * ratio, ratio, enlargedZoom_).Scale);
    }
    return scales;
}

bool MainWindow::Enlarged() const { return isFullScreen() || isMaximized(); }

StageZoom MainWindow::ShownZoom() const { return Enlarged() ? enlargedZoom_ : zoom_; }

void MainWindow::ChooseZoom(StageZoom zoom)
{
    if (Enlarged()) {
        enlargedZoom_ = zoom;
    } else if (zoom != StageZoom::Fit && !ZoomFits(zoom)) {
        // Larger than the screen: as large as it fits, which is what Fit
        // shows, and said so by the menu.
        zoom_ = StageZoom::Fit;
        FitWindow(AreaForZoom(ZoomFactor(zoom)), WindowAnchor::Centre);
    } else {
        zoom_ = zoom;
        FitWindowToZoom();
    }
    view_->SetZoom(ShownZoom());
    ShowViewChoices();
}

void MainWindow::ChooseFilter(PictureFilter filter)
{
    if (filter == filter_)
        return;
    filter_ = filter;
    StageMoved();
    ShowViewChoices();
}

void MainWindow::SetFullScreen(bool on)
{
    if (on == isFullScreen()) {
        ShowViewChoices();
        return;
    }
    if (on) {
        maximisedBeforeFullScreen_ = isMaximized();
        showFullScreen();
    } else if (maximisedBeforeFullScreen_) {
        showMaximized();
    } else {
        showNormal();
    }
}

void MainWindow::ShowViewChoices()
{
    const StageZoom shown = ShownZoom();
    for (const auto& z : kZoomItems)
        menuItems_.at(z.Command)->setChecked(z.Zoom == shown);
    for (const auto& f : kFilterItems)
        menuItems_.at(f.Command)->setChecked(f.Filter == filter_);
    menuItems_.at(TMenuCommand::FullScreen)->setChecked(isFullScreen());
}

void MainWindow::FitWindowToZoom()
{
    if (zoom_ != StageZoom::Fit)
        FitWindow(AreaForZoom(ZoomFactor(zoom_)), WindowAnchor::Centre);
}

void MainWindow::FitWindow(QSize area, WindowAnchor anchor)
{
    if (Enlarged())
        return;
    // What lies around the game area with the panel at the width it wants.
    const QSize around = size() - view_->size() + QSize(recordPanel_->Growth(), 0);
    const WindowFit fit = FitWindowToArea(geometry(), frameGeometry(), around, screen()->availableGeometry(), area,
                                          recordPanel_->Room(), anchor);
    setGeometry(fit.Geometry);
    recordPanel_->SetWidth(fit.PanelWidth);
    askedArea_ = fit.Area;
    Settle();
}

bool MainWindow::ZoomFits(StageZoom zoom) const
{
    const QSize area = AreaForZoom(ZoomFactor(zoom));
    if (Enlarged())
        return area.width() <= view_->width() && area.height() <= view_->height();
    const QSize around = size() - view_->size() + QSize(recordPanel_->Growth(), 0);
    return ::FitWindowToArea(geometry(), frameGeometry(), around, screen()->availableGeometry(), area,
                             recordPanel_->Room())
               .Area == area;
}

void MainWindow::ShowZoomsThatFit()
{
    for (const auto& z : kZoomItems)
        menuItems_.at(z.Command)->setEnabled(z.Zoom == StageZoom::Fit || ZoomFits(z.Zoom));
}

void MainWindow::PlaceOverGame(QWidget& window) const
{
    const QRect place = PlaceOverOwner(frameGeometry(), window.size() + kFrameAllowance, screen()->availableGeometry());
    window.resize(place.size() - kFrameAllowance);
    window.move(place.topLeft());
}

void MainWindow::Settle()
{
    settling_ = true;
    settle_.start();
}

void MainWindow::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange)
        return;
    const bool enlarged = Enlarged();
    // Full screen or maximised: as large as it fits, until the player picks
    // a zoom there. Back in the normal window, its own zoom again.
    if (enlarged && !wasEnlarged_)
        enlargedZoom_ = StageZoom::Fit;
    wasEnlarged_ = enlarged;
    Settle();
    view_->SetZoom(ShownZoom());
    ShowViewChoices();
}

void MainWindow::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    FollowPlayersSize();
}

void MainWindow::FollowPlayersSize()
{
    // The player resized the normal window: the stage follows the window.
    if (settling_ || Enlarged() || zoom_ == StageZoom::Fit)
        return;
    // Neither the zoom's size nor the one the window asked for (a zoom too
    // large for the screen): the player's own.
    const QSize area = view_->size();
    if (area == AreaForZoom(ZoomFactor(zoom_)) || area == askedArea_)
        return;
    zoom_ = StageZoom::Fit;
    view_->SetZoom(zoom_);
    ShowViewChoices();
}

// The window's place between runs.

void MainWindow::RestoreWindow()
{
    const std::optional<WindowSettings> saved = ReadWindowSettings(ReadSettingsFile(*this));
    QList<QRect> screens;
    for (const QScreen* screen : QGuiApplication::screens())
        screens.append(screen->availableGeometry());
    if (saved)
        filter_ = saved->Filter;
    // A place saved on another screen, or edited by hand, is made to fit a
    // screen there is now: a window larger than the screen would hide its
    // title and menu, and would be saved back so at the end.
    const std::optional<QRect> fitted = saved ? FitSavedPlace(saved->Geometry, screens, kFrameAllowance) : std::nullopt;
    if (fitted) {
        zoom_ = saved->Zoom;
        restoredGeometry_ = *fitted;
    } else {
        QScreen* screen = QGuiApplication::screenAt(QCursor::pos());
        if (!screen)
            screen = QGuiApplication::primaryScreen();
        const QRect available = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
        const FirstPlacement first = PlaceFirstWindow(
            available, kFrameAllowance, menuBar()->sizeHint().height() + statusBar()->sizeHint().height());
        zoom_ = first.Zoom;
        restoredGeometry_ = first.Geometry;
    }
    setGeometry(restoredGeometry_);
    if (saved && saved->FullScreen)
        setWindowState(Qt::WindowFullScreen);
    wasEnlarged_ = Enlarged();
    canvas_.SetScale(1.0, filter_);
    view_->SetZoom(ShownZoom());
    ShowViewChoices();
}

void MainWindow::ShowRecordPanelAtStart()
{
    // The game area as restored: the window's contents without the menu and
    // the status line.
    const QSize area = restoredGeometry_.size() -
                       QSize(0, menuBar()->sizeHint().height() + statusBar()->sizeHint().height());
    recordPanel_->ShowAtStart(ReadDuelRecordShown(ReadSettingsFile(*this)), area, zoom_, isFullScreen());
}

void MainWindow::SaveWindow()
{
    WindowSettings settings;
    settings.Geometry = Enlarged() ? normalGeometry() : geometry();
    // Started full screen and never shown normally: the place it came with.
    if (!settings.Geometry.isValid() || settings.Geometry.width() < 100 || settings.Geometry.height() < 100)
        settings.Geometry = restoredGeometry_;
    settings.Zoom = zoom_;
    settings.Filter = filter_;
    settings.FullScreen = isFullScreen();
    TSettingsFile file = ReadSettingsFile(*this);
    WriteWindowSettings(file, settings);
    WriteDuelRecordShown(file, recordPanel_->Shown());
    WriteSettingsFile(*this, file);
}

void MainWindow::ChooseLanguage(const std::optional<std::string>& code)
{
    TSettingsFile file = ReadSettingsFile(*this);
    WriteLanguageChoice(file, code);
    if (!WriteSettingsFile(*this, file)) {
        ShowNotice(QCoreApplication::translate("Options", "The language could not be kept: the settings file %1 "
                                                          "cannot be written.")
                       .arg(QString::fromStdString(SettingsFilePath()))
                       .toStdString());
        return;
    }
    const Language* next = FindLanguage(code ? *code : std::string(LanguageFromEnvironment()));
    ShowNotice(QCoreApplication::translate("Options", "Language: %1, from the next start.")
                   .arg(QString::fromUtf8(next->OwnName.data(), static_cast<qsizetype>(next->OwnName.size())))
                   .toStdString());
}
