/*
 * Guards the shipped sounds from two sides. The first tests open the shipped content and compare
 * it with the names found in the source text, or decode the loops and measure their seams sample
 * by sample. The mix tests play scripted stretches of the game into a wave file and measure the
 * recording, one signal per channel. In those the output file is chosen before the first script
 * runs and is read back after the script has quit.
 */
#include <regex>

#include "bake/Files.h"
#include "bake/sound/Signal.h"
#include "engine/audio/SoundEvent.h"
#include "engine/core/Strings.h"
#include "foundation/boot/LoadManager.h"
#include "foundation/core/Global.h"
#include "support/GameTest.h"

namespace {

/// From `from` seconds to `to`, or to the end.
Take Stretch(const Take& take, double from, double to = 1e9) {
    Take stretch;
    // The end is clamped to the channel, which is how the huge default comes to mean "to the end".
    // The start is not clamped, so `from` must lie within the recording.
    for (const Signal& channel : take) {
        const auto end = channel.begin() + static_cast<ptrdiff_t>(std::min(SampleCount(to), channel.size()));
        stretch.emplace_back(channel.begin() + static_cast<ptrdiff_t>(SampleCount(from)), end);
    }
    return stretch;
}

using ShippedSoundTest = EngineTest;

TEST_F(ShippedSoundTest, EveryNameInTheCodeIsAnEvent) {
    OpenShippedContent();
    // Whatever is passed to the player, and whatever is kept in a constant and named as the events are.
    const std::regex literal(R"re((?:Audio::(?:Play|Stop|IsPlaying)|PlayUnlessPlaying)\("(\w+)")re"
                             R"re(|"((?:SFX|UI|Amb|Music|Pickup|Powerup|Anim|Bike)_\w+)")re");
    const std::vector<std::string> categories = Audio::Categories();
    int found = 0;
    for (const std::filesystem::path& file : FilesAt(ProjectFolder() / "src")) {
        for (const std::string& line : Split(ReadFile(file), "\n")) {
            // A line without a quote cannot match, so it skips the slow regex. A line holding
            // `.Method(` is passed over whole, and no name on it is checked.
            if (line.find('"') == std::string::npos || line.starts_with('#') ||
                line.find(".Method(") != std::string::npos) {
                continue;
            }
            for (std::sregex_iterator match(line.begin(), line.end(), literal), end; match != end; ++match, ++found) {
                // One alternative of the pattern matches at a time and the other group is then
                // empty, so joining both gives the name either way: a call to Audio::Play fills
                // group 1, a bare "SFX_..." literal fills group 2.
                const std::string name = match->str(1) + match->str(2);
                EXPECT_TRUE(Resources::Load<SoundEvent>(name) || Contains(categories, name)) << name << " in " << file;
            }
        }
    }
    // Without a floor, a pattern or folder that no longer matched would let the test pass with
    // nothing checked.
    EXPECT_GT(found, 100);
    EXPECT_FALSE(Resources::Load<SoundEvent>("Powerup_Tickdown")->loop) << "a broken shield never stops it";
}

TEST_F(ShippedSoundTest, NoLoopHasAGapOrAJumpAtItsSeam) {
    OpenShippedContent();
    const std::string path = TemporaryFolder() / "loop.ogg";
    for (const std::string& name : Resources::Main()->NamesOfType("SoundEvent")) {
        const Ref<SoundEvent> event = Resources::Load<SoundEvent>(name);
        if (!event->loop) {
            continue;
        }
        // Only the first variation of a looping event is measured.
        const Value::Bytes& bytes = event->variations[0].data.Data();
        WriteFile(path, std::string(bytes.begin(), bytes.end()));
        // A stereo loop can jump on one side only.
        for (const Signal& loop : ReadRecording(path)) {
            // The decoded length must agree with the stated one to the sample, since padding added
            // by the encoding would be heard as a gap each time round.
            ASSERT_EQ(loop.size(), SampleCount(event->variations[0].seconds)) << name;

            const auto reach = static_cast<ptrdiff_t>(SampleCount(0.01));
            const Signal before(loop.end() - reach, loop.end()), after(loop.begin(), loop.begin() + reach);
            // The steepest step between neighbouring samples within 10 ms of either side of the
            // seam sets the scale. If that is 0.02, the step across the seam must stay under 0.03.
            // The comparison is strict, so two perfectly flat sides fail even when they meet.
            float steepest = 0;
            for (ptrdiff_t i = 1; i < reach; ++i) {
                steepest = std::max({steepest, std::abs(before[i] - before[i - 1]), std::abs(after[i] - after[i - 1])});
            }
            EXPECT_LT(std::abs(after.front() - before.back()), 1.5f * steepest) << name;
            // Music and ambience should sound without a break, so neither side of the seam may
            // sink to 2% of the loop's own peak; a fade-out at the end would pass the step check
            // above and fail here.
            if (event->category == "Music" || event->category == "SFX_Amb") {
                EXPECT_GT(std::min(Peak(before), Peak(after)), 0.02f * Peak(loop)) << name;
            }
        }
    }
}

/// Records a walk through the menus and the start of a run.
class MixTest : public GameTest {
protected:
    Take Record(bool music, bool sound) {
        options.audioFile = TemporaryFolder() / "mix.wav";
        // A switch is stored as 1 for on and -1 for off, not as 0.
        Play(fmt::format("store MusicOn {}\n store SoundOn {}", music ? 1 : -1, sound ? 1 : -1));
        // The expectations on coins and footsteps prove that effects were set off during the run,
        // so a quiet recording cannot be explained by nothing having happened.
        Play(R"(include hub.inc
                tap SettingsButton
                wait 0.5
                key escape
                press UIMenuScreen.StartLevel 0
                until runner.state == Running
                autopilot on
                wait 12
                expect sounds.SFX_Pickup_Coin > 0
                expect sounds.SFX_Footsteps_Generic > 0
                quit)");
        return ReadRecording(options.audioFile);
    }

