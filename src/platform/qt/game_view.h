#pragma once
// The window's game area: the stage centred in it at its scale, quiet dark
// margins around it, and the mouse handed to the game in stage coordinates.

#include "platform/stage_geometry.h"
#include "shell/main_form.h"

#include <QCursor>
#include <QImage>
#include <QRegion>
#include <QWidget>

#include <functional>
#include <optional>
#include <string>

class GameView : public QWidget {
public:
    // image: the stage as drawn at the placement's scale, in device pixels.
    GameView(const QImage& image, QWidget* parent);

    // Where the stage lies now; the owner redraws the image to its size.
    const StagePlacement& Placement() const { return placement_; }
    void SetZoom(StageZoom zoom);
    // The game area's size in device pixels.
    QSize DeviceSize() const;
    // Shows the part of the stage image again (device pixels of the image).
    void ShowStagePart(const QRegion& changed);
    // The game's cursor over the stage (the standard arrow over the margins).
    void SetStageCursor(const QCursor& cursor);

    // Stage coordinates; the margins are not part of the game.
    std::function<void(MouseButton, int, int)> MouseDown;
    std::function<void(int, int)> MouseMove;
    // What is under a stage point, for the tooltip.
    std::function<std::optional<TStageTip>(int, int)> TipAt;
    // The stage's place or scale changed: its image must be drawn anew.
    std::function<void()> PlacementChanged;
    // Called at the start of each paint, to have the stage image drawn at
    // the placement's size: made there, once for the size the area settles
    // on rather than at each size it passes through.
    std::function<void()> BeforePaint;
    // Called once, from the event loop, after the first paint.
    std::function<void()> Shown;

    // Works out the stage's place again (the area or the screen changed).
    void UpdatePlacement();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    std::optional<QPoint> StagePointAt(QPointF position) const;
    // The part of the area that shows the changed part of the stage image.
    QRegion AreaShowing(const QRegion& changed) const;
    // The stage's place in logical pixels, as the painter draws it.
    QRectF StageRect() const;
    // Shows the tip at the pointer's place on the screen, or none.
    void ShowTip(QPoint globalPosition, const std::optional<TStageTip>& tip);

    const QImage& image_;
    StageZoom zoom_ = StageZoom::One;
    StagePlacement placement_{QRect(0, 0, kStageWidth, kStageHeight), 1.0};
    QCursor stageCursor_;
    bool overStage_ = false;
    bool shown_ = false;
    // During BeforePaint: the parts of the stage it drew, which the paint
    // under way shows.
    std::optional<QRegion> drawnBeforePaint_;
    std::string shownTip_;
};
