// The SDL2_mixer sound service, run on SDL's dummy audio driver so it needs
// no sound device. The dummy driver plays in real time, so one-shots really
// end. Without any device (a driver that cannot open) the service is silent.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <mutex>
#include <set>

#include "platform/desktop/sdl_mixer_sound.h"

namespace et {
namespace {

// Synthesised on the first call and then shared by the tests in this process, so the cost is paid
// once. It is handed out const because a change would reach later tests.
const SoundBank& library() {
    static const SoundBank bank = synthesiseSounds();
    return bank;
}

// Each test holds its service as a local variable, so the service is closed before the log it was
// given is destroyed with the fixture.
struct SdlMixerSoundTest : ::testing::Test {
    SdlMixerSoundTest() { log.setCapture(true); }

    // open() forces the dummy driver. Passing options replaces that default as a whole, so
    // open({}) does not ask for the dummy driver and a caller with other options must set
    // force_dummy_driver again.
    std::unique_ptr<SdlMixerSound> open(SdlMixerSoundOptions options = {.force_dummy_driver = true}) {
        return std::make_unique<SdlMixerSound>(log, library(), options);
    }

    // The audio thread moves on in real time; wait for it, but not forever.
    static bool waitUntil(const std::function<bool()>& done, Uint32 limit_ms = 5000) {
        const Uint64 start = SDL_GetTicks64();
        // The condition is tested before the clock, so one that already holds returns true without
        // a delay. The result is false once more than limit_ms has gone by, and callers must check
        // it.
        while (!done()) {
            if (SDL_GetTicks64() - start > limit_ms) return false;
            SDL_Delay(5);
        }
        return true;
    }

    int logLinesContaining(std::string_view text) const {
        int n = 0;
        // The comparison adds 0 or 1, so a line counts once even if the text occurs in it twice.
        for (const std::string& line : log.captured()) n += line.find(text) != std::string::npos;
        return n;
    }