    /// Between the loudest moments of the music and those of the effects. They come in the hub and as the run starts
    /// from it, where the mix comes out lifted by 5 to 7.5 dB: 3.8 in every scene and up to 3.7 more in the menus.
    const float divide = FromDecibels(-16);
};

TEST_F(MixTest, EverythingTogetherDoesNotClip) {
    // The lower bound rejects a recording that is nearly silent, which would otherwise pass as
    // free of clipping. The upper one leaves room below full scale at 1.
    EXPECT_THAT(Peak(Record(true, true)), testing::AllOf(testing::Gt(0.2f), testing::Lt(0.9f)));
}

TEST_F(MixTest, TheMusicAloneStaysLow) {
    // A quarter of the divide is the floor, so missing music fails as surely as loud music.
    EXPECT_THAT(PeakLoudness(Record(true, false)), testing::AllOf(testing::Gt(divide / 4), testing::Lt(divide)));
}

TEST_F(MixTest, TheEffectsAloneRiseAboveIt) {
    EXPECT_GT(PeakLoudness(Record(false, true)), divide);
}

TEST_F(MixTest, BothSwitchesOffIsSilence) {
    const Take mix = Record(false, false);
    // An empty recording must not pass for a silent one.
    ASSERT_FALSE(mix.front().empty());
    EXPECT_EQ(Peak(mix), 0);
}

TEST_F(MixTest, TheSettingsSwitchesSilenceWhatIsPlayingAndBringItBack) {
    options.audioFile = TemporaryFolder() / "switches.wav";
    const std::string toggleBoth = R"(tap SettingsButton
                                      press UISettings.ToggleSound
                                      press UISettings.ToggleMusic
                                      key escape)";
    Play("include hub.inc\n" + toggleBoth);
    // What was ringing is cut within a few frames.
    Play("wait 0.2");
    // Read after the 0.2 s wait, so `off - 0.2` falls at about the moment of the switch and the
    // samples from `off` onwards must be exactly zero. The game's clock serves as the offset into
    // the recording.
    const double off = Read("time").As<double>();
    // Moves through another screen while both switches are off, so that sounds asked for in that
    // time are covered too.
    Play("tap ChestsButton\n wait 1\n key escape\n wait 1");
    const double on = Read("time").As<double>();
    Play(toggleBoth + "\n wait 2\n quit");
    const Take mix = ReadRecording(options.audioFile);
    EXPECT_GT(Peak(Stretch(mix, 0, off - 0.2)), 0.05f);
    EXPECT_EQ(Peak(Stretch(mix, off, on)), 0);
    // The extra second skips the steps through the settings that switch the sound on again.
    EXPECT_GT(Peak(Stretch(mix, on + 1)), 0.05f) << "the music comes back";
}

TEST_F(GameTest, LeavingARunEndsItsLoops) {
    Play("include run.inc");
    // The loop is started by hand, so the test does not depend on the run happening to play it.
    Audio::Play("Bike_Engine_Loop_Lp");
    LoadManager::LoadScene(Global::sceneNameMenu);
    Play("until scene == MainMenu\n expect playing.Bike_Engine_Loop_Lp == 0");
}

}  // namespace
