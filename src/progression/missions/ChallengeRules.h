#pragma once

#include "foundation/data/ChallengesStats.h"

/// How a challenge is judged: a time trial by staying under its goal, a score attack by reaching it.
class ChallengeRules {
public:
    /// The challenge being played; an error when none was chosen.
    static ChallengesStat& Current();
    /// The kind of the run in progress; `Endless` for an ordinary one.
    static ChallengeType CurrentType();
    static bool IsWon(const ChallengesStats::ChallengesStat& challenge, float progress, bool alive);
    /// Whether the result, in whole numbers, improves on the best so far; with no best yet, on the goal.
    static bool BeatsBest(const ChallengesStats::ChallengesStat& challenge, float progress);
    /// Keeps a winning result, truncated, when it is better than the best so far.
    static void RecordWin(ChallengesStats::ChallengesStat& challenge, float progress);
};
