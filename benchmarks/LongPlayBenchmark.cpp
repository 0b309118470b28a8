#include <CLI/CLI.hpp>
#include <algorithm>
#include <cmath>

#include "MenuPlayer.h"
#include "engine/Engine.h"
#include "engine/WorldShift.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "foundation/core/Global.h"
#include "playtest/Statistics.h"
#include "runner/character/Character.h"
#include "runner/run/GameLogic.h"

// Hours of play, for what only shows after a long time:
//   long_play_benchmark hours [--hours 2] [--render]   runs, deaths, revivals, the hub's screens and changes of area
//       until the simulated clock passes the hours; memory and objects on the hub at the tenth minute and at the end
//   long_play_benchmark run [--minutes 30] [--area 1]  one run kept going by revivals; how steady the runner and the
//       camera are, and whether the ground still holds, in its first minute and its last
// Each exits with 1 when the figures are out of budget.

namespace {

float Minutes() {
    return Time::RealNow() / 60;
}

/// What the hub holds at one moment.
struct HubSample {
    float minute = 0;
    int sceneChanges = 0;
    double residentMegabytes = 0;
    int objects = 0;
};

class LongPlayer : MenuPlayer {
public:
    explicit LongPlayer(Playtest::Options options) : MenuPlayer(std::move(options)) {
        Scenes::loaded.Subscribe(this, [this](const std::string&) { ++sceneChanges; });
        worldShifted.Subscribe(&shiftedZ, [this](Vec3 offset) { shiftedZ += offset.z; });
    }
    ~LongPlayer() {
        Scenes::loaded.Unsubscribe(this);
        worldShifted.Unsubscribe(&shiftedZ);
    }

    /// Answers whether memory and objects stayed within the budget of the tenth minute's. Prints what the hub holds
    /// every ten minutes, to tell growth that goes on from growth that levels off.
    bool PlayHours(float hours) {
        constexpr float sampleMinutes = 10, allowedGrowth = 1.05f;
        Do("store LevelReached 4\ninclude hub.inc");
        std::vector<HubSample> samples;
        for (int round = 0; Minutes() < hours * 60; ++round) {
            PlayRound(round);
            if (Minutes() >= sampleMinutes * static_cast<float>(samples.size() + 1)) {
                samples.push_back(SampleHub());
                Print(samples.back());
            }
        }
        if (samples.empty()) {
            fmt::print("played only {:.1f} minutes\n", Minutes());
            return false;
        }
        const HubSample& early = samples.front();
        if (samples.back().minute < hours * 60) {
            samples.push_back(SampleHub());
            Print(samples.back());
        }
        const HubSample& late = samples.back();
        const double memoryRatio = late.residentMegabytes / early.residentMegabytes;
        const double objectRatio = static_cast<double>(late.objects) / early.objects;
        fmt::print(
            "end / tenth minute: memory {:.3f}, objects {:.3f}; {} runs, {} revivals; at most {:.1f} MB resident\n",
            memoryRatio, objectRatio, runs, revivals, Statistics::PeakResidentMegabytes());
        return memoryRatio <= allowedGrowth && objectRatio <= allowedGrowth;
    }

    /// Answers whether the last minute was as steady as the first, with the runner still on the ground.
    bool PlayOneRun(float minutes, int area) {
        constexpr float watchSeconds = 20;
        Do(fmt::format("store LevelReached 4\nstore CurrentLevel {}\ninclude run.inc", area));
        Do("autopilot on");
        const float start = Time::RealNow();
        KeepRunningUntil(start + 60);
        const Steadiness first = Watch(watchSeconds);
        KeepRunningUntil(start + minutes * 60 - watchSeconds);
        const Steadiness last = Watch(watchSeconds);
        fmt::print("jitter: the runner in the world (units), the runner and the ground ahead on the screen (pixels)\n");
        fmt::print("{:>7} {:>7} {:>10} {:>10} {:>10} {:>8}  {}\n", "minute", "z", "runner", "on screen", "ground",
                   "held", "ending in");
        for (const Steadiness& seen : {first, last}) {
            fmt::print("{:7.1f} {:7.0f} {:10.2e} {:10.3f} {:10.3f} {:7.1f}%  {}\n", seen.minute, seen.distance,
                       seen.runnerJitter, seen.runnerOnScreen, seen.groundOnScreen, 100 * seen.groundShare, seen.kit);
        }
        fmt::print("{} revivals\n", revivals);
        // What counts is what the player sees, the camera following the runner. Twice the first minute's jitter is
        // allowed, or a tenth of a pixel, which no one can see.
        const auto steady = [](float early, float late) { return late <= std::max(2 * early, 0.1f); };
        return steady(first.runnerOnScreen, last.runnerOnScreen) && steady(first.groundOnScreen, last.groundOnScreen) &&
               last.groundShare >= first.groundShare;
    }

private:
    /// In a run. Jitter is how far a frame's position strays from the smooth path through its neighbours, in the
    /// median frame: of the runner in the world, and on the screen that of the runner and that of the ground ahead,
    /// which shows the camera's.
    struct Steadiness {
        float minute = 0;
        float distance = 0;        ///< Along z, as if the world had never moved back.
        float runnerJitter = 0;    ///< World units.
        float runnerOnScreen = 0;  ///< Pixels.
        float groundOnScreen = 0;  ///< Pixels.
        float groundShare = 0;     ///< Of the frames on solid ground, those with ground found right under the feet.
        std::string kit;           ///< Where the watch ended.
    };

