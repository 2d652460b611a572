#pragma once
// Reading and writing the game's text files (savegames, the settings file).

#include "core/host.h"

#include <optional>
#include <string>
#include <string_view>

// The file's bytes (UTF-8 text). Only a regular file is read, and only when
// it is not far larger than any file the game writes; a pipe is never
// waited on.
TextFileRead ReadTextFileAt(const std::string& path);
// Writes the whole file or nothing: the old file is replaced only when every
// byte was written.
WriteResult WriteTextFileAt(const std::string& path, std::string_view contents);
