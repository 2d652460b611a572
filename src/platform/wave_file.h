#pragma once
// The length of a wave file, read from its header: the script mode lets a
// sound end after this time on its clock, and the window uses it as the
// latest moment at which a sound has ended.

#include <QString>

#include <optional>

// Milliseconds, rounded up; empty when the file cannot be opened or is not a
// wave file with a format and a data chunk.
std::optional<int> WaveDurationMs(const QString& path);
