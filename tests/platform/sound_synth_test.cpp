// The synthesised library against the art guide's measurable rules: the
// effects' levels, lengths, ends and key, and what the bank says of the music
// (the music itself: sound_music_test.cpp).
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/sound_measure.h"
#include "platform/sound_music.h"
#include "platform/sound_synth.h"

namespace et {
namespace {

using testing::channel;

// Synthesised on the first call and then kept for the whole run, so the references and addresses
// the tests take from it stay valid. Tests only read it.
const SoundBank& bank() {
    static const SoundBank b = synthesiseSounds();
    return b;
}

// Turns a missing name into an exception, which fails the test with the name in the message
// instead of dereferencing null. "bgSound" would throw too, since the bank holds no samples for
// it.
const PcmSound& sound(std::string_view name) {
    const PcmSound* s = bank().findEffect(name);
    if (!s) throw std::runtime_error("no sound " + std::string(name));
    return *s;
}

TEST(SoundSynth, HoldsExactlyTheLibraryClassesCaseSensitive) {
    for (std::string_view name : kSoundClassNames) EXPECT_TRUE(bank().has(name)) << name;
    ASSERT_EQ(bank().effects().size() + 1, kSoundClassNames.size()) << "every class but the music is an effect";
    for (const PcmSound& s : bank().effects()) {
        // Compares addresses, not contents: if two effects shared a name, the lookup could return
        // only one of them and the other would fail here.
        EXPECT_EQ(bank().findEffect(s.name), &s) << s.name;
        EXPECT_FALSE(bank().isMusic(s.name)) << s.name;
    }
    EXPECT_TRUE(bank().isMusic("bgSound"));
    EXPECT_EQ(bank().findEffect("bgSound"), nullptr) << "the music is not held";
    for (std::string_view other : {"BUTTON", "bgsound", "", "bgSound "}) {
        EXPECT_FALSE(bank().has(other)) << other;
        EXPECT_EQ(bank().findEffect(other), nullptr) << other;
        EXPECT_FALSE(bank().isMusic(other)) << other;
    }
}

// The effects are stereo, as the mixer plays them. The music is only named
// and measured: its source, made on demand, plays exactly the loop the bank
// says it has.
TEST(SoundSynth, EffectsAreStereoAndTheMusicIsALoopMadeOnDemand) {
    for (const PcmSound& s : bank().effects()) {
        EXPECT_EQ(s.channels, 2) << s.name;
        // Samples are interleaved, so an odd count would mean a last frame with one side missing.
        EXPECT_EQ(s.samples.size() % 2, 0u) << s.name;
    }
    const StreamedSound& music = bank().music();
    EXPECT_EQ(music.frames, static_cast<std::size_t>(music::kLoopFrames));
    // Asserted because the next check calls it.
    ASSERT_NE(music.make_source, nullptr);
    EXPECT_EQ(music.make_source()->frames(), music.frames);
}

TEST(SoundSynth, EveryEffectPeaksBelowMinus3DbfsWithoutClippingOrDc) {
    for (const PcmSound& s : bank().effects()) {
        // -3 dBFS is about 0.708 of full scale, or roughly 23,200 out of 32,767.
        EXPECT_LT(testing::peakDbfs(s), -3.0) << s.name;
        int at_rail = 0;
        for (std::int16_t v : s.samples) at_rail += (v >= 32767 || v <= -32767);
        EXPECT_EQ(at_rail, 0) << s.name << ": samples at full scale";
        // Each channel is measured alone; an offset up on the left and down on the right would
        // cancel in a mix.
        for (int ch = 0; ch < s.channels; ++ch)
            EXPECT_LT(std::abs(testing::dcOffset(channel(s, ch))), 2e-4) << s.name << " channel " << ch;
    }
}

TEST(SoundSynth, DurationsAreInTheirRanges) {
    struct Row {
        std::string_view name;
        double min_ms, max_ms;
    };
    const Row rows[] = {
        {"Button", 20, 40},
        {"button", 20, 40},
        {"object", 400, 2000},
        {"numtext", 40, 200},
        {"nope", 150, 350},
        {"bgSound", 30000, 60000},
    };
    for (const Row& r : rows) {
        const double ms = bank().isMusic(r.name) ? bank().music().duration_ms() : sound(r.name).duration_ms();
        EXPECT_GE(ms, r.min_ms) << r.name;
        EXPECT_LE(ms, r.max_ms) << r.name;
    }
}

// A one-shot that starts or stops on a non-zero sample clicks.
TEST(SoundSynth, OneShotsStartAndEndInSilence) {
    for (const PcmSound& s : bank().effects()) {
        for (int ch = 0; ch < s.channels; ++ch) {
            EXPECT_LE(std::abs(int(s.samples[ch])), 1) << s.name << " first frame";
            // The last frame is the last `channels` samples: with 2,000 stereo samples, indices
            // 1998 and 1999.
            EXPECT_LE(std::abs(int(s.samples[s.samples.size() - s.channels + ch])), 1) << s.name << " last frame";
        }
    }
}

TEST(SoundSynth, TheTwoClicksDiffer) {
    const std::vector<double> firm = channel(sound("Button"), 0);
    const std::vector<double> soft = channel(sound("button"), 0);
    EXPECT_GT(testing::brightness(soft), 1.2 * testing::brightness(firm)) << "\"button\" should be the higher click";
    // 1 dB softer means at most about 0.89 of the firm click's RMS amplitude.
    EXPECT_LT(testing::rmsDbfs(sound("button")), testing::rmsDbfs(sound("Button")) - 1.0)
        << "\"button\" should be the softer click";
}

// Every tone lands on a note of C major within a few cents; the chime rises.
TEST(SoundSynth, TonesAreInCMajor) {
    struct Window {
        std::string_view name;
        double from_ms;
    };
    const Window windows[] = {{"numtext", 5}, {"object", 5}, {"object", 140}, {"nope", 10}, {"nope", 120}};
    std::vector<double> midi;
    for (const Window& w : windows) {
        const std::vector<double> x = channel(sound(w.name), 0);
        const auto from = static_cast<std::size_t>(w.from_ms * kSoundSampleRate / 1000);
        const double note = testing::hzToMidi(testing::dominantHz(x, from, 3000, 200, 5000));
        EXPECT_NEAR(note, std::round(note), 0.15) << w.name << " at " << w.from_ms << " ms is out of tune";
        EXPECT_TRUE(testing::inCMajor(int(std::lround(note)))) << w.name << " at " << w.from_ms << " ms: MIDI " << note;
        midi.push_back(note);
    }
    EXPECT_GT(midi[2], midi[1] + 1.0) << "the pick-up chime should rise";
    EXPECT_LT(midi[4], midi[3] - 1.0) << "the refusal should fall";
}

// The refusal answers a wrong try: it must never be louder than the sounds of a right one.
TEST(SoundSynth, TheRefusalIsTheSoftestEffect) {
    for (const PcmSound& s : bank().effects()) {
        if (s.name == "nope") continue;
        EXPECT_LT(testing::rmsDbfs(sound("nope")), testing::rmsDbfs(s) - 0.25) << "\"nope\" against " << s.name;
    }
}

TEST(SoundSynth, IsDeterministic) {
    // A second synthesis is needed here, as bank() would only hand back the first one.
    const SoundBank again = synthesiseSounds();
    // Asserted because the loop uses one index for both banks.
    ASSERT_EQ(again.effects().size(), bank().effects().size());
    for (std::size_t i = 0; i < again.effects().size(); ++i)
        EXPECT_TRUE(again.effects()[i].samples == bank().effects()[i].samples) << again.effects()[i].name;
}

}  // namespace
}  // namespace et
