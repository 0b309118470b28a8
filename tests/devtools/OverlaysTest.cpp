/*
 * Exercises the developer's on-screen tools: frame rate and action counters, console, screenshot
 * key, text export and build markers. Each is built from inline scene text, moved on by frames,
 * and judged by what it leaves in labels, log lines or files. Frame lengths, clock and data folder
 * are set by the tests, so the results do not depend on the machine.
 */
#include <fstream>
#include <sstream>

#include "devtools/debug/DeveloperBuild.h"
#include "devtools/overlays/BuildMarkers.h"
#include "devtools/overlays/FPSDisplay.h"
#include "devtools/overlays/GameConsole.h"
#include "devtools/overlays/Screenshot.h"
#include "devtools/overlays/TextStripper.h"
#include "engine/GameLoop.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Label.h"
#include "engine/platform/Device.h"
#include "engine/platform/Input.h"
#include "engine/render/Graphics.h"
#include "support/EngineTest.h"

using testing::ElementsAre, testing::HasSubstr;
namespace fs = std::filesystem;

namespace {

using Overlays = EngineTest;

std::string ReadFile(const fs::path& file) {
    // Binary mode keeps line ends and UTF-8 bytes as they were written. A file that cannot be
    // opened reads as empty text.
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class FrameRate : public EngineTest {
protected:
    void MakeDisplay() {
        const Ref<Object> display = Make(R"(
            FPSDisplay: {textDisplay: ./Actions, textAvgDisplay: ./Average}
            children: [{name: Actions, Label: {}}, {name: Average, Label: {}}])");
        fps = display->Get<FPSDisplay>();
        actions = display->FindChild("Actions")->Get<Label>();
        average = display->FindChild("Average")->Get<Label>();
    }

    void PassFrames(float seconds, float frameSeconds) {
        // Rounded to whole frames: 4.9 s is 294 frames at 60 a second and 147 at 30.
        for (int i = 0; i < RoundToInt(seconds / frameSeconds); ++i) {
            GameLoop::Frame(frameSeconds);
        }
    }

    Ref<FPSDisplay> fps;
    Ref<Label> actions, average;
};

TEST_F(FrameRate, ShowsTheAverageOfFiveWholeSecondsInItsColour) {
    // A sample ends at the first frame past its second, so it may hold one frame more than the rate.
    const struct {
        float frameSeconds;
        float rate;
        Color colour;
    } cases[] = {{1.0f / 60, 60, {0, 1, 0, 1}}, {1.0f / 30, 30, {1, 0, 0, 1}}};
    for (const auto& [frameSeconds, rate, colour] : cases) {
        MakeDisplay();
        // Just short of five samples, so the label must still be empty. The 0.4 s that follow
        // reach 5.3 s, enough even at 30 frames a second, where five samples that each run a frame
        // over end after about 5.17 s.
        PassFrames(4.9f, frameSeconds);
        EXPECT_EQ(average->Text(), "");
        PassFrames(0.4f, frameSeconds);
        EXPECT_THAT(average->Text(), testing::EndsWith(" avg fps"));
        // Text that is no number becomes 0 and fails the lower bound.
        const float shown = ParseFloat(average->Text().substr(0, average->Text().find(' '))).value_or(0);
        EXPECT_GE(shown, rate);
        EXPECT_LE(shown, rate + 1);
        EXPECT_EQ(average->colour, colour);
        // Removed so that the next case begins with a fresh display and empty samples.
        fps->Owner()->Destroy();
    }
}

// A press restarts the counter before the display's frame, so in that frame no time has passed since.
TEST_F(FrameRate, CountsActionsAndShowsNoRateBeforeAnyTimeHasPassed) {
    MakeDisplay();
    // Long enough for one window of ten seconds to close without any action.
    Pass(11);
    EXPECT_EQ(actions->Text(), "Last 10s: 0 Avg APM: 0");
    // Leaves the second window partly used, so the restart has something to throw away.
    Pass(3);
    fps->StartAPMCounter();
    for (int i = 0; i < 3; ++i) {
        fps->AddInput();
    }
    // A frame of no length: the three actions are counted, and the rate must come out as 0
    // although there is no time to divide by.
    GameLoop::Frame(0);
    EXPECT_EQ(actions->Text(), "Last 10s: 3 Avg APM: 0");
    fps->AddInput();
    fps->AddInput();
    Pass(10.1f);
    // The frame above closed a window with its three actions, so this one holds the two added
    // since. The average still covers all five: 5 in 10.1 s is 29.7 a minute, and 30 if the window
    // closed at ten seconds.
    EXPECT_THAT(actions->Text(), testing::MatchesRegex("Last 10s: 2 Avg APM: (29|30)"));
}

TEST_F(Overlays, TheConsoleShowsLinesUntilClearedAndAlwaysLogsThem) {
    // Defined before the first line is logged, because no console is placed in the scene and the
    // logging creates it from this template.
    Define(R"(
        template GameConsole:
          GameConsole: {buttonClear: ./Window/Clear, labelLogs: ./Window/Text}
          children: [{name: Window, children: [{name: Clear, active: false, Button: {}}, {name: Text, Label: {}}]}])");
    GameConsole::Log("Set quality level to: 1");
    GameConsole::LogFormat("{} coins", 30);
    const Ref<GameConsole> console = GameConsole::Instance();
    const Ref<Object> clear = console->Owner()->FindChild("Window/Clear");
    // Every line brings its own line break in front, hence the one at the very start.
    EXPECT_EQ(console->Owner()->FindChild("Window/Text")->Get<Label>()->Text(), "\nSet quality level to: 1\n30 coins");
    // The button began inactive and appears with the lines it can clear.
    EXPECT_TRUE(clear->Active());
    EXPECT_THAT(logLines, testing::Contains("30 coins"));

    clear->Get<Button>()->onClick.Raise();
    EXPECT_EQ(console->Owner()->FindChild("Window/Text")->Get<Label>()->Text(), "");
    EXPECT_FALSE(clear->Active());
}

TEST_F(Overlays, AConsoleWithoutLogsRemovesItsWindowButStillLogs) {
    Define(R"(
        template GameConsole:
          GameConsole: {buttonClear: ./Window/Clear, labelLogs: ./Window/Text, enableLogs: false}
          children: [{name: Window, children: [{name: Clear, Button: {}}, {name: Text, Label: {}}]}])");
    GameConsole::Log("Hidden");
    // The window is gone after a frame, while the console itself remains to take further lines.
    Step();
    EXPECT_EQ(GameConsole::Instance()->Owner()->ChildCount(), 0);
    EXPECT_THAT(logLines, testing::Contains("Hidden"));
}

TEST_F(Overlays, TheScreenshotKeySavesOnceForEachShiftKeyHeld) {
    DeveloperBuild::keepsDeveloperTools = true;
    Device::facts.dataFolder = TemporaryFolder();
    // A fixed clock makes the file name predictable: 3 February 2031, 04:05:06 becomes
    // 20310203_040506.
    Device::facts.clock = [] { return DateTime(2031, 2, 3, 4, 5, 6); };
    EXPECT_TRUE(Make<Screenshot>("{Screenshot: {}}")->Enabled());
    const struct {
        std::vector<Key> held;
        // The case without a shift key must come first. All captures share one file name, so once
        // a file has been saved its absence can no longer be checked; the number of captures is
        // taken from the log instead.
        int captures;
    } cases[] = {{{}, 0}, {{Key::RightShift}, 1}, {{Key::LeftShift, Key::RightShift}, 2}};
    for (const auto& [held, captures] : cases) {
        logLines.clear();
        for (const Key key : held) {
            Input::FeedKey(key, true);
        }
        Input::FeedKey(Key::S, true);
        // S stays down through both frames, so a capture for each frame held, rather than for the
        // press, would double the count.
        GameLoop::Frame(GameLoop::frameSeconds, Graphics::Draw);
        GameLoop::Frame(GameLoop::frameSeconds, Graphics::Draw);
        // Releases both shift keys whichever were held, so that the next case starts from none.
        for (const Key key : {Key::S, Key::LeftShift, Key::RightShift}) {
            Input::FeedKey(key, false);
        }
        const fs::path file = fs::path(Device::facts.dataFolder) / "Screenshot_20310203_040506.png";
        EXPECT_EQ(std::ranges::count(logLines, "Screenshot saving to: " + file.string()), captures);
        EXPECT_EQ(fs::exists(file), captures > 0);
    }
    DeveloperBuild::keepsDeveloperTools = false;
    EXPECT_FALSE(Make<Screenshot>("{Screenshot: {}}")->Enabled());
}

TEST_F(Overlays, TheTextExportKeepsWhatNeedsTranslatingOnceQuotedAndInUtf8) {
    const Ref<Object> screen = Make(R"(
        children:
          - repeat: ["Play", "", "12", "3.5", "10:00", "50%", "x", "  Two\nlines ", "Say \"hi\", then go", "Größe", "Play"]
            name: "Text${i}"
            Label: {text: $item})");
    std::vector<std::string> kept;
    // Collecting also rewrites the labels: Text7 loses its outer spaces and its line break, which
    // joins the two words. Empty text, numbers, times, percentages and single letters are left
    // out. Of the two labels reading "Play" the later one, Text10, is kept.
    const std::vector<Ref<Label>> labels = TextStripper::CollectTexts();
    for (const Ref<Label>& label : labels) {
        kept.push_back(label->Owner()->name);
    }
    EXPECT_THAT(kept, ElementsAre("Text7", "Text8", "Text9", "Text10"));
    EXPECT_EQ(screen->FindChild("Text7")->Get<Label>()->Text(), "Twolines");

    // The identifier includes the object's handle index, which is not known beforehand and so is
    // looked up.
    const auto id = [&](int i) { return fmt::format("Text{}_{}", i, screen->Child(i)->Handle().index); };
    // A text with a comma or quotes is put in quotes and its own quotes are doubled; the others
    // stand bare. Rows are numbered from 0.
    EXPECT_EQ(TextStripper::ToSpreadsheet(labels),
              fmt::format("TEXT_SEQ, TEXT_ID, TEXT_STRING\n0,{},Twolines\n1,{},\"Say \"\"hi\"\", then go\"\n"
                          "2,{},Größe\n3,{},Play\n",
                          id(7), id(8), id(9), id(10)));
}

TEST_F(Overlays, TheTextExportWritesItsSceneFileOrFailsWithTheReason) {
    // The label must be there before the exporter's first frame, which is when the scene's texts
    // are gathered.
    Make("{Label: {text: Größe}}");
    const fs::path folder = TemporaryFolder();
    Make("{TextStripper: {exportFolder: " + folder.string() + "}}");
    Step();
    EXPECT_THAT(ReadFile(folder / (Scenes::ActiveName() + ".csv")), HasSubstr(",Größe\n"));
    EXPECT_THAT(logLines, testing::Contains("Finished parsing texts.. total = 1"));

    // The exporter does not create a missing folder; the system's own reason ends up in the error.
    Make("{TextStripper: {exportFolder: " + (folder / "missing").string() + "}}");
    Step();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("No such file or directory")));
}

TEST_F(Overlays, BuildMarkersLeaveNothingInThePlayedScene) {
    const Ref<Object> root = Make(R"(
        ForceIncludeObjectInBuild: {thingsToForceInclude: [./Props]}
        children:
          - {name: Props}
          - {name: EditorOnly, DisableForFinal: {}}
          - {name: Guide, LaneChangeGizmo: {character: Zenna, difficulty: Hard}})");
    const Ref<Object> editorOnly = root->FindChild("EditorOnly");
    // Hidden at once, then destroyed in the first frame; a reference to a destroyed object tests
    // as false.
    EXPECT_FALSE(editorOnly->Active());
    Step();
    EXPECT_FALSE(editorOnly);
    // Here only the component goes. Its object stays and can still be found by name.
    EXPECT_FALSE(root->FindChild("Guide")->Get<LaneChangeGizmo>());
    EXPECT_THAT(logLines, testing::Contains("Force including: Props"));
}

}  // namespace
