#pragma once
// The format of the window's sound stream and the conversion of the game's
// sounds to it, done once per sound and stream format.

#include "platform/wave_file.h"

#include <QAudioFormat>
#include <QByteArray>

// The format the game's sounds are stored in: 22,050 frames a second, one
// channel, 16 bits.
QAudioFormat GameSoundFormat();

// The samples in the given format: the same bytes when the formats agree;
// otherwise channels spread or mixed (a mono sound goes to the two front
// channels, further channels stay silent), the rate changed by linear
// interpolation and the samples written in the target's encoding. An
// unusable target gives no bytes.
QByteArray ConvertPcm(const WavePcm& pcm, const QAudioFormat& to);

// The bytes of one frame of silence in the format (unsigned 8-bit silence is
// the middle value, not zero).
QByteArray SilentFrame(const QAudioFormat& format);
