/*
 * Fills the wallet with one balance and follows it through the places that show it: the top bar,
 * the costume boosts, the chest rewards and the continue offer. It is a single playthrough, each
 * leg starting on the screen where the last one ended. At each place the labels are checked in
 * several languages, and English is set again before the next leg.
 */
#include "engine/canvas/Label.h"
#include "foundation/localisation/LocManager.h"
#include "playtest/LabelReview.h"
#include "support/GameTest.h"

namespace {

/// A wallet that holds this much of every currency and token.
class Balances : public GameTest, public testing::WithParamInterface<int64_t> {
protected:
    /// Every figure at these paths reads, in each of a few languages that set figures differently.
    void ExpectReadable(int64_t balance, const std::string& place, const std::vector<std::string>& paths) {
        for (const LocLanguages language : {LocLanguages::English, LocLanguages::Russian, LocLanguages::Japanese,
                                            LocLanguages::German, LocLanguages::SpanishMexican}) {
            LocManager::instance->SetLanguage(language);
            // Gives the labels a frame to take up the new language before they are judged.
            Step();
            for (const std::string& path : paths) {
                const Ref<Object> object = Object::Find(path);
                // ASSERT returns from this helper only, so the test still goes on to the next
                // place.
                ASSERT_TRUE(object) << place << ": " << path;
                Label& label = *object->Get<Label>();
                EXPECT_EQ(LabelFault(label), "") << balance << " " << EnumName(language) << ", " << place << ": "
                                                 << path << " \"" << label.Text() << '"';
            }
        }
        LocManager::instance->SetLanguage(LocLanguages::English);
    }
};

TEST_P(Balances, ReadWhereverTheyAreShown) {
    // Runs from 0 to 2147483647, the largest signed 32-bit integer, with 999999 and 1000000 on
    // either side of the seventh digit.
    const int64_t balance = GetParam();
    Play(fmt::format(R"(
            store Coins {0}
            store Gems {0}
            store Berrys {0}
            store DoubleCoinTokens {0}
            store MagnetTokens {0}
            store ShieldTokens {0}
            store CarTokens {0}
            store HasBoughtIAP 1
            include hub.inc)",
                     balance));
    ExpectReadable(balance, "top bar",
                   {"Counters/Coins/Body/Value", "Counters/Gems/Body/Value", "Counters/Berries/Body/Value"});

    Play("tap CharactersButton\nwait 1\ntap CostumesTab\nwait 0.5\ntap Expand\nwait 1");
    std::vector<std::string> boosts;
    for (const char* boost : {"DoubleCoins", "Magnet", "Shield", "Vehicle"}) {
        // For example, Rows/MagnetBoost/UpgradeFrame and so on down to the label.
        boosts.push_back(fmt::format("Rows/{}Boost/UpgradeFrame/Content/Upgrade/Body/Face/Caption/Label", boost));
    }
    ExpectReadable(balance, "costume boosts", boosts);

    Play(R"(key escape
                wait 1
                tap ChestsButton
                press UIChestScreen.OpenFreeChest
                tap Video/Window/Success
                until active.Rewards/Item == 1 within 5
                wait 1)");
    ExpectReadable(balance, "chest rewards", {"Total/Balance/Value"});

    // The touches click through the rewards, sixty being more than a fixed count would need to
    // track. The run is then started directly and the runner left alone until it dies, which
    // brings up the continue offer.
    Play(R"(repeat 60 touch 0.5 0.87
                until panel.RewardUnlock == 0 within 2
                key escape
                wait 1
                press UIMenuScreen.StartLevel 0
                until runner.state == Dead within 60
                until panel.Continue == 1
                wait 0.5)");
    ExpectReadable(balance, "continue offer", {"Continue/Berries/Balance/Value"});
}

// Up to the largest that a wallet holds.
INSTANTIATE_TEST_SUITE_P(Wallet, Balances, testing::Values(0, 999, 999999, 1000000, 9999999, 2147483647));

}  // namespace
