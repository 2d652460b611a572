#include "platform/qt/stage_recording.h"

#include "platform/image_canvas.h"
#include "platform/stage_geometry.h"

#include <QRegion>

#include <algorithm>

namespace {

// Far more than a screen and its animations draw between two fills of the
// whole stage; past it the stage is painted anew after a change of scale.
constexpr std::size_t kMostSteps = 20000;

struct TArea {
    int Left, Top, Right, Bottom;
    bool Contains(const TArea& a) const
    {
        return a.Left >= Left && a.Top >= Top && a.Right <= Right && a.Bottom <= Bottom;
    }
};

// Whether the step paints every pixel of the stage.
template <class TStep>
bool CoversWholeStage(const TStep& step)
{
    return step.Covers && TArea{step.Left, step.Top, step.Right, step.Bottom}.Contains({0, 0, kStageWidth, kStageHeight});
}

}  // namespace

void StageRecording::SetBrushColor(Rgb colour)
{
    brush_ = colour;
    target_.SetBrushColor(colour);
}

void StageRecording::SetFontHeight(int pixels)
{
    fontHeight_ = pixels;
    target_.SetFontHeight(pixels);
}

void StageRecording::SetFontColor(Rgb colour)
{
    fontColour_ = colour;
    target_.SetFontColor(colour);
}

int StageRecording::TextWidth(std::string_view text) { return target_.TextWidth(text); }

void StageRecording::FillRect(int left, int top, int right, int bottom)
{
    if (!painting_)
        target_.FillRect(left, top, right, bottom);
    if (right > left && bottom > top)
        Record({Kind::Fill, 0, left, top, right, bottom, 0, 0, 0, 0, {}, brush_, fontColour_, fontHeight_, true});
}

void StageRecording::TextOut(int x, int y, std::string_view text)
{
    if (!painting_)
        target_.TextOut(x, y, text);
    const int width = target_.TextWidth(text);
    Record({Kind::Text, 0, x, y, x + width, y + fontHeight_, 0, 0, 0, 0, std::string(text), brush_, fontColour_,
          fontHeight_, true});
}

void StageRecording::DrawBitmap(int id, int left, int top)
{
    if (!painting_)
        target_.DrawBitmap(id, left, top);
    const QSize size = target_.PictureSize(id);
    if (size.isEmpty())
        return;  // a missing picture draws nothing
    Record({Kind::Bitmap,
          id,
          left,
          top,
          left + size.width(),
          top + size.height(),
          0,
          0,
          0,
          0,
          {},
          brush_,
          fontColour_,
          fontHeight_,
          target_.PictureIsOpaque(id)});
}

void StageRecording::CopyBitmapRect(int id, int srcLeft, int srcTop, int srcRight, int srcBottom, int left, int top,
                                    int right, int bottom)
{
    if (!painting_)
        target_.CopyBitmapRect(id, srcLeft, srcTop, srcRight, srcBottom, left, top, right, bottom);
    if (target_.PictureSize(id).isEmpty() || srcRight <= srcLeft || srcBottom <= srcTop || right <= left ||
        bottom <= top)
        return;
    Record({Kind::BitmapPart,
          id,
          left,
          top,
          right,
          bottom,
          srcLeft,
          srcTop,
          srcRight,
          srcBottom,
          {},
          brush_,
          fontColour_,
          fontHeight_,
          target_.PictureIsOpaque(id)});
}

namespace {

// Drops the steps that by paints over: what they drew no longer shows. A
// text's glyphs may reach a little past its cell, so a text goes only when
// a margin around its cell is covered too.
template <class TStep>
void DropCovered(std::vector<TStep>& steps, const TStep& by, bool isText(const TStep&))
{
    if (!by.Covers)
        return;
    const TArea area{by.Left, by.Top, by.Right, by.Bottom};
    std::erase_if(steps, [&](const TStep& old) {
        const int margin = isText(old) ? old.FontHeight / 2 : 0;
        return area.Contains({old.Left - margin, old.Top - margin, old.Right + margin, old.Bottom + margin});
    });
}

}  // namespace

void StageRecording::Record(Step step)
{
    if (!painting_) {
        Keep(std::move(step));
        return;
    }
    DropCovered<Step>(*painting_, step, [](const Step& s) { return s.What == Kind::Text; });
    painting_->push_back(std::move(step));
}

void StageRecording::Keep(Step step)
{
    if (!complete_ && !CoversWholeStage(step))
        return;
    DropCovered<Step>(steps_, step, [](const Step& s) { return s.What == Kind::Text; });
    if (steps_.size() >= kMostSteps) {
        steps_.clear();
        complete_ = false;
        return;
    }
    complete_ = true;
    steps_.push_back(std::move(step));
}

bool StageRecording::CoversStage() const
{
    // What covers the whole stage lets go of everything before it: it comes first.
    return complete_ && !steps_.empty() && CoversWholeStage(steps_.front());
}

