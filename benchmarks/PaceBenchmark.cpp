/*
 * Plays the game round after round through its menus: one run, then whatever claims, chests and
 * map upgrades the state allows, until the wanted area is reached or the time limit has passed.
 * Reach drives the rounds, and each helper starts from the hub and leaves the player there again,
 * which is what lets them follow one another. Meanwhile a callback hooked into the game adds up
 * the time spent on each mission. The totals run on from the start and are never reset.
 */
#include <fmt/format.h>

#include <map>

#include "MenuPlayer.h"
#include "engine/Engine.h"
#include "frontend/map/UIEnvironmentUpgradeButton.h"
#include "frontend/map/UIMapScreen.h"
#include "progression/chests/ChestManager.h"
#include "progression/economy/Inventory.h"
#include "progression/environments/EnvironmentManager.h"
#include "progression/missions/MissionManager.h"
#include "ui/framework/SuperButton.h"

// How long the game takes a player who never pays and never watches a video: pace_benchmark [LAST AREA] [SEED].
// It looks at the game's state to decide, but acts only by taps and swipes.

namespace {

constexpr float runSeconds = 120;  ///< After this the player stops steering.
// Compared only between rounds, so a round that has begun is still played to its end.
constexpr float maxMinutes = 8 * 60;

class FrugalPlayer : MenuPlayer {
public:
    using MenuPlayer::MenuPlayer;

    // With 4 this waits for areas 2, 3 and 4 in turn. An area already reached when its turn comes
    // prints its line at once, and a last area below 2 returns true without a run.
    bool Reach(int lastArea) {
        Do("include hub.inc");
        game.bots["mission clock"] = [this] { TimeMission(); };
        for (int area = 2; area <= lastArea; ++area) {
            while (EnvironmentManager::instance->environmentReached < area) {
                if (Minutes() > maxMinutes) {
                    return false;
                }
                Run();
                ClaimAchievements();
                TendChests();
                RebuildMap();
            }
            fmt::print("area {}: {:.0f} minutes, {} runs, {} coins run for, {} chests, {} gems left\n", area, Minutes(),
                       runs, coinsRunFor, chests, Inventory::gems);
        }
        return true;
    }

    void PrintMissions() const {
        for (const auto& [mission, record] : missions) {
            fmt::print("{:<24} {:>3} completed in {:>5.0f} s\n", EnumName(mission), record.completed, record.seconds);
        }
    }

private:
    // The two numbers come from different places, the history after a run and the clock during it,
    // so a mission can show seconds with 0 completed.
    struct MissionRecord {
        int completed = 0;
        float seconds = 0;
    };

    static float Minutes() { return Time::RealNow() / 60; }

    void Run() {
        Do("press UIMenuScreen.StartLevel");
        GetTo("panel.HUD");
        Do("autopilot on");
        // Whether the offer to continue appears or the time runs out, the next step is the same:
        // without steering the run is left to end, and the offer is declined.
        game.StepUntil([this] { return Sees("panel.Continue"); }, runSeconds);
        Do("autopilot off\nuntil panel.Continue == 1 within 300\npress ContinuePanel.DontContinue");
        GetTo("active.EOR/Exit");

        ++runs;
        coinsRunFor += Inventory::CoinCount(true);
        // A mission that stands twice in the history counts twice.
        for (const MileStone mission : MissionManager::instance->missionHistory) {
            ++missions[mission].completed;
        }
        ReturnToHub();
    }

    void TimeMission() {
        if (Sees("panel.HUD")) {
            missions[MissionManager::instance->currentMission].seconds += Time::Delta();
        }
    }

    void ClaimAchievements() {
        if (!MissionManager::instance->AchievementClaimable()) {
            return;
        }
        Do("tap AchievementsButton");
        // Asked again after every claim, and the panel is sought each time, so that each press
        // starts from the list of achievements.
        while (MissionManager::instance->AchievementClaimable()) {
            GetTo("panel.Achievements");
            Do("press AchievementItem.ClaimReward\nwait 1");
        }
        ReturnToHub();
    }

    void TendChests() {
        if (!ChestManager::ChestReady() && !ChestManager::HasChestToOpen()) {
            return;
        }
        Do("tap ChestsButton");
        GetTo("panel.Chests");
        if (ChestManager::ChestReady()) {
            Do("press UIChestScreen.OpenTimedChest false\nuntil panel.RewardUnlock == 1");
            GetTo("panel.Chests");
            ++chests;
        }
        if (ChestManager::HasChestToOpen()) {
            Do("press UIChestScreen.StartOpenChest\nwait 1");
        }
        ReturnToHub();
    }

    // Takes the first affordable piece in the order found, not the cheapest. An empty result ends
    // the loop in RebuildMap.
    static Ref<Object> AffordableStep() {
        for (const Ref<UIEnvironmentUpgradeButton> button : Object::FindAll<UIEnvironmentUpgradeButton>()) {
            const UpgradeGroup& piece = button->Group();
            if (!piece.MaxedOut() && Inventory::HasEnoughCurrency(piece.GetCurrentType(), piece.GetCurrentCost())) {
                return button->Owner()->GetInChildren<SuperButton>(Search::All)->Owner();
            }
        }
        return {};
    }

    void RebuildMap() {
        if (!EnvironmentManager::instance->UpgradeAvailable()) {
            return;
        }
        Do("press UIMenuScreen.OpenMapScreen");
        GetTo("panel.Upgrade");
        game.Pass(1);
        // Searched afresh after each purchase, as both the balance and the next cost change. With
        // 100 coins and two steps at 60, one is bought and the 40 left end the loop.
        while (const Ref<Object> step = AffordableStep()) {
            Do(fmt::format("tap \"{}\"\nwait 0.5", Trimmed(step->Path())));
            game.StepUntil([] { return !UIMapScreen::instance->IsRunning() || !UIMapScreen::instance->upgrading; }, 60);
        }
        // Finishing an area leads back to the hub by itself.
        game.Pass(2);
        if (Sees("panel.Upgrade")) {
            GetTo("panel.Upgrade");
            Do("key escape");
        }
        GetTo("panel.MainMenu");
    }

    // "/Canvas/Map" becomes "Canvas/Map". The path must hold something besides slashes.
    static std::string Trimmed(const std::string& path) { return path.substr(path.find_first_not_of('/')); }

    std::map<MileStone, MissionRecord> missions;
    int runs = 0;
    int coinsRunFor = 0;
    int chests = 0;
};

}  // namespace

int main(int count, char** arguments) try {
    const auto argument = [&](int index, int fallback) {
        return index < count ? ParseInt(arguments[index]).value_or(fallback) : fallback;
    };
    Playtest::Options options;
    options.seed = argument(2, 1);
    FrugalPlayer player(options);
    const bool arrived = player.Reach(argument(1, 4));
    player.PrintMissions();
    return arrived ? 0 : 1;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
