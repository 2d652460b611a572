#pragma once
// Reading and writing the game's text files (savegames, the settings file).

#include "core/host.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

// The file's bytes (UTF-8 text). Only a regular file is read, and only when
// it is not far larger than any file the game writes; a pipe is never
// waited on.
TextFileRead ReadTextFileAt(const std::string& path);
// Writes the whole file or nothing: the old file is replaced only when every
// byte was written.
WriteResult WriteTextFileAt(const std::string& path, std::string_view contents);
// Writes files that belong together: each whole to a temporary file first,
// and only then all put in place, in order. A file that cannot be written
// leaves every old one as it was.
WriteResult WriteTextFilesAt(std::span<const TextFileWrite> files);
// Renames whatever stands at path to "path.refused-N" (the first N free);
// the new name, or nothing when it could not be moved.
std::optional<std::string> SetFileAsideAt(const std::string& path);
