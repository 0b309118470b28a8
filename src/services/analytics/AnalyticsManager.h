/*
 * Declares a purely static class through which the game records play statistics and reports
 * events. All of its state is static too, so the whole program shares one set of values, and any
 * code that includes the header can write the public ones. A `Send...` call takes as arguments
 * just the details of its own event, while the mission, run and panel values are kept here between
 * calls. Those shared fields therefore have to be up to date before the event that reports them is
 * sent. The private helpers return the record parts that several events have in common.
 */
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "foundation/core/Enums.h"
#include "services/analytics/AnalyticsData.h"

// A forward declaration is enough here because challenges are only passed by pointer. Code that
// reads one needs the full definition.
struct ChallengesStat;

/// The one way to analytics. The run writes its counters here, and each event goes out with the player's state.
class AnalyticsManager {
public:
    NESTED_ENUM(LevelUpType, perkLevelUp, costumeLevelUp, environmentLevelUp, userLevelUp);
    NESTED_ENUM(MissionType, Challenge, Run, None);
    NESTED_ENUM(MissionID, run, dravik_1_challenge, dravik_2_challenge, zenna_1_challenge, zenna_2_challenge,
                tobbel_1_challenge, tobbel_2_challenge, ilvane_1_challenge, ilvane_2_challenge, none);
    NESTED_ENUM(AbandonType, mainScreen, exitApp);
    NESTED_ENUM(TutorialStepType, mandatory, optional);
    NESTED_ENUM(TutorialName, FTUE, tutorial);
    NESTED_ENUM(RVEventType, rvImpression, rvWatched, rvAvailable);
    NESTED_ENUM(RVType, Continue, DoubleCurrency, EnvironmentUpgrade, CharacterUpgrade, SkipChestWaitTime, FreeChest,
                CostumeUpgrade, SkipChallengeWaitTime, RetryChallenge);
    NESTED_ENUM(UIType, Button, Impression, Swipe, Scroll);
    NESTED_ENUM(UIAction, PanelChange, SceneChange, Purchase, UpgradeEnvironment, UpgradeCharacter, CharacterChange,
                EnvironmentChange, ChestInteraction, OpenPopup, ClosePopUp);
    NESTED_ENUM(TransactionType, PURCHASE, TRADE);
    // `None` is the default argument of the transaction and achievement events, so callers with no
    // chest involved can leave it out.
    NESTED_ENUM(ChestType, None, FreeChest, SpecialChestRun, SpecialChestGold, LegendaryChest);
    NESTED_ENUM(AchievementType, dailyRewardClaim, chestCompletion, chestReward, challengeCompleted,
                subChallengeCompleted, challengeRewardClaimed, achievementCompletion, achievementRewardClaim,
                environmentUnlocked, charactersUnlocked, miniPrizeChestWon, miniPrizeChestOpened);
    NESTED_ENUM(VirtualCurrencyType, GRIND, PREMIUM, PREMIUM_GRIND);

    static void Init();
    // Static fields keep their last value until something assigns them, so a per-run counter that
    // is not cleared between runs would add its old total to the next run's events.
    static void ResetRoundVariables();
    static void AnalyticPanelUpdate(PanelID id);
    static void UpdateAverageFPS(int fps);

    /// The last character always comes out in lower case: reports already collected depend on it.
    static std::string ConvertToCamelCase(std::string_view val, bool removeSpaces = true);
    static VirtualCurrencyType ConvertCurrencyToType(Currency currency);

    // Either part may be absent. The OVIK service sends a price only when the type is set and the
    // amount is present and not 0.
    static AnalyticsData::RealCurrencyData CreateRealCurrencyData(std::optional<std::string> type,
                                                                  std::optional<int> amount);
    static AnalyticsData::VirtualCurrencyData CreateVirtualCurrencyData(VirtualCurrencyType type, Currency name,
                                                                        int amount);
    /// With the type that belongs to the currency.
    static AnalyticsData::VirtualCurrencyData CreateVirtualCurrencyData(Currency currency, int amount);
    // The amount comes first, then the name, then the type. The last two share a type, so swapping
    // them still compiles.
    static AnalyticsData::ItemData CreateItemData(int itemAmount, std::string_view itemName, std::string_view itemType);
    static AnalyticsData::RewardData CreateRewardData(std::string_view rewardName, AnalyticsData::Product product);
    // The lists are taken by value, so a caller that has finished with its vectors can move them
    // in and avoid a copy.
    static AnalyticsData::Product CreateProduct(std::vector<AnalyticsData::ItemData> items,
                                                AnalyticsData::RealCurrencyData realCurrency,
                                                std::vector<AnalyticsData::VirtualCurrencyData> virtualCurrencies);

