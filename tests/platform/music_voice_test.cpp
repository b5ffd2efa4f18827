// The music voice between the game thread and the audio thread: which play
// holds it, and what happens when the game starts or stops the music while
// the audio thread is making a block. Frames of the test source say where
// they are, so every slip shows.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <future>
#include <vector>

#include "platform/desktop/music_voice.h"
#include "platform/sound.h"

namespace et {
namespace {

// 100 frames whose samples are their frame numbers; it can run a step of the
// test from inside render(), as if the game acted while a block was made.
class CountingFrames : public FrameSource {
public:
    std::size_t frames() const override { return 100; }
    void render(std::size_t first_frame, std::span<std::int16_t> out) const override {
        for (std::size_t i = 0; i < out.size(); ++i) out[i] = static_cast<std::int16_t>((first_frame + i) % 100);
        if (during_render) std::exchange(during_render, nullptr)();
    }
    mutable std::function<void()> during_render;
};

struct MusicVoiceTest : ::testing::Test {
    MusicVoiceTest() {
        auto s = std::make_unique<CountingFrames>();
        source = s.get();
        voice = std::make_unique<MusicVoice>(std::move(s));
    }
    // The left side of `frames` frames; both sides must agree.
    std::vector<int> fill(std::size_t frames) {
        std::vector<std::int16_t> out(2 * frames, std::int16_t{-1});
        voice->fill(out.data(), frames);
        std::vector<int> left;
        for (std::size_t i = 0; i < frames; ++i) {
            EXPECT_EQ(out[2 * i], out[2 * i + 1]) << "frame " << i;
            left.push_back(out[2 * i]);
        }
        return left;
    }
    CountingFrames* source;
    std::unique_ptr<MusicVoice> voice;
};

TEST_F(MusicVoiceTest, OnlyThePlayThatHoldsTheVoiceStopsIt) {
    EXPECT_EQ(fill(2), (std::vector<int>{0, 0})) << "silent before any play";
    voice->play(1, 10, kLoopForever);
    EXPECT_EQ(fill(3), (std::vector<int>{10, 11, 12}));
    voice->play(2, 50, kLoopForever);
    EXPECT_FALSE(voice->isPlaying(1)) << "a new play takes the voice over";
    EXPECT_FALSE(voice->stop(1)) << "a stale play stopped the music";
    EXPECT_FALSE(voice->stop(0));
    EXPECT_TRUE(voice->isPlaying(2));
    EXPECT_EQ(fill(2), (std::vector<int>{50, 51}));
    EXPECT_TRUE(voice->stop(2));
    EXPECT_FALSE(voice->isPlaying(2));
    EXPECT_EQ(fill(2), (std::vector<int>{0, 0}));

    voice->play(3, 0, kLoopForever);
    voice->stopAll();
    EXPECT_FALSE(voice->isPlaying(3));
    EXPECT_FALSE(voice->isPlaying(0));
}

TEST_F(MusicVoiceTest, APlayThatEndsByItselfReadsAsOver) {
    voice->play(7, 98, 2);
    EXPECT_EQ(fill(5), (std::vector<int>{98, 99, 98, 99, 0}));
    EXPECT_FALSE(voice->isPlaying(7));
}

// The game acts while the audio thread is making a block: the game does not
// wait for the synthesis (the lock is not held meanwhile), and what it did
// wins over the cursor that block advanced.
TEST_F(MusicVoiceTest, AStartOrStopDuringABlockIsNotKeptWaitingAndWins) {
    struct Row {
        const char* what;
        std::function<void(MusicVoice&)> act;
        std::vector<int> next_block;
        bool first_playing, second_playing;
    };
    const Row rows[] = {
        {"a new play", [](MusicVoice& v) { v.play(2, 70, kLoopForever); }, {70, 71, 72}, false, true},
        {"a stop", [](MusicVoice& v) { v.stop(1); }, {0, 0, 0}, false, false},
        {"a stop of everything", [](MusicVoice& v) { v.stopAll(); }, {0, 0, 0}, false, false},
        {"only a question", [](MusicVoice& v) { v.isPlaying(1); }, {14, 15, 16}, true, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        voice->play(1, 10, kLoopForever);
        std::future<void> game;
        source->during_render = [&] { game = std::async(std::launch::async, [&] { r.act(*voice); }); 
                                      EXPECT_EQ(game.wait_for(std::chrono::seconds(10)), std::future_status::ready)
                                          << "the game thread waited for the audio thread's synthesis"; };
        EXPECT_EQ(fill(4), (std::vector<int>{10, 11, 12, 13})) << "the block under way is played out";
        game.wait();
        EXPECT_EQ(fill(3), r.next_block);
        EXPECT_EQ(voice->isPlaying(1), r.first_playing);
        EXPECT_EQ(voice->isPlaying(2), r.second_playing);
        voice->stopAll();
    }
}

}  // namespace
}  // namespace et
