#include <fmt/format.h>

#include <map>

#include "MenuPlayer.h"
#include "engine/Engine.h"
#include "foundation/data/AchievementsStats.h"
#include "frontend/map/UIEnvironmentUpgradeButton.h"
#include "frontend/map/UIMapScreen.h"
#include "progression/chests/ChestManager.h"
#include "progression/economy/Inventory.h"
#include "progression/environments/EnvironmentManager.h"
#include "progression/missions/MissionManager.h"
#include "ui/framework/SuperButton.h"

// How long the game takes a player who never pays and never watches a video: pace_benchmark [LAST AREA] [SEED].
// It looks at the game's state to decide, but acts only by taps and swipes. Whatever is offered for a video or for
// money it declines: the continue, the video steps of the map (no wallet holds the price), and the pop-ups.
// It fails when the last area is not open after eight hours, or when the player is stuck with nothing to earn.

namespace {

constexpr float runSeconds = 120;  ///< After this the player stops steering.
constexpr float maxMinutes = 8 * 60;
/// Runs in a row that complete no mission, open no chest and bring no step of the map nearer.
constexpr int stuckRuns = 5;

class FrugalPlayer : MenuPlayer {
public:
    using MenuPlayer::MenuPlayer;

    bool Reach(int lastArea) {
        Do("include hub.inc");
        game.bots["mission clock"] = [this] { TimeMission(); };
        for (int area = 2; area <= lastArea; ++area) {
            while (EnvironmentManager::instance->environmentReached < area) {
                if (Minutes() > maxMinutes) {
                    fmt::print("area {} is still closed after {:.0f} minutes\n", area, maxMinutes);
                    return false;
                }
                const Progress before = Now();
                Run();
                ClaimAchievements();
                TendChests();
                RebuildMap();
                if (!Measure(before)) {
                    fmt::print("stuck after {:.0f} minutes: {} runs in a row earned nothing towards the map\n",
                               Minutes(), idleRuns);
                    return false;
                }
            }
            fmt::print("area {}: {:.0f} minutes, {} runs, {} coins run for, {} chests, {} gems left\n", area, Minutes(),
                       runs, coinsRunFor, chests, Inventory::gems);
        }
        ClaimAchievements();
        fmt::print("longest wait for a step of the map: {:.0f} minutes; most runs in a row with nothing earned: {}\n",
                   longestWait, mostIdleRuns);
        return true;
    }

    static void PrintAchievements() {
        const MissionManager& missions = *MissionManager::instance;
        int claimed = 0;
        int tiers = 0;
        std::string each;
        for (const Achievements achievement : EnumValues<Achievements>()) {
            const int done = At(missions.achievementsCurrentUpgrade, ToInt(achievement));
            const int all = Count(AchievementsStats::statsById[achievement].goals);
            claimed += done;
            tiers += all;
            each += fmt::format(" {} {}/{}", EnumName(achievement), done, all);
        }
        fmt::print("achievement tiers claimed: {} of {}:{}\n", claimed, tiers, each);
    }

    void PrintMissions() const {
        for (const auto& [mission, record] : missions) {
            fmt::print("{:<24} {:>3} completed in {:>5.0f} s\n", EnumName(mission), record.completed, record.seconds);
        }
    }

private:
    struct MissionRecord {
        int completed = 0;
        float seconds = 0;
    };

    /// What the player has towards the next steps of the map.
    struct Progress {
        int steps = 0;
        int missions = 0;
        int chests = 0;
        std::map<Currency, int> wanted;  ///< The balance of each currency that an open step asks for.
    };

    static float Minutes() { return Time::RealNow() / 60; }

    Progress Now() const {
        EnvironmentManager& map = *EnvironmentManager::instance;
        Progress now{.steps = TruncateToInt(map.environmentScore), .missions = missionsCompleted, .chests = chests};
        for (const UpgradeGroup& piece : map.GetUpgradeGroups(static_cast<KitArea>(map.environmentReached - 1))) {
            if (!piece.MaxedOut()) {
                now.wanted[piece.GetCurrentType()] = Inventory::GetAmountOfCurrency(piece.GetCurrentType());
            }
        }
        return now;
    }

    /// False once the player has been stuck for too long.
    bool Measure(const Progress& before) {
        const Progress after = Now();
        if (after.steps > before.steps) {
            longestWait = std::max(longestWait, Minutes() - lastStep);
            lastStep = Minutes();
        }
        // Coins are no gain while the only steps left want gems. A step bought shows as a wanted balance spent.
        const bool nearer = std::ranges::any_of(before.wanted, [&](const auto& wanted) {
            const auto balance = after.wanted.find(wanted.first);
            return balance != after.wanted.end() && balance->second > wanted.second;
        });
        const bool earned =
            after.steps > before.steps || after.missions > before.missions || after.chests > before.chests || nearer;
        idleRuns = earned ? 0 : idleRuns + 1;
        mostIdleRuns = std::max(mostIdleRuns, idleRuns);
        return idleRuns < stuckRuns;
    }

    void Run() {
        Do("press UIMenuScreen.StartLevel");
        GetTo("panel.HUD");
        Do("autopilot on");
        game.StepUntil([this] { return Sees("panel.Continue"); }, runSeconds);
        Do("autopilot off\nuntil panel.Continue == 1 within 300\npress ContinuePanel.DontContinue");
        GetTo("active.EOR/Exit");

        ++runs;
        coinsRunFor += Inventory::CoinCount(true);
        for (const MileStone mission : MissionManager::instance->missionHistory) {
            ++missions[mission].completed;
            ++missionsCompleted;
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

    static std::string Trimmed(const std::string& path) { return path.substr(path.find_first_not_of('/')); }

    std::map<MileStone, MissionRecord> missions;
    int runs = 0;
    int coinsRunFor = 0;
    int chests = 0;
    int missionsCompleted = 0;
    int idleRuns = 0;
    int mostIdleRuns = 0;
    float lastStep = 0;
    float longestWait = 0;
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
    FrugalPlayer::PrintAchievements();
    player.PrintMissions();
    return arrived ? 0 : 1;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
