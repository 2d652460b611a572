#pragma once
// A screen's buttons as one table: each row says where the button is drawn
// and labelled, where a click presses it, where the pointer shows its cursor
// and when it is there at all. The screen's painting, clicks and hovers all
// read the same rows, so a button is described once.
//
// Click and hover regions are rows of their own, not derived from the face:
// the game's regions often reach a pixel beyond the drawn face, or stop a few
// rows short of it, and those differences are part of the game.

#include "core/canvas.h"
#include "core/game_key.h"
#include "core/game_state.h"
#include "core/host.h"
#include "core/screen_region.h"
#include "core/translatable.h"

#include <optional>
#include <span>
#include <string>

// How a button's face is drawn, which also fixes the font of its label.
enum class TButtonFace {
    Large,  // black edge, grey face 3 pixels in; label in font kind 1
    Small,  // black edge, grey face 2 pixels in; label in font kind 3
};

// One line of a label: the top left corner of its text cell, and the text.
// The English text stands where it was laid out; a translation is centred
// on the face.
struct TLabelLine {
    int X = 0, Y = 0;
    Translatable Text{};  // none: no line
};

// A label of signs, the same in every language ("<<", ">").
constexpr Translatable Untranslated(const char* signs) { return {"", signs}; }

struct TScreenButton {
    TButtonFace Face = TButtonFace::Large;
    TRect FaceRect{};  // as drawn, black edge included
    TLabelLine Label{};
    TLabelLine SecondLine{};  // only the town's "Next Tournament" has one
    TRect Click{};            // a left click inside presses the button
    TRect Hover{};            // the pointer inside shows Cursor
    TCursorIndex Cursor = crArrowUp;
    // Whether the button is there (drawn, pressed, hovered); none: always.
    bool (*Shown)(const TGameState&) = nullptr;
    // What a press does, after the click sound (none: the screen acts on
    // the button ClickButtons returns).
    void (*Press)(TGameState&, Host&) = nullptr;
    // The place of a hidden button still answers a click with the click
    // sound (and nothing else).
    bool SoundsWhenHidden = false;
    // The keys that press the button: each acts as a left click at the
    // centre of the click region, through the screen's own click routing.
    TKeyStroke Key{};
    TKeyStroke OtherKey{};
    // What the button does, for the window's tooltip.
    Translatable Tip{};
};

// What is under a point of the stage, for the window's tooltip: the words,
// and the stage area they are about (the tip goes when the pointer leaves it).
struct TStageTip {
    std::string Text;
    TRect Area{};
    bool operator==(const TStageTip&) const = default;
};

bool IsShown(const TScreenButton& button, const TGameState& g);

// Whether each label is drawn right after its own face, or all labels after
// all faces (the title's and the town's order). No label reaches another
// button's face, so both orders give the same picture.
enum class TLabelOrder { AfterEachFace, AfterAllFaces };

// Draws the buttons that are shown, in the table's order: the face, and the
// label in the face's font on the face's grey.
void PaintButtons(std::span<const TScreenButton> buttons, const TGameState& g, Canvas& canvas,
                  TLabelOrder order = TLabelOrder::AfterEachFace);
// A left click at (x, y): the first button in the table's order whose click
// region holds the point plays the click sound and is pressed (a hidden one
// only sounds, if it does). Returns the button that took the click, or none.
const TScreenButton* ClickButtons(std::span<const TScreenButton> buttons, TGameState& g, Host& host, int x, int y);
// The cursor of the first shown button whose hover region holds (x, y), or
// crDefault.
int ButtonCursor(std::span<const TScreenButton> buttons, const TGameState& g, int x, int y);

// The button that the key presses: the first in the table's order with that
// key that a click would reach (shown, or sounding when hidden). None when
// the key presses nothing here.
const TScreenButton* ButtonForKey(std::span<const TScreenButton> buttons, const TGameState& g, TKeyStroke key);
// Where a key of the button clicks: the centre of its click region.
constexpr TPoint KeyClickPoint(const TScreenButton& button) { return button.Click.Centre(); }
// The button's keys as the player reads them: "S", "Ctrl+R", "Enter or
// Space"; empty for a button without a key.
std::string ButtonKeyText(const TScreenButton& button, const TextSource& texts);

// The shown button whose hover region holds (x, y), or none: the one whose
// cursor the pointer shows.
const TScreenButton* ButtonAt(std::span<const TScreenButton> buttons, const TGameState& g, int x, int y);
// The button's tooltip: its label (both lines) and its keys, "Shop (key:
// S)", "Play (key: Enter or Space)", then what it does on a line of its own.
std::string ButtonTip(const TScreenButton& button, const TextSource& texts);
// The tooltip of the shown button under (x, y), about its hover region.
std::optional<TStageTip> ButtonTipAt(std::span<const TScreenButton> buttons, const TGameState& g,
                                     const TextSource& texts, int x, int y);

// The press of the screens' "Back" buttons.
void ReturnToTown(TGameState& g, Host& host);

// Whether no two click regions and no two hover regions of the table
// overlap, so that the order in which they are tested cannot matter.
constexpr bool RegionsApart(std::span<const TScreenButton> buttons)
{
    for (std::size_t i = 0; i < buttons.size(); ++i)
        for (std::size_t j = i + 1; j < buttons.size(); ++j)
            if (buttons[i].Click.Overlaps(buttons[j].Click) || buttons[i].Hover.Overlaps(buttons[j].Hover))
                return false;
    return true;
}
