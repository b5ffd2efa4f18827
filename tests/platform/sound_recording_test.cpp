// The recording sound service that other tests use to check what was played.
#include <gtest/gtest.h>

#include <set>

#include "platform/sound_synth.h"
#include "platform/testing/recording_sound.h"

namespace et {
namespace {

using Kind = RecordingSound::Event::Kind;

// log is declared before sound because members are built in declaration order and sound is given
// log. Each test gets a new fixture, so the events and captured lines it counts are its own.
struct RecordingSoundTest : ::testing::Test {
    RecordingSoundTest() { log.setCapture(true); }
    Log log;
    RecordingSound sound{log};
};

TEST_F(RecordingSoundTest, KnowsTheSynthesisedClassesAndNoOthers) {
    const SoundBank bank = synthesiseSounds();
    for (const PcmSound& s : bank.effects()) EXPECT_TRUE(sound.has(s.name)) << s.name;
    EXPECT_TRUE(sound.has(bank.music().name));
    // Names match exactly, case included: "bgsound" is refused although "bgSound" is the music's
    // class.
    for (std::string_view other : {"BUTTON", "Object", "bgsound", "", "click"}) EXPECT_FALSE(sound.has(other)) << other;
}

TEST_F(RecordingSoundTest, RecordsEveryCallInOrder) {
    const SoundChannel music = sound.play("bgSound", kLoopForever, 0);
    const SoundChannel click = sound.play("Button");
    sound.stop(music);
    sound.play("numtext", 2, 40);
    sound.stopAll();

    // A Stop event carries the class its channel was playing, with loop count and start at 0. The
    // numtext handle was not kept, so its id is worked out: one above click's, which also pins
    // that the stop in between uses up no id.
    const std::vector<RecordingSound::Event> expected = {
        {Kind::Play, "bgSound", kLoopForever, 0, music},
        {Kind::Play, "Button", 1, 0, click},
        {Kind::Stop, "bgSound", 0, 0, music},
        {Kind::Play, "numtext", 2, 40, SoundChannel{click.id + 1}},
        {Kind::StopAll, "", 0, 0, {}},
    };
    // This must be an ASSERT: with too few events the loop below would index past the end.
    ASSERT_EQ(sound.events().size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(sound.events()[i], expected[i]) << "event " << i << ": class \"" << sound.events()[i].sound_class
                                                  << "\", channel " << sound.events()[i].channel.id;
}

TEST_F(RecordingSoundTest, OneShotsPlayUntilTheTestLetsThemFinishAndTheLoopPlaysOn) {
    const SoundChannel music = sound.play("bgSound", kLoopForever);
    const SoundChannel chime = sound.play("object");
    // A finite count is still a one-shot, so finishOneShots() ends this one too; only kLoopForever
    // outlasts it.
    const SoundChannel twice = sound.play("numtext", 2);
    EXPECT_TRUE(sound.isPlaying(music));
    EXPECT_TRUE(sound.isPlaying(chime));
    EXPECT_EQ(sound.playingClasses(), (std::vector<std::string>{"bgSound", "object", "numtext"}));

    sound.finishOneShots();
    EXPECT_TRUE(sound.isPlaying(music));
    EXPECT_FALSE(sound.isPlaying(chime));
    EXPECT_FALSE(sound.isPlaying(twice));
    EXPECT_EQ(sound.playingClasses(), std::vector<std::string>{"bgSound"});

    sound.stopAll();
    EXPECT_FALSE(sound.isPlaying(music));
    EXPECT_TRUE(sound.playingClasses().empty());
}

TEST_F(RecordingSoundTest, StoppingAStaleOrEmptyChannelLeavesOtherSoundsAlone) {
    const SoundChannel first = sound.play("Button");
    sound.stop(first);
    const SoundChannel second = sound.play("Button");
    // If both plays had the same id, stopping first again would rightly stop second, and the
    // checks below would prove nothing.
    ASSERT_NE(second, first);

    sound.stop(first);
    sound.stop(SoundChannel{});
    sound.stop(SoundChannel{999});
    EXPECT_TRUE(sound.isPlaying(second));
    EXPECT_FALSE(sound.isPlaying(first));
    EXPECT_FALSE(sound.isPlaying(SoundChannel{}));
}

TEST_F(RecordingSoundTest, AnUnknownClassIsLoggedRecordedAndGetsNoChannel) {
    // The misspelt class still leaves a Play event, with an empty channel, so a test that reads
    // events() sees refused plays as well.
    const SoundChannel ch = sound.play("Buton");
    EXPECT_FALSE(ch);
    EXPECT_FALSE(sound.isPlaying(ch));
    EXPECT_TRUE(sound.playingClasses().empty());
    ASSERT_EQ(sound.events().size(), 1u);
    EXPECT_EQ(sound.events()[0].sound_class, "Buton");
    EXPECT_FALSE(sound.events()[0].channel);
    ASSERT_EQ(log.captured().size(), 1u);
    EXPECT_NE(log.captured()[0].find("Buton"), std::string::npos) << log.captured()[0];
}

TEST_F(RecordingSoundTest, ChannelIdsAreNeverReused) {
    std::set<std::uint64_t> ids;
    for (int i = 0; i < 50; ++i) {
        const SoundChannel ch = sound.play(i % 2 ? "button" : "object");
        EXPECT_TRUE(ids.insert(ch.id).second) << "id " << ch.id << " handed out twice";
        // The two stops fall on different plays to mix the cases: i = 3 only stops everything, i =
        // 5 only stops its own channel, and i = 0 or 15 does both, so stop() then gets a handle
        // that is already stale.
        if (i % 3 == 0) sound.stopAll();
        if (i % 5 == 0) sound.stop(ch);
    }
}

}  // namespace
}  // namespace et
