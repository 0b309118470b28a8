#pragma once

#include <string>

#include "engine/core/DateTime.h"
#include "foundation/core/Enums.h"
#include "foundation/data/RowIndex.h"
#include "foundation/localisation/LocIDs.h"

/// One challenge: its row of the table, and what the player has done with it.
struct ChallengesStat {
    void Load();
    /// Writes the state, and with it the whole stored-settings cache.
    void Save() const;

    bool IsWaiting() const;
    bool ReadyToSendAnalyticsEvent() const { return readyToSendAnalyticsEvent && !IsWaiting(); }
    /// Reports the challenge as available, once.
    void SendChallengeAvailableAnalyticEvent();

    int PathKitSet = 0;  ///< Its row in the level table.
    CharacterType Character = CharacterType::Dravik;
    LocIDs NameLocID = LocIDs::None;
    int ChallengeNumber = 0;
    ::ChallengeType ChallengeType = ::ChallengeType::Endless;
    LocIDs Description = LocIDs::None;
    int Goals = 0;
    std::vector<Currency> RewardTypes;
    std::vector<int> Rewards;
    Currency BeatHighscoreRewardType = Currency::Coin;
    int BeatHighscoreReward = 0;
    int WaitTime = 0;  ///< Seconds between attempts.
    KitArea Environment = KitArea::Jungle;

    DateTime WaitTimeStart;  ///< The earliest date while no wait runs.
    float BestScore = -1;    ///< -1 until there is one.
    bool WasLastWaitSkipped = false;
    Currency LastWaitSkippedCurrency = Currency::Coin;
    int Attempts = 0;
    bool HasFinished = true;
    bool readyToSendAnalyticsEvent = false;
    bool HasSentMissionAvailableEvent = false;
    bool HasSeenChallenge = false;
};

/// The table of challenges.
class ChallengesStats {
public:
    using ChallengesStat = ::ChallengesStat;

    /// Needs the stored settings loaded.
    static void Init();
    /// The price of skipping the rest of the wait.
    static int CostToUnlockWithBerries(const ChallengesStat& stat);

    static inline std::vector<ChallengesStat> stats;
    static inline RowIndex<int, ChallengesStat> statsById;
    /// Each list in order of challenge number.
    static inline std::map<CharacterType, std::vector<ChallengesStat*>> statsByCharacter;
};
