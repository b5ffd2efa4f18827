// WAV files of synthesised sounds: the header other tools read, the samples
// intact, and a failed write reported rather than ignored.
#include <gtest/gtest.h>

#include <cstring>

#include "platform/sound_synth.h"
#include "platform/sound_wav.h"
#include "platform/temp_dir.h"

namespace et {
namespace {

std::uint32_t le32(const std::vector<std::uint8_t>& b, std::size_t at) {
    return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | std::uint32_t(b[at + 3]) << 24;
}
std::uint16_t le16(const std::vector<std::uint8_t>& b, std::size_t at) {
    return static_cast<std::uint16_t>(b[at] | b[at + 1] << 8);
}
std::string tag(const std::vector<std::uint8_t>& b, std::size_t at) { return std::string(b.begin() + at, b.begin() + at + 4); }

// Odd values in both bytes catch a byte-order or sign slip.
PcmSound sampleSound(int channels) {
    return PcmSound{"probe", {0, -1, 32767, -32767, 0x1234, -0x1234}, channels};
}

// The effects are stereo, the music mono: the header must say which, or
// every other tool plays the music at double speed.
TEST(SoundWav, HeaderDescribes16BitPcmAt44100InTheSoundsChannelsAndDataFollowsLittleEndian) {
    for (const int channels : {2, 1}) {
        SCOPED_TRACE(std::to_string(channels) + " channels");
        const PcmSound s = sampleSound(channels);
        const std::vector<std::uint8_t> wav = encodeWav(s);
        ASSERT_EQ(wav.size(), 44u + s.samples.size() * 2);
        EXPECT_EQ(tag(wav, 0), "RIFF");
        EXPECT_EQ(le32(wav, 4), wav.size() - 8);
        EXPECT_EQ(tag(wav, 8), "WAVE");
        EXPECT_EQ(tag(wav, 12), "fmt ");
        EXPECT_EQ(le32(wav, 16), 16u);
        EXPECT_EQ(le16(wav, 20), 1u) << "integer PCM";
        EXPECT_EQ(le16(wav, 22), unsigned(channels)) << "channels";
        EXPECT_EQ(le32(wav, 24), 44100u);
        EXPECT_EQ(le32(wav, 28), 44100u * 2 * channels) << "bytes per second";
        EXPECT_EQ(le16(wav, 32), 2u * channels) << "block align";
        EXPECT_EQ(le16(wav, 34), 16u);
        EXPECT_EQ(tag(wav, 36), "data");
        EXPECT_EQ(le32(wav, 40), s.samples.size() * 2);
        for (std::size_t i = 0; i < s.samples.size(); ++i)
            EXPECT_EQ(static_cast<std::int16_t>(le16(wav, 44 + 2 * i)), s.samples[i]) << "sample " << i;
    }
}

TEST(SoundWav, WritesEverySynthesisedEffectAsTheEncodedBytes) {
    testing::TempDir dir;
    ASSERT_FALSE(dir.path().empty());
    const SoundBank bank = synthesiseSounds();
    for (const PcmSound& s : bank.effects()) {
        const auto path = dir.path() / (s.name + ".wav");
        ASSERT_TRUE(writeWav(s, path.string()).ok()) << s.name;
        const std::string bytes = testing::readWholeFile(path);
        const std::vector<std::uint8_t> expected = encodeWav(s);
        ASSERT_EQ(bytes.size(), expected.size()) << s.name;
        EXPECT_EQ(std::memcmp(bytes.data(), expected.data(), bytes.size()), 0) << s.name;
    }
}

TEST(SoundWav, AFailedWriteIsReported) {
    testing::TempDir dir;
    const Status s = writeWav(sampleSound(2), (dir.path() / "missing-folder" / "x.wav").string());
    ASSERT_FALSE(s.ok());
    EXPECT_NE(s.error().find("missing-folder"), std::string::npos) << s.error();
}

}  // namespace
}  // namespace et
