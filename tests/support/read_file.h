#pragma once
// A file's bytes as they are, for tests that compare or search them.

#include <filesystem>
#include <string>

// Empty when the file cannot be read.
std::string Read(const std::filesystem::path& path);