bool StageRecording::SameDrawing(const Step& a, const Step& b)
{
    if (a.What != b.What || a.Left != b.Left || a.Top != b.Top || a.Right != b.Right || a.Bottom != b.Bottom)
        return false;
    switch (a.What) {
    case Kind::Fill: return a.Brush == b.Brush;
    case Kind::Text:
        return a.Text == b.Text && a.Brush == b.Brush && a.FontColour == b.FontColour && a.FontHeight == b.FontHeight;
    case Kind::Bitmap: return a.Id == b.Id;
    case Kind::BitmapPart:
        return a.Id == b.Id && a.SrcLeft == b.SrcLeft && a.SrcTop == b.SrcTop && a.SrcRight == b.SrcRight &&
               a.SrcBottom == b.SrcBottom;
    }
    return false;
}

QRect StageRecording::Reach(const Step& step)
{
    // A whole cell height around a text: more than any glyph of the game's
    // font reaches past its cell.
    const int margin = step.What == Kind::Text ? step.FontHeight : 0;
    return QRect(QPoint(step.Left - margin, step.Top - margin), QPoint(step.Right + margin - 1, step.Bottom + margin - 1));
}

void StageRecording::BeginPaint() { painting_.emplace(); }

void StageRecording::EndPaint()
{
    if (!painting_)
        return;
    std::vector<Step> paint = std::move(*painting_);
    painting_.reset();
    const auto device = [&](const Step& step) {
        const QRect r = Reach(step);
        return target_.ToDevice(r.left(), r.top(), r.right() + 1, r.bottom() + 1);
    };
    // A paint that covers the whole stage changes no pixel where neither the
    // steps that show now nor its own differ: outside the differing steps
    // every pixel is drawn by the same steps in the same order. Both lists
    // keep only what shows, so the same screen painted again is the same list.
    const bool wholeStage = !paint.empty() && CoversWholeStage(paint.front());
    const bool compared = wholeStage && complete_;
    QRegion differs;
    if (compared) {
        std::size_t same = 0;
        while (same < paint.size() && same < steps_.size() && SameDrawing(paint[same], steps_[same]))
            ++same;
        std::size_t sameAtEnd = 0;
        while (sameAtEnd < paint.size() - same && sameAtEnd < steps_.size() - same &&
               SameDrawing(paint[paint.size() - 1 - sameAtEnd], steps_[steps_.size() - 1 - sameAtEnd]))
            ++sameAtEnd;
        for (std::size_t i = same; i < steps_.size() - sameAtEnd; ++i)
            differs += device(steps_[i]);
        for (std::size_t i = same; i < paint.size() - sameAtEnd; ++i)
            differs += device(paint[i]);
    } else {
        for (const Step& step : paint)
            differs += device(step);
    }
    // Each part is drawn under a rectangular clip: a painter clipped to a
    // region of many rectangles copies pictures pixel run by pixel run, many
    // times slower. A larger clip than the parts is as right (every step that
    // reaches into it is drawn, in order), so many parts become one rectangle.
    constexpr int kMostParts = 6;
    std::vector<QRect> parts;
    if (!compared || differs.rectCount() > kMostParts)
        parts.push_back(differs.boundingRect());
    else
        parts.assign(differs.begin(), differs.end());
    for (const QRect& part : parts) {
        if (part.isEmpty())
            continue;
        target_.BeginBatch(compared ? QRegion(part) : QRegion());
        for (const Step& step : paint)
            if (part.intersects(device(step)))
                Draw(step);
        target_.EndBatch();
    }
    if (wholeStage) {
        steps_ = std::move(paint);
        complete_ = steps_.size() < kMostSteps;
        if (!complete_)
            steps_.clear();
    } else {
        for (Step& step : paint)
            Keep(std::move(step));
    }
    target_.SetBrushColor(brush_);
    target_.SetFontColor(fontColour_);
    target_.SetFontHeight(fontHeight_);
}

void StageRecording::Draw(const Step& step)
{
    target_.SetBrushColor(step.Brush);
    target_.SetFontColor(step.FontColour);
    target_.SetFontHeight(step.FontHeight);
    switch (step.What) {
    case Kind::Fill: target_.FillRect(step.Left, step.Top, step.Right, step.Bottom); break;
    case Kind::Text: target_.TextOut(step.Left, step.Top, step.Text); break;
    case Kind::Bitmap: target_.DrawBitmap(step.Id, step.Left, step.Top); break;
    case Kind::BitmapPart:
        target_.CopyBitmapRect(step.Id, step.SrcLeft, step.SrcTop, step.SrcRight, step.SrcBottom, step.Left, step.Top,
                               step.Right, step.Bottom);
        break;
    }
}

bool StageRecording::Replay()
{
    if (complete_) {
        target_.BeginBatch();
        for (const Step& step : steps_)
            Draw(step);
        target_.EndBatch();
    }
    target_.SetBrushColor(brush_);
    target_.SetFontColor(fontColour_);
    target_.SetFontHeight(fontHeight_);
    return complete_;
}
