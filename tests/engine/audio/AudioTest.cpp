/*
 * Plays sounds defined in inline text and checks which are reported as playing and, where there is
 * a mix, what it holds. The fixture's Step runs one game frame and then pulls that frame's samples
 * from the loopback, so game and audio advance together; the left side collects in heard, which
 * Listen and PitchOf build on. With no device heard stays empty, so tests that measure it run as
 * AudioMixTest. The last test opens the speaker output and compares it with a loopback mix.
 */
#include <cstdlib>
#include <fstream>
#include <thread>

#include "bake/sound/Signal.h"
#include "engine/GameLoop.h"
#include "support/EngineTest.h"

namespace {

using testing::ElementsAre;

/// Runs with no device, and again listening to the mix: what is playing must be the same either way.
class AudioTest : public EngineTest, public testing::WithParamInterface<bool> {
protected:
    AudioTest() {
        // Hum and Tune are pitched so that their 0.25 s holds 52.5 and 82.5 cycles; a loop simply
        // repeated would break off in mid-cycle at the seam.
        Define(R"(
sound Beep: {maxVoices: 2, layers: [{wave: sine, pitch: 500, length: 0.3, shape: [1]}]}
sound Scale: {series: [0, 12, 24], maxVoices: 1, layers: [{use: Beep}]}
sound Assorted: {variations: 3, vary: 12, maxVoices: 1, layers: [{use: Beep}]}
sound Tick: {minInterval: 0.49, layers: [{use: Beep}]}
sound Hum: {loop: 0.25, layers: [{wave: sine, pitch: 210}]}
sound Tune: {category: Music, loop: 0.25, stops: [Hum, Tune], layers: [{wave: sine, pitch: 330}]}
sound Jingle: {category: Music, layers: [{use: Beep}]}
)");
        if (GetParam()) {
            EXPECT_TRUE(Audio::Open(Audio::Output::Loopback));
        }
        Audio::played.Subscribe(this, [this](std::string_view) { ++plays; });
    }
    ~AudioTest() override {
        // Audio outlives the fixture and the handler holds the fixture's address, so the
        // subscription has to end here.
        Audio::played.Unsubscribe(this);
        Audio::Close();
    }

    void Step(int frames = 1) override {
        for (int i = 0; i < frames; ++i) {
            GameLoop::Frame();
            Signal stereo(GetParam() ? 2 * SampleCount(GameLoop::frameSeconds) : 0);
            if (GetParam()) {
                Audio::Mix(stereo);
            }
            for (size_t left = 0; left < stereo.size(); left += 2) {
                heard.push_back(stereo[left]);
            }
        }
    }

    /// A tenth of a second of the mix, once any fade is over.
    const Signal& Listen() {
        Pass(0.15f);
        heard.clear();
        Pass(0.1f);
        return heard;
    }

    /// To the nearest hundred hertz.
    int PitchOf(std::string_view event) {
        Audio::Play(event);
        Listen();
        // Each rise through zero is one cycle, and a tenth of a second holds a tenth of the hertz.
        // Adding 3 before the whole division forgives a few crossings missed at the ends: 47 to 56
        // crossings give 500.
        int cycles = 0;
        for (size_t i = 1; i < heard.size(); ++i) {
            cycles += heard[i - 1] < 0 && heard[i] >= 0;
        }
        return (cycles + 3) / 10 * 100;
    }