    Log log;
};

TEST_F(SdlMixerSoundTest, ForcedDummyDriverPlaysEveryLibraryClassQuietly) {
    auto sound = open();
    EXPECT_EQ(sound->driver(), "dummy");
    for (std::string_view name : kSoundClassNames) {
        EXPECT_TRUE(sound->has(name)) << name;
        // Looping keeps a short effect from ending between play() and the isPlaying() check, as
        // the driver runs in real time.
        const SoundChannel ch = sound->play(name, kLoopForever);
        ASSERT_TRUE(ch) << name;
        EXPECT_TRUE(sound->isPlaying(ch)) << name;
    }
    // The message is only evaluated when the check fails, and then there is a first line to index.
    EXPECT_TRUE(log.captured().empty()) << "a requested dummy driver is no fault: " << log.captured()[0];
}

TEST_F(SdlMixerSoundTest, AnUnknownClassIsLoggedAndGetsAnEmptyChannel) {
    auto sound = open();
    for (std::string_view name : {"BUTTON", "bgsound", "", "Buton"}) {
        EXPECT_FALSE(sound->has(name)) << name;
        const SoundChannel ch = sound->play(name);
        EXPECT_FALSE(ch) << name;
        EXPECT_FALSE(sound->isPlaying(ch));
        // The quotes make the search match the whole name as logged. A count of 1 also shows that
        // has() and isPlaying() add no line of their own for the unknown name.
        EXPECT_EQ(logLinesContaining("\"" + std::string(name) + "\""), 1) << name;
    }
}

TEST_F(SdlMixerSoundTest, AOneShotEndsByItselfWhileTheMusicLoopsOn) {
    auto sound = open();
    const SoundChannel music = sound->play("bgSound", kLoopForever);
    const SoundChannel click = sound->play("Button");
    const SoundChannel beeps = sound->play("numtext", 3);
    ASSERT_TRUE(music && click && beeps);
    // Both one-shots are waited for together, so the three plays of beeps must also fit within the
    // 5 second limit.
    EXPECT_TRUE(waitUntil([&] { return !sound->isPlaying(click) && !sound->isPlaying(beeps); }))
        << "a one-shot should end on its own";
    EXPECT_TRUE(sound->isPlaying(music));

    sound->stop(music);
    EXPECT_FALSE(sound->isPlaying(music));
}

TEST_F(SdlMixerSoundTest, StopAllSilencesEverythingAndPlayingGoesOnAfterwards) {
    auto sound = open();
    std::vector<SoundChannel> channels;
    // With endless loops, nothing but stopAll() can have ended these channels by the time they are
    // checked.
    for (std::string_view name : {"bgSound", "object", "Button", "button"}) channels.push_back(sound->play(name, kLoopForever));
    sound->stopAll();
    for (const SoundChannel& ch : channels) EXPECT_FALSE(sound->isPlaying(ch)) << ch.id;

    const SoundChannel again = sound->play("bgSound", kLoopForever);
    EXPECT_TRUE(sound->isPlaying(again));
}

// After a stop the mixer hands the same mixer channel to the next sound; the
// old handle must not reach it.
TEST_F(SdlMixerSoundTest, AStaleChannelNamesNothing) {
    auto sound = open();
    const SoundChannel first = sound->play("numtext", kLoopForever);
    sound->stop(first);
    const SoundChannel second = sound->play("object", kLoopForever);
    ASSERT_NE(first, second);

    sound->stop(first);
    EXPECT_FALSE(sound->isPlaying(first));
    EXPECT_TRUE(sound->isPlaying(second));
    // The same rule after stopAll(): second went stale without a stop() of its own, and stopping
    // it must not reach third, even though both play the same class.
    sound->stopAll();
    const SoundChannel third = sound->play("object", kLoopForever);
    sound->stop(second);
    EXPECT_TRUE(sound->isPlaying(third));
}

TEST_F(SdlMixerSoundTest, ChannelIdsAreNeverReused) {
    auto sound = open();
    std::set<std::uint64_t> ids;
    for (int i = 0; i < 60; ++i) {
        const SoundChannel ch = sound->play(i % 2 ? "numtext" : "bgSound", kLoopForever);
        ASSERT_TRUE(ch);
        EXPECT_TRUE(ids.insert(ch.id).second) << "id " << ch.id << " handed out twice";
        // Stopping after each fourth play (i = 3, 7, 11 and so on) frees the mixer channels, so at
        // most two numtext loops run at once and the ASSERT above does not fail for want of a
        // channel.
        if (i % 4 == 3) sound->stopAll();
    }
}

TEST_F(SdlMixerSoundTest, AStartPastTheEndIsRefusedAndAStartInsidePlays) {
    auto sound = open();
    const SoundChannel late = sound->play("Button", 1, 5000);
    EXPECT_FALSE(late);
    // The logged line has to name the refused start point.
    EXPECT_EQ(logLinesContaining("5000 ms"), 1);
    const SoundChannel inside = sound->play("bgSound", kLoopForever, 20000);
    EXPECT_TRUE(sound->isPlaying(inside));
}

TEST_F(SdlMixerSoundTest, WhenEveryMixerChannelIsBusyAPlayIsLoggedAndRefused) {
    auto sound = open({.force_dummy_driver = true, .mixer_channels = 3});
    // Three endless loops take up the three channels, and none can end by itself and free one
    // before the fourth play below.
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(sound->play("object", kLoopForever));
    const SoundChannel music = sound->play("bgSound", kLoopForever);
    EXPECT_TRUE(sound->isPlaying(music)) << "the music has its own voice, not a mixer channel";
    const SoundChannel fourth = sound->play("Button");
    EXPECT_FALSE(fourth);
    EXPECT_EQ(logLinesContaining("cannot play \"Button\""), 1);
    sound->stopAll();
    EXPECT_TRUE(sound->play("Button", kLoopForever));
}

// The music has one voice: a second play takes it over, and only the handle
// that holds it can stop it.
TEST_F(SdlMixerSoundTest, PlayingTheMusicAgainTakesOverItsVoice) {
    auto sound = open();
    const SoundChannel first = sound->play("bgSound", kLoopForever);
    const SoundChannel second = sound->play("bgSound", kLoopForever, 5000);
    ASSERT_TRUE(first && second);
    ASSERT_NE(first, second);
    EXPECT_FALSE(sound->isPlaying(first));
    EXPECT_TRUE(sound->isPlaying(second));
    sound->stop(first);
    EXPECT_TRUE(sound->isPlaying(second)) << "a stale music handle stopped the music";
    sound->stop(second);
    EXPECT_FALSE(sound->isPlaying(second));
}

// Started 150 ms before its end and played twice, the music is over in about
// 300 ms: the count and the start point hold for the hooked music too.
TEST_F(SdlMixerSoundTest, TheMusicKeepsItsLoopCount) {
    auto sound = open();
    const int near_end_ms = static_cast<int>(library().music().duration_ms()) - 150;
    // Each of the two plays runs from near_end_ms to the end, 150 + 150 = 300 ms. If the second
    // began at frame 0, it would last nearly the whole loop and overrun the wait below.
    const SoundChannel twice = sound->play("bgSound", 2, near_end_ms);
    const SoundChannel forever = sound->play("object", kLoopForever);
    ASSERT_TRUE(twice);
    EXPECT_TRUE(sound->isPlaying(twice));
    EXPECT_TRUE(waitUntil([&] { return !sound->isPlaying(twice); })) << "the music should end after two plays";
    EXPECT_TRUE(sound->isPlaying(forever));
}

// What the device gets: captured after the mix, with only the music playing,
// it is the music's stream on both sides, sample for sample, from the start point.
TEST_F(SdlMixerSoundTest, TheMusicReachesTheOutputOnBothSides) {
    // Filled by the audio thread and read by the test, hence the lock. It is declared before sound
    // so that it is destroyed after it: if an ASSERT leaves the test early with the hook still
    // set, the service closes first.
    struct Capture {
        std::mutex lock;
        std::vector<std::int16_t> frames;  // interleaved
    } capture;
    auto sound = open();
    Mix_SetPostMix(
        [](void* to, Uint8* stream, int len) {
            auto& c = *static_cast<Capture*>(to);
            const std::lock_guard<std::mutex> hold(c.lock);
            const auto* s = reinterpret_cast<const std::int16_t*>(stream);
            // len is in bytes, so len / 2 is the number of 16-bit samples. The limit is one second
            // of stereo, 88200 samples, tested before adding, so the last block may go past it.
            if (c.frames.size() < 2 * 44100) c.frames.insert(c.frames.end(), s, s + len / 2);
        },
        &capture);
    // Frame 441000 is the 10000 ms start point passed to play() below; the two must stay in step.
    // Four seconds are rendered, well over the one captured, to leave room for skipping silence.
    const std::size_t first_frame = 10 * 44100;
    std::vector<std::int16_t> music(4 * 44100);
    library().music().make_source()->render(first_frame, music);
    ASSERT_TRUE(sound->play("bgSound", kLoopForever, 10000));
    // Returns a copy made under the lock, so the caller never reads a vector the audio thread is
    // growing.
    const auto captured = [&] {
        const std::lock_guard<std::mutex> hold(capture.lock);
        return capture.frames;
    };
    EXPECT_TRUE(waitUntil([&] { return captured().size() >= 2 * 44100; }));
    Mix_SetPostMix(nullptr, nullptr);
    const std::vector<std::int16_t> out = captured();

    // Blocks mixed before play() are silent, and the stream may itself begin with zeros. Skipping
    // the zeros on both sides lines them up: with 1000 silent blocks' frames and a stream starting
    // 0, 0, 5, heard is 1002 and from is 2, and both point at the 5.
    std::size_t heard = 0;  // the first frame the music reached
    while (heard < out.size() / 2 && out[2 * heard] == 0 && out[2 * heard + 1] == 0) ++heard;
    std::size_t from = 0;  // the first frame of the stream that is not silence
    while (music[from] == 0) ++from;
    constexpr std::size_t kCompared = 8192;
    ASSERT_GE(out.size() / 2, heard + kCompared) << "too little music reached the output";
    // Counted rather than checked frame by frame, so that a shifted stream gives one failure and
    // not thousands.
    int mismatches = 0;
    for (std::size_t i = 0; i < kCompared; ++i) {
        const std::int16_t want = music[from + i];
        mismatches += out[2 * (heard + i)] != want || out[2 * (heard + i) + 1] != want;
    }
    EXPECT_EQ(mismatches, 0) << "of " << kCompared << " frames from " << heard;
}

// The music is made only to be heard: without a device its source is never
// made (no synthesis, nothing held); with one the source is made once, up
// front, not on the audio thread at the first play (it then makes the music
// itself as it is first played).
TEST_F(SdlMixerSoundTest, MakesTheMusicSourceOnlyWhenThereIsADevice) {
    // Static, so the lambda can count without a capture.
    static int made = 0;
    const auto counted = [] () -> std::unique_ptr<FrameSource> {
        ++made;
        return library().music().make_source();
    };
    const SoundBank bank(library().effects(), StreamedSound{"bgSound", library().music().frames, counted});

    // Override priority wins over a driver set in the environment. The hint holds for the whole
    // process, so it is reset as soon as the service is built; otherwise later opens would fail
    // too.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "no-such-driver", SDL_HINT_OVERRIDE);
    auto silent = std::make_unique<SdlMixerSound>(log, bank);
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    EXPECT_TRUE(silent->isPlaying(silent->play("bgSound", kLoopForever)));
    EXPECT_EQ(made, 0) << "a silent player made the music";
    silent.reset();

    auto heard = std::make_unique<SdlMixerSound>(log, bank, SdlMixerSoundOptions{.force_dummy_driver = true});
    EXPECT_EQ(made, 1);
    EXPECT_TRUE(heard->isPlaying(heard->play("bgSound", kLoopForever)));
    // A different count and start point still need no new source, as render() is told which frame
    // to begin at.
    EXPECT_TRUE(heard->isPlaying(heard->play("bgSound", 1, 1000)));
    EXPECT_EQ(made, 1) << "the source is made once, not per play";
}

// A driver that cannot be opened stands for a machine without sound.
TEST_F(SdlMixerSoundTest, WithoutADeviceItGoesSilentWithNoAudioOpenAndSaysSoOnce) {
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "no-such-driver", SDL_HINT_OVERRIDE);
    auto sound = open({});
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);

