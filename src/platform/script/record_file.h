#pragma once
// What `--record FILE` writes when a script ends: the game's records as
// plain text, one part after the other, so that scripts can check them.

#include "shell/main_form.h"

#include <string>

std::string RecordFileText(const MainForm& form);
