/*
 * Serialises a PcmSound into a complete RIFF/WAVE image in memory, then hands that image to the
 * disk in one write. Fields are appended strictly in file order through small helpers that shift
 * bytes out lowest first, so the output does not depend on the host's byte order. Chunk sizes are
 * worked out from the sample count beforehand, so no header field is patched later.
 */
#include "platform/sound_wav.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace et {
namespace {

void put16(std::vector<std::uint8_t>& out, std::uint16_t v) {
    out.push_back(static_cast<std::uint8_t>(v & 0xff));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}

void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<std::uint8_t>((v >> shift) & 0xff));
}

// The array type admits only four-character literals; the terminating zero is the fifth element
// and is not written.
void putTag(std::vector<std::uint8_t>& out, const char (&tag)[5]) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(tag[i]));
}

}  // namespace

std::vector<std::uint8_t> encodeWav(const PcmSound& sound) {
    constexpr std::uint16_t kBitsPerSample = 16;
    const auto channels = static_cast<std::uint16_t>(sound.channels);
    const auto block_align = static_cast<std::uint16_t>(channels * kBitsPerSample / 8);
    const auto data_bytes = static_cast<std::uint32_t>(sound.samples.size() * 2);

    std::vector<std::uint8_t> out;
    out.reserve(44 + data_bytes);
    putTag(out, "RIFF");
    // Counts what follows this field: 4 for "WAVE", 24 for the format chunk, 8 for the data
    // header. 100 stereo frames give 400 data bytes, so 436.
    put32(out, 36 + data_bytes);
    putTag(out, "WAVE");
    putTag(out, "fmt ");
    put32(out, 16);
    put16(out, 1);  // integer PCM
    put16(out, channels);
    put32(out, kSoundSampleRate);
    put32(out, kSoundSampleRate * block_align);
    put16(out, block_align);
    put16(out, kBitsPerSample);
    putTag(out, "data");
    put32(out, data_bytes);
    for (std::int16_t s : sound.samples) put16(out, static_cast<std::uint16_t>(s));
    return out;
}

Status writeWav(const PcmSound& sound, const std::string& path) {
    const std::vector<std::uint8_t> bytes = encodeWav(sound);
    std::FILE* f = std::fopen(path.c_str(), "wbe");  // e: close-on-exec
    if (!f) return Error{"cannot create " + path + ": " + std::strerror(errno)};
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // Saved because fclose may overwrite errno. Buffered bytes may reach the disk only at the
    // close, so its result counts as well.
    const int write_errno = errno;
    if (std::fclose(f) != 0 || !written)
        return Error{"cannot write " + path + ": " + std::strerror(written ? errno : write_errno)};
    return Status::success();
}

}  // namespace et