    void PlayRound(int round) {
        const int area = round % 4;
        if (round > 0 && area == 0) {
            Do("press UIMenuScreen.TransitionLeftButton\nwait 1\npress UIMenuScreen.TransitionLeftButton\nwait 1\n"
               "press UIMenuScreen.TransitionLeftButton\nwait 3");
        } else if (area > 0) {
            Do("press UIMenuScreen.TransitionRightButton\nwait 3");
        }
        Do("press UIMenuScreen.StartLevel 0");
        GetTo("panel.HUD");
        Do("autopilot on");
        const bool givingUp = round % 5 == 4;
        if (givingUp) {
            game.StepUntil([this] { return Sees("panel.Continue"); }, 20);
        }
        if (givingUp && !Sees("panel.Continue")) {
            Do("press PauseButton.Pause\npress ReturnToMenuNotifier.TriggerEOR");
        } else {
            Die();
            if (round % 3 == 1) {
                Revive();
                Die();
            }
            Do("press ContinuePanel.DontContinue");
        }
        Do("autopilot off");
        GetTo("active.EOR/Exit");
        ++runs;
        ReturnToHub();
        VisitHubScreen(round);
    }

    void Die() {
        constexpr float longestRun = 120;
        if (!game.StepUntil([this] { return Sees("panel.Continue"); }, longestRun)) {
            // Left alone, the runner soon crashes, so that each round ends in a while.
            Do("autopilot off\nuntil panel.Continue == 1 within 300\nautopilot on");
        }
    }

    void Revive() {
        Do("wait 1\npress ContinuePanel.Continue false\ntap Video/Window/Success\nuntil runner.state == Running within "
           "5");
        ++revivals;
    }

    void VisitHubScreen(int round) {
        switch (round % 4) {
            case 0:
                Do("press UIMenuScreen.OpenMapScreen");
                GetTo("panel.Upgrade");
                break;
            case 1:
                Do("tap StoreButton");
                GetTo("panel.Store");
                break;
            case 2:
                Do("tap CharactersButton");
                GetTo("panel.Characters");
                break;
            default:
                Do("press UIMenuScreen.OpenChestScreen");
                GetTo("panel.Chests");
                break;
        }
        Do("wait 2");
        ReturnToHub();
    }

    static void Print(const HubSample& sample) {
        fmt::print("minute {:5.1f}: {:3} scene changes, {:6.1f} MB resident (at most {:.1f} so far), {} objects\n",
                   sample.minute, sample.sceneChanges, sample.residentMegabytes, Statistics::PeakResidentMegabytes(),
                   sample.objects);
        std::fflush(stdout);
    }

    HubSample SampleHub() {
        GetTo("panel.MainMenu");
        // The driver keeps every frame's time since the last mark, 1.7 MB in two hours, which is not the game's.
        Do("mark\nwait 2");
        return {Minutes(), sceneChanges, Statistics::ResidentMegabytes(), Statistics::ObjectCount()};
    }

    void StepKeepingAlive() {
        game.Step();
        if (Sees("panel.Continue")) {
            Revive();
        }
    }

    void KeepRunningUntil(float time) {
        while (Time::RealNow() < time) {
            StepKeepingAlive();
        }
    }

