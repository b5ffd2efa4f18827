#pragma once
// Synthesised sounds as WAV files (16-bit PCM), for listening and for
// measuring them with ordinary tools.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/result.h"
#include "platform/sound_synth.h"

namespace et {

// The whole file: RIFF header, "fmt " and "data" chunks, little-endian.
std::vector<std::uint8_t> encodeWav(const PcmSound& sound);
Status writeWav(const PcmSound& sound, const std::string& path);

}  // namespace et
