#pragma once
// The keys of the keyboard that the game and its hosts name: a key and
// whether Ctrl (and Shift) was held. The hosts turn their own key events
// into these; the screens' button tables and the key help name them.

#include "core/translatable.h"

#include <optional>
#include <string>
#include <string_view>

enum class TKeyCode : int {
    None = 0,
    // The letters are their own upper-case characters.
    A = 'A', B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Escape = 256,
    Enter,  // the main Return key and the keypad's Enter
    Space,
    Left,
    Right,
    Up,
    Down,
    Home,
    End,
    PageUp,
    PageDown,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
};

struct TKeyStroke {
    TKeyCode Code = TKeyCode::None;
    bool Ctrl = false;
    bool Shift = false;

    constexpr bool operator==(const TKeyStroke&) const = default;
    constexpr explicit operator bool() const { return Code != TKeyCode::None; }
};

// The key as the player reads it in a tooltip or the key help: "S",
// "Ctrl+R", "Esc", "Enter", "PgDown".
std::string KeyText(TKeyStroke key, const TextSource& texts);

// A key named as the keyboard shortcuts of the toolkit write them, letters
// and modifiers in any case: "F", "Return", "Enter", "Space", "Esc",
// "Escape", "Left", "PgDown", "Page Down", "F11", "ctrl+s", "Ctrl+Shift+S".
// None for a name the game does not know.
std::optional<TKeyStroke> KeyFromName(std::string_view name);
