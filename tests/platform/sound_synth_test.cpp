// The synthesised library against the art guide's measurable rules: levels,
// lengths, the loop join, the music's place under the effects, the key.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/sound_music.h"
#include "platform/sound_synth.h"
#include "platform/sound_measure.h"

namespace et {
namespace {

using testing::channel;

const SoundBank& bank() {
    static const SoundBank b = synthesiseSounds();
    return b;
}

const PcmSound& sound(std::string_view name) {
    const PcmSound* s = bank().find(name);
    if (!s) throw std::runtime_error("no sound " + std::string(name));
    return *s;
}

TEST(SoundSynth, HoldsExactlyTheLibraryClassesCaseSensitive) {
    ASSERT_EQ(bank().sounds().size(), kSoundClassNames.size());
    for (std::string_view name : kSoundClassNames) {
        const PcmSound* s = bank().find(name);
        ASSERT_NE(s, nullptr) << name;
        EXPECT_EQ(s->samples.size() % std::size_t(s->channels), 0u) << name;
    }
    EXPECT_EQ(bank().find("BUTTON"), nullptr);
    EXPECT_EQ(bank().find("bgsound"), nullptr);
    EXPECT_EQ(bank().find(""), nullptr);
}

// The effects are stereo, as the mixer plays them; the music, the one long
// sound, is held mono (half the memory) and put on both sides by the player.
TEST(SoundSynth, EffectsAreStereoAndTheMusicIsMono) {
    for (const PcmSound& s : bank().sounds()) EXPECT_EQ(s.channels, s.name == "bgSound" ? 1 : 2) << s.name;
    EXPECT_EQ(sound("bgSound").samples.size(), sound("bgSound").frames());
}

TEST(SoundSynth, EverySoundPeaksBelowMinus3DbfsWithoutClippingOrDc) {
    for (const PcmSound& s : bank().sounds()) {
        EXPECT_LT(testing::peakDbfs(s), -3.0) << s.name;
        int at_rail = 0;
        for (std::int16_t v : s.samples) at_rail += (v >= 32767 || v <= -32767);
        EXPECT_EQ(at_rail, 0) << s.name << ": samples at full scale";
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
        {"bgSound", 30000, 60000},
    };
    for (const Row& r : rows) {
        const double ms = sound(r.name).duration_ms();
        EXPECT_GE(ms, r.min_ms) << r.name;
        EXPECT_LE(ms, r.max_ms) << r.name;
    }
}

// A one-shot that starts or stops on a non-zero sample clicks.
TEST(SoundSynth, OneShotsStartAndEndInSilence) {
    for (const PcmSound& s : bank().sounds()) {
        if (s.seamless_loop) continue;
        for (int ch = 0; ch < s.channels; ++ch) {
            EXPECT_LE(std::abs(int(s.samples[ch])), 1) << s.name << " first frame";
            EXPECT_LE(std::abs(int(s.samples[s.samples.size() - s.channels + ch])), 1) << s.name << " last frame";
        }
    }
}

// Played in a loop, the last frame is followed by the first: that step (and
// the change of slope) must look like any other step inside the music.
TEST(SoundSynth, MusicLoopJoinsWithoutAJump) {
    const PcmSound& music = sound("bgSound");
    ASSERT_TRUE(music.seamless_loop);
    for (int ch = 0; ch < music.channels; ++ch) {
        const std::vector<double> x = channel(music, ch);
        const std::size_t n = x.size();
        double max_step = 0.0, max_bend = 0.0;
        for (std::size_t i = 2; i < n; ++i) {
            max_step = std::max(max_step, std::abs(x[i] - x[i - 1]));
            max_bend = std::max(max_bend, std::abs(x[i] - 2 * x[i - 1] + x[i - 2]));
        }
        const double join_step = std::abs(x[0] - x[n - 1]);
        const double join_bend = std::abs(x[0] - 2 * x[n - 1] + x[n - 2]);
        EXPECT_LE(join_step, max_step) << "channel " << ch << ": step at the loop point " << join_step * 32768
                                       << " LSB, largest inside " << max_step * 32768;
        EXPECT_LE(join_bend, max_bend) << "channel " << ch;
    }
}

TEST(SoundSynth, MusicLoopIsWholeBeatsAtACalmTempo) {
    EXPECT_GE(music::kBeatsPerMinute, 60);
    EXPECT_LE(music::kBeatsPerMinute, 80);
    const std::size_t frames = sound("bgSound").frames();
    EXPECT_EQ(frames, static_cast<std::size_t>(music::kLoopFrames));
    EXPECT_EQ(frames * music::kBeatsPerMinute % (std::size_t(kSoundSampleRate) * 60), 0u)
        << "the loop is not a whole number of beats";
}

TEST(SoundSynth, MusicSitsTenToFifteenDbUnderEveryEffect) {
    const double music = testing::rmsDbfs(sound("bgSound"));
    for (std::string_view effect : {"Button", "button", "object", "numtext"}) {
        const double gap = testing::rmsDbfs(sound(effect)) - music;
        EXPECT_GE(gap, 10.0) << effect;
        EXPECT_LE(gap, 15.0) << effect;
    }
}

// Unobtrusive for minutes: no second of the loop is much louder or quieter
// than the whole (no bursts, no drop-outs).
TEST(SoundSynth, MusicLoudnessIsSteady) {
    const std::vector<double> left = channel(sound("bgSound"), 0);
    const double whole = testing::toDb(testing::rms(left));
    for (std::size_t from = 0; from + kSoundSampleRate <= left.size(); from += kSoundSampleRate) {
        const double second = testing::toDb(testing::rms(left, from, from + kSoundSampleRate));
        EXPECT_NEAR(second, whole, 6.0) << "second starting at frame " << from;
    }
}

TEST(SoundSynth, TheTwoClicksDiffer) {
    const std::vector<double> firm = channel(sound("Button"), 0);
    const std::vector<double> soft = channel(sound("button"), 0);
    EXPECT_GT(testing::brightness(soft), 1.2 * testing::brightness(firm)) << "\"button\" should be the higher click";
    EXPECT_LT(testing::rmsDbfs(sound("button")), testing::rmsDbfs(sound("Button")) - 1.0)
        << "\"button\" should be the softer click";
}

// Every tone lands on a note of C major within a few cents; the chime rises.
TEST(SoundSynth, TonesAreInCMajor) {
    struct Window {
        std::string_view name;
        double from_ms;
    };
    const Window windows[] = {{"numtext", 5}, {"object", 5}, {"object", 140}};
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
}

TEST(SoundSynth, MusicEnergyIsInCMajor) {
    const std::vector<double> left = channel(sound("bgSound"), 0);
    constexpr std::size_t kWindow = 16384;
    double in_key = 0.0, total = 0.0;
    for (std::size_t from = 0; from + kWindow <= left.size(); from += left.size() / 12) {
        for (int note = 55; note <= 96; ++note) {
            const double e = testing::energyAt(left, from, kWindow, 440.0 * std::pow(2.0, (note - 69) / 12.0));
            total += e;
            if (testing::inCMajor(note)) in_key += e;
        }
    }
    ASSERT_GT(total, 0.0);
    EXPECT_GT(in_key / total, 0.99);
}

TEST(SoundSynth, IsDeterministic) {
    const SoundBank again = synthesiseSounds();
    ASSERT_EQ(again.sounds().size(), bank().sounds().size());
    for (std::size_t i = 0; i < again.sounds().size(); ++i)
        EXPECT_TRUE(again.sounds()[i].samples == bank().sounds()[i].samples) << again.sounds()[i].name;
}

}  // namespace
}  // namespace et