    // A `challenge` is null for an ordinary run.
    static void SendTutorialStepEvent(TutorialName tutorialName, TutorialStepType type, int stepId,
                                      std::string_view stepName);
    static void SendCrashEvent(std::string_view logString, std::string_view stackTrace, LogKind type);
    // The optional character and costume mirror the parameters of `UpdateGlobal`, and both may be
    // left out.
    static void SendLevelUpEvent(LevelUpType type, std::optional<CharacterType> currentChar = {},
                                 std::optional<int> currentCostume = {});
    // Unlike the other mission events, this one takes the challenge as non-const, so the call is
    // free to change it.
    static void SendMissionStartedEvent(ChallengesStat* challenge = nullptr);
    static void SendTaskStartedEvent();
    static void SendTaskCompleteEvent();
    static void SendMissionAbandonedEvent(AbandonType type, const ChallengesStat* challenge = nullptr);
    static void SendMissionFailedEvent(const ChallengesStat* challenge = nullptr);
    static void SendMissionAvailableEvent(const ChallengesStat* challenge = nullptr);
    static void SendMissionCompletedEvent(int bestScore);
    // `available` has no default, so each caller must state a number or pass an empty optional on
    // purpose.
    static void SendRVEvent(RVEventType eventType, RVType type, std::optional<int> available);
    static void SendShopEnteredEvent(std::string_view shopId, std::string_view shopName);
    static void SendShopClickedEvent(std::string_view shopId, std::string_view shopName, std::string_view buttonID);
    // `received` comes before `lost`, and both have the same type, so swapping them compiles and
    // reverses the trade. For a chest bought with 50 coins, the chest belongs in `received` and
    // the 50 coins in `lost`.
    static void SendTransactionEvent(std::string_view shopID, std::string_view shopName, std::string_view buttonId,
                                     TransactionType type, std::string_view transactionName,
                                     const AnalyticsData::Product& received, const AnalyticsData::Product& lost,
                                     ChestType chestType = ChestType::None);
    // The OVIK service drops the reward when its product is empty, but still sends the achievement
    // itself.
    static void SendAchievemntEvent(std::string_view achievementID, std::string_view achievementName,
                                    AchievementType type, std::string_view shopId, std::string_view shopName,
                                    const AnalyticsData::RewardData& data, ChestType chestType = ChestType::None);
    static void SendUIInteractionEvent(std::string_view UIName, UIAction action, UIType type);

    // Which mission is under way.
    static inline MissionType missionType = MissionType::None;
    // These are plain text, not enum values, and the idle spellings differ in case: `None` for the
    // mode, but `none` for the ID, as in `MissionID::none`.
    static inline std::string missionMode = "None", missionID = "none", taskObjective;
    static inline int scoreMultiplier = 0;
    static inline float taskTime = 0;

    // These carry over from run to run.
    static inline int timesInVehicle = 0, pathKit = 0, oKit = 0, averageFramesPerSecond = 0;
    static inline float timeSpentInVehicle = 0;
    static inline Difficulty kitDifficulty = Difficulty::VeryEasy;
    static inline std::string obstacleThatKilled;

    // These start afresh with each run. The raft counts as free fall.
    static inline int timesInRockClimb = 0, timesInFreeFall = 0, timesInStampede = 0, timesInRunner = 0;
    static inline float timeSpentInRockClimb = 0, timeSpentInFreeFall = 0, timeSpentInStampede = 0,
                        timeSpentInRunner = 0, runTime = 0;
    static inline int tasksCompletedThisRun = 0, vehiclePartsShown = 0, vehiclePartsCollected = 0, magnetsShown = 0,
                      magnetsCollected = 0, doubleCoinsShown = 0, doubleCoinsCollected = 0, shieldShown = 0,
                      shieldCollected = 0, characterPerkShown = 0, characterPerkCollected = 0, coinBagsShown = 0,
                      coinBagsCollected = 0, softCurrencyShown = 0, softCurrencyCollected = 0, hardCurrencyShown = 0,
                      hardCurrencyCollected = 0, enemiesShown = 0, enemiesDefeated = 0, hardCurrencyRevives = 0,
                      reviveCost = 0, rvRevives = 0;
    static inline bool hasSentFailedAnalytic = false;

    // Both start at `Splash`, so until a panel change is recorded they are equal, not unset.
    static inline PanelID currentPanel = PanelID::Splash, previousPanel = PanelID::Splash;
    static inline std::string buttonThatChangedPanel;
    // Empty until something assigns it, so check it before dereferencing.
    static inline std::optional<std::string> localCurrency;  ///< The ISO code of the store's prices.

private:
    static AnalyticsData::GlobalData UpdateGlobal(std::optional<CharacterType> currentChar = {},
                                                  std::optional<int> currentCostume = {});
    static AnalyticsData::MissionData UpdateMissionData();
    static AnalyticsData::MissionGlobalData UpdateGlobalMissionData();
    static AnalyticsData::ModeUsage CountModeUsage();

    // Ten slots and a write position persist between calls. The slots start at 0, so a slot not
    // yet written looks the same as a measured rate of 0.
    static inline std::array<int, 10> fpsSamples{};
    static inline int fpsSamplePosition = 0;
    static inline bool initialised = false;
};
