#pragma once
// Options > Language: the game's languages by their own names, with the
// system's language first. A change takes effect at the next start (the
// window's texts are made once), which the menu says.

#include <functional>
#include <optional>
#include <string>

class QMenu;

// Fills the menu, the chosen language checked (nothing: the system's);
// choosing an item calls choose with its code (nothing for the system's).
void FillLanguageMenu(QMenu& menu, const std::optional<std::string>& chosen,
                      const std::function<void(const std::optional<std::string>& code)>& choose);
