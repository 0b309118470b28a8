/*
 * Reads the challenges table, joins each row with the player's stored progress and works out the
 * wait between attempts. Init fills the list, indexes it by PathKitSet, groups pointers to the
 * same rows by character and lets each row load its state. Load and Save mirror each other, so a
 * key or encoding changed in one must change in the other. The wait is not counted down: it
 * follows from its start date and the device clock whenever it is asked for.
 */
#include "foundation/data/ChallengesStats.h"

#include <algorithm>

#include "engine/core/Math.h"
#include "engine/platform/Device.h"
#include "foundation/data/TableRow.h"
#include "foundation/data/Variables.h"
#include "foundation/settings/PlayerPrefsManager.h"
#include "services/analytics/AnalyticsManager.h"

using enum TableRow::Conversion;
using enum PlayerPrefIntsWithStringKeys;

namespace {

// A stored date is its UTC ticks in the low 62 bits, with the top bit marking it as local. No date is 0.
constexpr uint64_t localDateBit = uint64_t{1} << 63;
constexpr uint64_t ticksMask = (uint64_t{1} << 62) - 1;
constexpr int halfBits = 32;
/// Far more than anyone plays, and far enough from the largest integer to count on from a damaged save.
constexpr int maxAttempts = 1'000'000;

// The date is stored in UTC, so a change of time zone between two launches neither lengthens nor
// shortens a wait. An unset date skips the shift, because 0 has to stay its only form.
uint64_t PackDate(DateTime date) {
    return date == DateTime() ? 0 : static_cast<uint64_t>((date - Device::facts.utcOffset).Ticks()) | localDateBit;
}

DateTime UnpackDate(uint64_t packed) {
    const DateTime date = DateTime::FromTicks(static_cast<int64_t>(packed & ticksMask));
    return packed & localDateBit ? date + Device::facts.utcOffset : date;
}

// Character and number together name the stored state, so changing either in the table detaches a
// challenge from its saved progress.
std::string KeySuffix(const ChallengesStat& stat) {
    return fmt::format("{}{}", stat.Character, stat.ChallengeNumber);
}

double SecondsWaited(const ChallengesStat& stat) {
    return (Device::Now() - stat.WaitTimeStart).TotalSeconds();
}

ChallengesStat ReadChallenge(TableRow& row) {
    ChallengesStat stat{
        .PathKitSet = row.Next<int>(Strict),
        .Character = row.Next<CharacterType>(Tolerant),
        .NameLocID = row.Next<LocIDs>(Tolerant),
        .ChallengeNumber = row.Next<int>(Strict),
        .ChallengeType = row.Next<ChallengeType>(Tolerant),
        .Description = row.Next<LocIDs>(Tolerant),
        .Goals = row.Next<int>(Strict),
        .RewardTypes = row.NextList<Currency>(Tolerant),
        .Rewards = row.NextList<int>(Strict),
        .BeatHighscoreRewardType = row.Next<Currency>(Tolerant),
        .BeatHighscoreReward = row.Next<int>(Strict),
        .WaitTime = row.Next<int>(Strict),
        .Environment = static_cast<KitArea>(row.Next<int>(Strict)),
    };
    // Types and amounts pair up by position: three types with two amounts keep the first two
    // pairs.
    const size_t pairs = std::min(stat.RewardTypes.size(), stat.Rewards.size());
    stat.RewardTypes.resize(pairs);
    stat.Rewards.resize(pairs);
    return stat;
}

}  // namespace

void ChallengesStat::Load() {
    const std::string suffix = KeySuffix(*this);
    const auto low = static_cast<uint32_t>(PlayerPrefsManager::GetInt(ChallengeWaitTimeStart, suffix + "A"));
    const auto high = static_cast<uint32_t>(PlayerPrefsManager::GetInt(ChallengeWaitTimeStart, suffix + "B"));
    // Both halves passed through uint32_t, since a negative int widened directly would fill the
    // upper 32 bits with ones and spoil the date.
    WaitTimeStart = UnpackDate(uint64_t{high} << halfBits | low);
    BestScore = PlayerPrefsManager::GetFloat(PlayerPrefFloatsWithStringKeys::ChallengeBestScore, suffix, -1);
    WasLastWaitSkipped = PlayerPrefsManager::GetInt(ChallengeLastWaitSkipped, suffix) == 1;
    LastWaitSkippedCurrency =
        static_cast<Currency>(PlayerPrefsManager::GetInt(ChallengeLastWaitSkippedCurrency, suffix));
    Attempts = Clamp(PlayerPrefsManager::GetInt(ChallengeAttempts, suffix), 0, maxAttempts);
    HasSeenChallenge = PlayerPrefsManager::GetInt(ChallengeHasSeen, suffix) == 1;
    readyToSendAnalyticsEvent = PlayerPrefsManager::GetInt(ChallengeReadyToSendEvent, suffix) == 1;
    HasSentMissionAvailableEvent = PlayerPrefsManager::GetInt(ChallengeHasSendMissionAvailable, suffix) == 1;
    // The default of 1 lets a challenge that was never saved count as finished, as the field's
    // initial value does.
    HasFinished = PlayerPrefsManager::GetInt(ChallengeHasFinished, suffix, 1) == 1;
}

