#pragma once
// Writes a track as a RIFF wave file: mono, 16-bit PCM.

#include <string>

class Track;

// False when the file cannot be written.
bool WriteWaveFile(const std::string& path, const Track& track);