    Signal heard;
    int plays = 0;
};

using AudioMixTest = AudioTest;
INSTANTIATE_TEST_SUITE_P(WithAndWithoutDevice, AudioTest, testing::Bool());
INSTANTIATE_TEST_SUITE_P(Loopback, AudioMixTest, testing::Values(true));

TEST_P(AudioTest, ASoundEndsInRealTimeAndALoopWhenItIsStopped) {
    Time::SetScale(0);
    for (const char* event : {"Beep", "Hum", "Hum", "", "NoSuchSound"}) {
        Audio::Play(event);
    }
    // Beep and Hum count once each: a loop already running is not started again, and the empty and
    // unknown names play nothing.
    EXPECT_EQ(plays, 2);
    Pass(0.2f);
    EXPECT_TRUE(Audio::IsPlaying("Beep"));
    Pass(0.2f);
    EXPECT_FALSE(Audio::IsPlaying("Beep"));
    EXPECT_TRUE(Audio::IsPlaying("Hum"));
    Audio::Play("Tune");
    Audio::Play("Tune");
    // Tune lists itself among what it stops, yet a second request does not restart it: 3, not 4.
    EXPECT_EQ(plays, 3);
    EXPECT_FALSE(Audio::IsPlaying("Hum"));
    Audio::Stop("Tune");
    EXPECT_FALSE(Audio::IsPlaying("Tune"));
}

TEST_P(AudioTest, RequestsInsideTheMinimumIntervalAreDropped) {
    // A frame is a sixtieth, so 0.49 s is over after 30 frames and the requests of frames 0, 30
    // and 60 get through.
    for (int frame = 0; frame < 80; ++frame) {
        Audio::Play("Tick");
        Step();
    }
    EXPECT_EQ(plays, 3);
}

TEST_P(AudioTest, ACategoryPausesAndStopsByItself) {
    EXPECT_THAT(Audio::Categories(), ElementsAre("Music", "SFX"));
    Audio::Play("Jingle");
    Audio::Play("Beep");
    Audio::PauseCategory("Music");
    // Longer than both 0.3 s sounds: Beep ends, while Jingle is held where it was.
    Pass(0.5f);
    EXPECT_TRUE(Audio::IsPlaying("Jingle"));
    EXPECT_FALSE(Audio::IsPlaying("Beep"));
    Audio::ResumeCategory("Music");
    Pass(0.5f);
    EXPECT_FALSE(Audio::IsPlaying("Jingle"));

    // Tune goes first because starting it would stop Hum.
    Audio::Play("Tune");
    Audio::Play("Hum");
    Audio::StopCategory("Music");
    EXPECT_FALSE(Audio::IsPlaying("Tune"));
    EXPECT_TRUE(Audio::IsPlaying("Hum"));
}

TEST_P(AudioTest, AnAttachedLoopEndsWithItsObject) {
    const Ref<Object> first = Make("{name: First}"), second = Make("{name: Second}"), third = Make("{name: Third}");
    for (const Ref<Object> holder : {first, second, third}) {
        Audio::Play("Hum", holder);
    }
    // Each holder has its own Hum, and the sound counts as playing until the last of them is
    // stopped, destroyed or inactive.
    Audio::Stop("Hum", first);
    second->Destroy();
    Step();
    EXPECT_TRUE(Audio::IsPlaying("Hum"));
    third->SetActive(false);
    Step();
    EXPECT_FALSE(Audio::IsPlaying("Hum"));
}

TEST_P(AudioMixTest, ASeriesClimbsAndRandomOrderNeverRepeats) {
    // Twelve semitones double the pitch, and once the series is through it stays on its last step.
    for (const int expected : {500, 1000, 2000, 2000}) {
        EXPECT_EQ(PitchOf("Scale"), expected);
    }
    Audio::RestartSeries("Scale");
    EXPECT_EQ(PitchOf("Scale"), 500);
    for (int i = 0, last = 0; i < 12; ++i) {
        const int pitch = PitchOf("Assorted");
        // The exchange hands back the previous pitch to compare with and stores this one; the
        // initial 0 matches no audible sound.
        EXPECT_NE(pitch, std::exchange(last, pitch));
    }
}

TEST_P(AudioMixTest, VolumesMultiplyAndAPauseIsSilent) {
    Audio::Play("Tune");
    const float full = Peak(Listen());
    ASSERT_GT(full, 0.05f);
    Audio::SetCategoryVolume("SFX", 0);
    Audio::SetCategoryVolume("Music", 0.5f);
    Audio::SetGlobalVolume(0.5f);
    EXPECT_NEAR(Peak(Listen()) / full, 0.25f, 0.02f);
    Audio::PauseCategory("Music");
    EXPECT_EQ(Peak(Listen()), 0);
    Audio::SetGlobalVolume(1);
    Audio::ResumeCategory("Music");
    EXPECT_NEAR(Peak(Listen()) / full, 0.5f, 0.02f);
}

TEST_P(AudioMixTest, AMixLevelLiftsEverythingWhileItRunsAndGlidesBack) {
    Audio::Play("Tune");
    const float usual = Peak(Listen());
    // 6 dB is a factor of about 1.995, hence the 2 below.
    const Ref<Object> lift = Make("{MixLevel: {decibels: 6}}");
    Pass(1.5f);
    EXPECT_NEAR(Peak(Listen()) / usual, 2, 0.05f);
    lift->SetActive(false);
    Step();
    heard.clear();
    Pass(1.5f);
    // Back within a second and a half, and never in a step: no sample moves much further than the lifted wave does.
    const float steepest = 2 * usual * 2 * pi * 330 / samplesPerSecond;
    for (size_t i = 1; i < heard.size(); ++i) {
        ASSERT_LT(std::abs(heard[i] - heard[i - 1]), 1.1f * steepest) << "at sample " << i;
    }
    EXPECT_NEAR(Peak(Listen()) / usual, 1, 0.03f);
}

TEST_P(AudioMixTest, TheOldestVoiceGivesWay) {
    Audio::Play("Beep");
    const float one = Peak(Listen());
    Pass(0.2f);
    // Five start in one frame but two voices may sound, and being in step their peaks add up to
    // twice one.
    for (int i = 0; i < 5; ++i) {
        Audio::Play("Beep");
    }
    EXPECT_NEAR(Peak(Listen()) / one, 2, 0.1f);
}

TEST_P(AudioMixTest, NeitherALoopsSeamNorAStopClicks) {
    Audio::Play("Hum");
    Listen();
    // What Listen left in heard is kept, so it runs from 0.15 s across the seams at 0.25, 0.5 and
    // 0.75 to a stop at 0.87, in the middle of a lap.
    Pass(0.62f);
    Audio::Stop("Hum");
    Pass(0.2f);
    // No step is much steeper than the wave itself.
    const float steepest = Peak(heard) * 2 * pi * 210 / samplesPerSecond;
    for (size_t i = 1; i < heard.size(); ++i) {
        ASSERT_LT(std::abs(heard[i] - heard[i - 1]), 2 * steepest) << "at sample " << i;
    }
    EXPECT_EQ(Peak(Listen()), 0);
}

using AudioSpeakersTest = EngineTest;

/// What follows the first `seconds` of interleaved stereo, by when a sound that was started has surely begun.
Signal After(const Signal& stereo, float seconds) {
    return {stereo.begin() + std::min(stereo.size(), 2 * SampleCount(seconds)), stereo.end()};
}

TEST_F(AudioSpeakersTest, HearWhatARecordingHolds) {
    Define("sound Hum: {loop: 0.25, layers: [{wave: sine, pitch: 210}]}");
    // Speakers that write to a file.
    const std::filesystem::path file = TemporaryFolder() / "speakers.raw";
    // SDL picks its driver and file from these when audio opens, so they must be in place before
    // Open.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    const bool opened = Audio::Open(Audio::Output::Speakers);
    // Taken back before the assertion can return, so that later openings use the usual driver.
    unsetenv("SDL_AUDIODRIVER");
    ASSERT_TRUE(opened);
    Audio::Play("Hum");
    // The device runs in real time: 16 ticks of 50 ms give about 0.8 s, the length mixed below.
    for (int tick = 0; tick < 16; ++tick) {
        Audio::Update();
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    Audio::Close();
    Signal speakers(std::filesystem::file_size(file) / sizeof(float));
    std::ifstream(file, std::ios::binary)
        .read(reinterpret_cast<char*>(speakers.data()), std::streamsize(speakers.size() * sizeof(float)));

    ASSERT_TRUE(Audio::Open(Audio::Output::Loopback));
    Audio::Play("Hum");
    Signal recording(2 * SampleCount(0.8f));
    Audio::Mix(recording);
    Audio::Close();

    const float recorded = Peak(After(recording, 0.4f));
    ASSERT_GT(recorded, 0.05f);
    EXPECT_NEAR(Peak(After(speakers, 0.4f)) / recorded, 1, 0.02f);
}

}  // namespace
