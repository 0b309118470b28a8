/*
 * Judges a challenge's result against its goal and its best so far, and saves a new best; a higher
 * result is better in a score attack, a lower one otherwise.
 */
#include "progression/missions/ChallengeRules.h"

#include <cmath>
#include "foundation/core/Global.h"

namespace {

bool IsBetter(const ChallengesStat& challenge, float result, float than) {
    return challenge.ChallengeType == ChallengeType::ScoreAttack ? result > than : result < than;
}

}  // namespace

ChallengesStat& ChallengeRules::Current() {
    if (!Global::CurrentChallengeInfo) {
        throw Error("No challenge has been chosen");
    }
    return *Global::CurrentChallengeInfo;
}

ChallengeType ChallengeRules::CurrentType() {
    return Global::ChallengeMode ? Current().ChallengeType : ChallengeType::Endless;
}

bool ChallengeRules::IsWon(const ChallengesStat& challenge, float progress, bool alive) {
    const bool reachedGoal = progress >= static_cast<float>(challenge.Goals);
    // A score attack needs the goal reached, other types need it not reached: with a goal of 60,
    // exactly 60 wins the first and loses the second.
    return alive && reachedGoal == (challenge.ChallengeType == ChallengeType::ScoreAttack);
}

bool ChallengeRules::BeatsBest(const ChallengesStat& challenge, float progress) {
    const float best = challenge.BestScore < 0 ? static_cast<float>(challenge.Goals) : challenge.BestScore;
    return IsBetter(challenge, std::trunc(progress), std::trunc(best));
}

void ChallengeRules::RecordWin(ChallengesStat& challenge, float progress) {
    // A first win skips `BeatsBest`, which would compare it with the goal and turn down a score
    // attack that met it exactly.
    if (challenge.BestScore < 0 || BeatsBest(challenge, progress)) {
        // Time bonuses can take a result below zero, which would read as no best at all.
        challenge.BestScore = std::fmax(std::trunc(progress), 0.0f);
        challenge.Save();
    }
}
