#include "platform/qt/stage_recording.h"

#include "platform/image_canvas.h"
#include "platform/stage_geometry.h"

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
    target_.FillRect(left, top, right, bottom);
    if (right > left && bottom > top)
        Keep({Kind::Fill, 0, left, top, right, bottom, 0, 0, 0, 0, {}, brush_, fontColour_, fontHeight_, true});
}

void StageRecording::TextOut(int x, int y, std::string_view text)
{
    target_.TextOut(x, y, text);
    const int width = target_.TextWidth(text);
    Keep({Kind::Text, 0, x, y, x + width, y + fontHeight_, 0, 0, 0, 0, std::string(text), brush_, fontColour_,
          fontHeight_, true});
}

void StageRecording::DrawBitmap(int id, int left, int top)
{
    target_.DrawBitmap(id, left, top);
    const QSize size = target_.PictureSize(id);
    if (size.isEmpty())
        return;  // a missing picture draws nothing
    Keep({Kind::Bitmap,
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
    target_.CopyBitmapRect(id, srcLeft, srcTop, srcRight, srcBottom, left, top, right, bottom);
    if (target_.PictureSize(id).isEmpty() || srcRight <= srcLeft || srcBottom <= srcTop || right <= left ||
        bottom <= top)
        return;
    Keep({Kind::BitmapPart,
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

void StageRecording::Keep(Step step)
{
    const TArea area{step.Left, step.Top, step.Right, step.Bottom};
    const bool wholeStage = step.Covers && area.Contains({0, 0, kStageWidth, kStageHeight});
    if (!complete_ && !wholeStage)
        return;
    if (step.Covers) {
        // What this step paints over no longer shows. A text's glyphs may
        // reach a little past its cell, so a text goes only when a margin
        // around its cell is covered too.
        std::erase_if(steps_, [&](const Step& old) {
            const int margin = old.What == Kind::Text ? old.FontHeight / 2 : 0;
            return area.Contains({old.Left - margin, old.Top - margin, old.Right + margin, old.Bottom + margin});
        });
    }
    if (steps_.size() >= kMostSteps) {
        steps_.clear();
        complete_ = false;
        return;
    }
    complete_ = true;
    steps_.push_back(std::move(step));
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
    if (complete_)
        for (const Step& step : steps_)
            Draw(step);
    target_.SetBrushColor(brush_);
    target_.SetFontColor(fontColour_);
    target_.SetFontHeight(fontHeight_);
    return complete_;
}
