#pragma once

#include "support/GameTest.h"

/// The real game with a player who is through the tutorials, for tests that then call its managers.
class ProgressionTest : public GameTest {
protected:
    /// `stored` holds `store` commands, which are laid over the veteran's.
    void OpenHub(const std::string& stored = {}) {
        Play("include veteran.inc\nstore DailyRewardLastClaimTime \"01/08/2030 00:00:00\"\nstore HasBoughtFPP 1\n" +
             stored + "\nuntil panel.MainMenu == 1\nwait 0.5");
    }
};
