// The mono music voice the desktop mixer's hook plays: both sides, the loop
// count, the start point of every repeat, and buffers of any size. A tiny
// source whose frames say where they are makes every slip visible.
#include <gtest/gtest.h>

#include <vector>

#include "platform/desktop/music_stream.h"
#include "platform/sound.h"
#include "platform/sound_source.h"

namespace et {
namespace {

class FourFrames : public FrameSource {
public:
    std::size_t frames() const override { return 4; }
    void render(std::size_t first_frame, std::span<std::int16_t> out) const override {
        for (std::size_t i = 0; i < out.size(); ++i)
            out[i] = static_cast<std::int16_t>(10 * ((first_frame + i) % 4 + 1));
    }
};

class NoFrames : public FrameSource {
public:
    std::size_t frames() const override { return 0; }
    void render(std::size_t, std::span<std::int16_t> out) const override {
        ADD_FAILURE() << "asked for " << out.size() << " frames of an empty source";
    }
};

const FourFrames kLoop;

// Fills `frames` in buffers of `buffer` frames and returns the left side,
// failing if the right side ever differs.
std::vector<int> play(MusicStream& stream, std::size_t frames, std::size_t buffer) {
    std::vector<std::int16_t> out(2 * frames, std::int16_t{-7});  // not silence: fill must write every frame
    for (std::size_t at = 0; at < frames; at += buffer)
        stream.fill(out.data() + 2 * at, std::min(buffer, frames - at));
    std::vector<int> left;
    for (std::size_t i = 0; i < frames; ++i) {
        EXPECT_EQ(out[2 * i], out[2 * i + 1]) << "frame " << i << ": the sides differ";
        left.push_back(out[2 * i]);
    }
    return left;
}

TEST(MusicStream, PlaysEachRepeatFromTheStartPointThenFallsSilent) {
    struct Row {
        std::size_t first_frame;
        int loops;
        std::size_t frames;
        std::vector<int> heard;
        bool playing_after;
    };
    const Row rows[] = {
        {0, 1, 6, {10, 20, 30, 40, 0, 0}, false},
        {0, 0, 5, {10, 20, 30, 40, 0}, false},  // below 1 counts as once
        {0, 2, 10, {10, 20, 30, 40, 10, 20, 30, 40, 0, 0}, false},
        {2, 3, 8, {30, 40, 30, 40, 30, 40, 0, 0}, false},
        {0, 1, 4, {10, 20, 30, 40}, false},  // ends exactly at a buffer's end
        {1, kLoopForever, 11, {20, 30, 40, 20, 30, 40, 20, 30, 40, 20, 30}, true},
        {0, kLoopForever, 9, {10, 20, 30, 40, 10, 20, 30, 40, 10}, true},
    };
    for (const Row& r : rows) {
        for (const std::size_t buffer : {std::size_t{1}, std::size_t{3}, r.frames}) {
            SCOPED_TRACE("from " + std::to_string(r.first_frame) + ", loops " + std::to_string(r.loops) +
                         ", buffers of " + std::to_string(buffer));
            MusicStream stream;
            stream.start(kLoop, r.first_frame, r.loops);
            EXPECT_TRUE(stream.playing());
            EXPECT_EQ(play(stream, r.frames, buffer), r.heard);
            EXPECT_EQ(stream.playing(), r.playing_after);
        }
    }
}

TEST(MusicStream, StopSilencesAtOnceAndAStartReplacesThePlay) {
    MusicStream stream;
    EXPECT_FALSE(stream.playing());
    EXPECT_EQ(play(stream, 3, 3), (std::vector<int>{0, 0, 0})) << "nothing started";

    stream.start(kLoop, 0, kLoopForever);
    EXPECT_EQ(play(stream, 3, 3), (std::vector<int>{10, 20, 30}));
    stream.stop();
    EXPECT_FALSE(stream.playing());
    EXPECT_EQ(play(stream, 3, 3), (std::vector<int>{0, 0, 0}));

    stream.start(kLoop, 0, kLoopForever);
    EXPECT_EQ(play(stream, 2, 2), (std::vector<int>{10, 20}));
    stream.start(kLoop, 3, 1);
    EXPECT_EQ(play(stream, 3, 3), (std::vector<int>{40, 0, 0})) << "a new start begins afresh, with its own count";
}

TEST(MusicStream, RefusesWhatItCannotPlay) {
    const NoFrames empty;
    struct Row {
        const FrameSource* sound;
        std::size_t first_frame;
    };
    for (const Row r : {Row{&empty, 0}, Row{&kLoop, 4}, Row{&kLoop, 100}}) {
        SCOPED_TRACE(std::to_string(r.sound->frames()) + " frames, from " + std::to_string(r.first_frame));
        MusicStream stream;
        stream.start(kLoop, 0, kLoopForever);
        stream.start(*r.sound, r.first_frame, kLoopForever);
        EXPECT_FALSE(stream.playing());
        EXPECT_EQ(play(stream, 2, 2), (std::vector<int>{0, 0}));
    }
}

}  // namespace
}  // namespace et