    EXPECT_EQ(sound->driver(), "");
    ASSERT_EQ(log.captured().size(), 1u);
    EXPECT_EQ(logLinesContaining("going on silently"), 1);
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u) << "silence needs no audio subsystem (and no audio thread)";
    for (std::string_view name : kSoundClassNames) EXPECT_TRUE(sound->has(name)) << name;
    EXPECT_FALSE(sound->has("bgsound"));
    EXPECT_FALSE(sound->play("bgsound")) << "an unknown class is refused even when silent";
    EXPECT_FALSE(sound->play("Button", 1, 5000)) << "so is a start past the end";
    // Counted after the refusals above, which may log. From here on the calls are valid, and none
    // of them may add a line.
    const std::size_t logged = log.captured().size();

    std::set<std::uint64_t> ids;
    const SoundChannel music = sound->play("bgSound", kLoopForever);
    const SoundChannel other_loop = sound->play("object", kLoopForever, 300);
    ASSERT_TRUE(music && other_loop);
    ids.insert(music.id);
    ids.insert(other_loop.id);
    for (int i = 0; i < 5; ++i) {
        const SoundChannel click = sound->play("Button");
        ASSERT_TRUE(click);
        EXPECT_TRUE(ids.insert(click.id).second) << "id " << click.id << " handed out twice";
        EXPECT_FALSE(sound->isPlaying(click)) << "a silent one-shot is over at once";
        // The handle is already over, so this stop must leave both loops running, as the checks
        // after the loop confirm.
        sound->stop(click);
    }
    EXPECT_TRUE(sound->isPlaying(music)) << "the music loops until stopped, heard or not";
    sound->stop(music);
    EXPECT_FALSE(sound->isPlaying(music));
    EXPECT_TRUE(sound->isPlaying(other_loop)) << "stopping one loop left another";

    const SoundChannel again = sound->play("bgSound", kLoopForever);
    EXPECT_TRUE(sound->isPlaying(again));
    sound->stopAll();
    EXPECT_FALSE(sound->isPlaying(again));
    EXPECT_FALSE(sound->isPlaying(other_loop));
    EXPECT_EQ(log.captured().size(), logged) << "silence was logged again: " << log.captured().back();
}

TEST_F(SdlMixerSoundTest, ClosingReleasesTheAudioSoThatItCanBeOpenedAgain) {
    // Resetting the temporary closes the first service at once, before the second is opened.
    open().reset();
    auto sound = open();
    EXPECT_TRUE(sound->isPlaying(sound->play("object", kLoopForever)));
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), SDL_INIT_AUDIO);
    sound.reset();
    // SDL counts how often a subsystem is initialised, so an open that was not matched by a close,
    // even the first one above, would keep this from being 0.
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u) << "the audio subsystem should be shut when the service goes";
}

}  // namespace
}  // namespace et