    Steadiness Watch(float seconds) {
        constexpr int framesOnOnePoint = 30;
        constexpr float pointAhead = 12;
        std::vector<Vec3> runner, runnerShown, groundShown;
        std::vector<float> runnerStrays, runnerShownStrays, groundShownStrays;
        Vec3 groundPoint;
        // When the world comes back towards the origin, so does what was seen of it; the screen does not move.
        worldShifted.Subscribe(this, [&](Vec3 offset) {
            for (Vec3& position : runner) {
                position += offset;
            }
            groundPoint += offset;
        });
        int grounded = 0, heldUp = 0;
        const float end = Time::RealNow() + seconds;
        while (Time::RealNow() < end) {
            StepKeepingAlive();
            const Character& player = *Character::playerInstance;
            if (player.currentState != CharacterState::Running) {
                runner.clear(), runnerShown.clear(), groundShown.clear();  // Only unbroken stretches count.
                continue;
            }
            if (groundShown.size() == framesOnOnePoint || groundShown.empty()) {
                groundShown.clear();
                groundPoint = player.groundPos + Vec3(0, 0, pointAhead);
            }
            const Camera& camera = *Camera::Main();
            runner.push_back(player.artContainer->Position());
            runnerShown.push_back(camera.WorldToScreen(runner.back()) * Vec3(1, 1, 0));
            groundShown.push_back(camera.WorldToScreen(groundPoint) * Vec3(1, 1, 0));
            AddStray(runner, runnerStrays);
            AddStray(runnerShown, runnerShownStrays);
            AddStray(groundShown, groundShownStrays);
            if (player.isOnGround && OnSolidGround()) {
                constexpr float above = 2, tolerance = 0.25f;
                ++grounded;
                const auto hit = Physics::Raycast(player.groundPos + Vec3(0, above, 0), Axis::down, above + tolerance,
                                                  Global::groundLayerMask, Triggers::Ignore);
                heldUp += hit && std::abs(hit->point.y - player.groundPos.y) <= tolerance ? 1 : 0;
            }
        }
        worldShifted.Unsubscribe(this);
        return {Minutes(),
                Character::playerInstance->groundPos.z - shiftedZ,
                Median(runnerStrays),
                Median(runnerShownStrays),
                Median(groundShownStrays),
                grounded ? static_cast<float>(heldUp) / grounded : 0.0f,
                game.Read("runner.kit").ToString()};
    }

    /// Not climbing a cliff face or riding the rapids.
    static bool OnSolidGround() {
        const MinigameType mode = GameLogic::instance->currentGameMode;
        return mode != MinigameType::CliffCimb && mode != MinigameType::DownhillRafting;
    }

    /// The third difference of the last four positions, which is near zero on any smooth path, jumps and lane
    /// changes included, and so is mostly rounding.
    static void AddStray(const std::vector<Vec3>& path, std::vector<float>& strays) {
        const size_t n = path.size();
        if (n >= 4) {
            strays.push_back(glm::length(path[n - 1] - 3.0f * path[n - 2] + 3.0f * path[n - 3] - path[n - 4]));
        }
    }

    static float Median(std::vector<float> values) {
        if (values.empty()) {
            return 0;
        }
        std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
        return values[values.size() / 2];
    }

    int sceneChanges = 0;
    int runs = 0;
    int revivals = 0;
    float shiftedZ = 0;  ///< How far the world has been moved back towards the origin.
};

}  // namespace

int main(int count, char** arguments) try {
    CLI::App app("Plays for hours, for what only shows after a long time");
    app.require_subcommand(1);
    app.fallthrough();  // The seed may follow the form.
    Playtest::Options options;
    float hours = 2, minutes = 30;
    int area = 1;
    CLI::App* hoursForm = app.add_subcommand("hours", "Memory and objects over hours of runs and menus");
    hoursForm->add_option("--hours", hours, "Simulated hours");
    hoursForm->add_flag("--render", options.render, "Draw every frame");
    CLI::App* runForm = app.add_subcommand("run", "Steadiness over one long run");
    runForm->add_option("--minutes", minutes, "Simulated minutes");
    runForm->add_option("--area", area, "The area, 1 to 4");
    app.add_option("--seed", options.seed, "The random seed");
    CLI11_PARSE(app, count, arguments);

    LongPlayer player(options);
    const bool inBudget = hoursForm->parsed() ? player.PlayHours(hours) : player.PlayOneRun(minutes, area);
    return inBudget ? 0 : 1;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