void ChallengesStat::Save() const {
    const std::string suffix = KeySuffix(*this);
    const uint64_t packed = PackDate(WaitTimeStart);
    PlayerPrefsManager::SetInt(ChallengeWaitTimeStart, suffix + "A", static_cast<int>(packed));
    PlayerPrefsManager::SetInt(ChallengeWaitTimeStart, suffix + "B", static_cast<int>(packed >> halfBits));
    PlayerPrefsManager::SetFloat(PlayerPrefFloatsWithStringKeys::ChallengeBestScore, suffix, BestScore);
    PlayerPrefsManager::SetInt(ChallengeLastWaitSkipped, suffix, WasLastWaitSkipped);
    PlayerPrefsManager::SetInt(ChallengeLastWaitSkippedCurrency, suffix,
                               WasLastWaitSkipped ? ToInt(LastWaitSkippedCurrency) : -1);
    PlayerPrefsManager::SetInt(ChallengeAttempts, suffix, Attempts);
    // Writes 1 whatever the field holds, so after a first save the next Load reports the challenge
    // as seen.
    PlayerPrefsManager::SetInt(ChallengeHasSeen, suffix, 1);
    PlayerPrefsManager::SetInt(ChallengeReadyToSendEvent, suffix, readyToSendAnalyticsEvent);
    PlayerPrefsManager::SetInt(ChallengeHasSendMissionAvailable, suffix, HasSentMissionAvailableEvent);
    PlayerPrefsManager::SetInt(ChallengeHasFinished, suffix, HasFinished);
    PlayerPrefsManager::SaveToPlayerPrefs();
}

// A wait of 600 seconds still runs at exactly 600 and is over just after. While no wait runs, the
// start is the earliest date, so the elapsed time exceeds WaitTime.
bool ChallengesStat::IsWaiting() const {
    return SecondsWaited(*this) <= WaitTime;
}

// The mission fields are shared statics, so they are filled right before the send. The flags
// change in memory here and reach the stored settings with the next Save.
void ChallengesStat::SendChallengeAvailableAnalyticEvent() {
    if (HasSentMissionAvailableEvent) {
        return;
    }
    AnalyticsManager::missionID = fmt::format("{}_{}", ChallengeType, Goals);
    AnalyticsManager::missionType = AnalyticsManager::MissionType::Challenge;
    AnalyticsManager::missionMode = "motorbike";
    AnalyticsManager::SendMissionAvailableEvent(this);
    readyToSendAnalyticsEvent = false;
    HasSentMissionAvailableEvent = true;
}

void ChallengesStats::Init() {
    std::vector<ChallengesStat> rows;
    for (TableRow& row : TableRow::ReadLines("Challenges")) {
        rows.push_back(ReadChallenge(row));
    }
    // These lists point into stats, so they are emptied before the old rows are replaced.
    for (const CharacterType character : EnumValues<CharacterType>()) {
        statsByCharacter[character].clear();
    }
    stats = std::move(rows);
    statsById.Build(stats, &ChallengesStat::PathKitSet);
    for (ChallengesStat& stat : stats) {
        statsByCharacter[stat.Character].push_back(&stat);
        stat.Load();
    }
    for (auto& [character, challenges] : statsByCharacter) {
        std::ranges::stable_sort(challenges, {}, &ChallengesStat::ChallengeNumber);
    }
}

// Charges for whole minutes left, at least one, and rounds the price up. With WaitTime 3600 and
// 150 seconds waited, 3450 / 60 gives 57 minutes; at 0.5 berries a minute that is 28.5, so 29. A
// wait that is already over still costs one minute.
int ChallengesStats::CostToUnlockWithBerries(const ChallengesStat& stat) {
    constexpr int secondsPerMinute = 60;
    const int64_t minutesLeft = (stat.WaitTime - static_cast<int64_t>(SecondsWaited(stat))) / secondsPerMinute;
    return CeilToInt(Variables::GetFloat("BerriesToSkipMinuteChallengeWait") *
                     static_cast<float>(std::max<int64_t>(minutesLeft, 1)));
}
