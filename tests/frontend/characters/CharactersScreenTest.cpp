/*
 * Drives the characters screen through the hub as a player would, with scripted taps and waits,
 * then checks the panels, the stored values and the screen's own indices. Tests state what is
 * stored before the hub opens, since Open puts those lines ahead of the hub script. RichRoster
 * builds on the same fixture with everything owned and paid for, and rewrites the levels between
 * checks through StoreLevels. Costume and runner positions are zero-based pairs, so (3, 2) is the
 * third costume of the fourth runner.
 */
#include "engine/canvas/CanvasQueries.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Store.h"
#include "foundation/core/Global.h"
#include "foundation/settings/PlayerPrefsManager.h"
#include "frontend/characters/UICharactersScreen.h"
#include "frontend/characters/UICostumeUpgradeItem.h"
#include "progression/economy/Inventory.h"
#include "progression/items/CharacterLevel.h"
#include "progression/items/ItemSettings.h"
#include "progression/items/PassiveSettings.h"
#include "support/GameTest.h"
#include "ui/framework/UINotifier.h"

namespace {

class CharactersScreen : public GameTest {
protected:
    // The caller's lines must come first, so that the values are in place by the time hub.inc
    // runs. The closing wait gives the screen a second to settle before a test touches it.
    void Open(const std::string& stored = "") {
        Play(stored + "\nstore HasBoughtIAP 1\ninclude hub.inc\ntap CharactersButton\nwait 1");
    }
};

TEST_F(CharactersScreen, BrowsingChangesNothingUntilARunnerIsSelected) {
    Open("store CharactersUnlocked 1");
    // A runner who is not owned can still be looked at, but Select is hidden. The first tap on
    // Runner1 is left by the back key without Select, so the hub must return to Dravik; the second
    // visit presses Select and the choice holds.
    Play(R"(tap Runner2
            wait 0.5
            expect active.MenuTobbel == 1
            expect active.Select == 0
            expect text.Requirement/Message == "Reach Amber Desert to rescue Tobbel"
            tap Runner1
            key escape
            wait 1
            expect active.MenuDravik == 1
            expect active.MenuZenna == 0
            tap CharactersButton
            tap Runner1
            tap Select
            wait 1
            expect active.MenuZenna == 1
            expect store.CurrentCharacter == 1)");
    // The stored number and the value in memory must agree, because they are checked through
    // different routes: the store above, the global here.
    EXPECT_EQ(Global::startingCharacter, CharacterType::Zenna);
}

TEST_F(CharactersScreen, PagingGoesRoundEveryCostumeOfEveryRunner) {
    Open();
    const UICharactersScreen& screen = *UICharactersScreen::instance;
    // From the first costume of the first runner, one step left has to wrap to the last costume of
    // the last runner.
    Play("tap CostumesTab\ntap LeftArrow\nwait 0.5");
    EXPECT_EQ(std::pair(screen.currentChar, screen.currentCostume), std::pair(3, 2));
    Play("tap RightArrow\nwait 0.5\ntap RightArrow\nwait 0.5");
    // Two steps right from (3, 2) wrap to (0, 0) and then reach (0, 1), so the first costume is
    // passed through and not skipped.
    EXPECT_EQ(std::pair(screen.currentChar, screen.currentCostume), std::pair(0, 1));

    // The runners' page shows only what is owned, yet its arrows must still lead on.
    Play("tap RunnersTab\ntap RightArrow\nwait 0.5");
    // The screen stood at (0, 1), and the arrow on this tab moves to the next runner at his first
    // costume, not to (0, 2).
    EXPECT_EQ(std::pair(screen.currentChar, screen.currentCostume), std::pair(1, 0));
}

TEST_F(CharactersScreen, TheCostumeLessonHoldsTheOwnedCostumeItPointsAt) {
    Open();
    // The key is removed once the screen is open but before the tab is tapped, so that the lesson
    // is due at that tap.
    Store::Delete("MenuFTUE_CostumeUpgrade");
    UICharactersScreen& screen = *UICharactersScreen::instance;
    Play("tap CostumesTab\nuntil active.MenuFTUE/CostumeUpgrade == 1 within 1");
    // Presses that began just before the lesson covered the screen: a costume not owned has no upgrade to press, and
    // the lesson lets nothing else be pressed.
    screen.TransitionRight();
    // These calls go straight to the screen's methods and so pass by whatever covers the buttons.
    // The screen itself has to refuse them, which is why the position is still (0, 0) half a
    // second later.
    screen.ChangeCostume(1);
    Play("wait 0.5");
    EXPECT_EQ(std::pair(screen.currentChar, screen.currentCostume), std::pair(0, 0));
    // Upgrading the owned costume is what ends the lesson, so the position kept above is what
    // makes it possible to finish.
    Play("tap Expand\npress UICostumeUpgradeItem.UpgradeItem\nuntil active.MenuFTUE/CostumeUpgrade == 0 within 1");
}

TEST_F(CharactersScreen, ACostumesBoostsApplyInTheVeryNextRun) {
    // Slashes part the costumes and commas part the four boosts of one costume. Here the second
    // costume has its second boost at 3 and all else is at 0, so a stat read from the wrong
    // costume would show level 0.
    Open("store Coins 99999\nstore DravikCostumeLevels \"0,0,0,0/0,3,0,0/0,0,0,0\"");
    Play(R"(tap CostumesTab
            tap Costume1
            tap BuyCostume
            tap Select
            expect coins < 99999
            tap PlayButton
            until runner.state == Running
            expect active.Dravik_2 == 1)");
    // The call without a level answers for the costume being worn, and must match the stat asked
    // for at level 3 outright. No reload comes between purchase and run, so a value cached before
    // the purchase would fail here.
    EXPECT_EQ(Global::passiveSettings->GetPassiveStat(AbilityType::Magnet),
              Global::passiveSettings->GetPassiveStat(AbilityType::Magnet, 3));
}

TEST_F(CharactersScreen, ACostumeSellsOnlyOnceItsRunnerIsRescued) {
    Open("store CharactersUnlocked 1\nstore Gems 200");
    // The cases share one purse and their order matters. The first must leave all 200 gems; the
    // second then spends 40 of them and leaves 160.
    const struct {
        std::string runner, costume, requirement;
        int gemsLeft;
    } cases[] = {
        {"Runner3", "Costume2", "Rescue Ilvane to buy this costume", 200},
        {"Runner1", "Costume1", "Buy to unlock", 160},
    };
    for (const auto& [runner, costume, requirement, gemsLeft] : cases) {
        Play(fmt::format("tap RunnersTab\ntap {}\ntap CostumesTab\ntap {}\nwait 0.5", runner, costume));
        EXPECT_EQ(Read("text.Requirement/Message").ToString(), requirement);
        // A real press where the button is, whether or not it takes it.
        const Vec2 at = CanvasQueries::ScreenCentre(*Object::Find("BuyCostume")) / Vec2(Screen::Size());
        // The touch takes fractions of the screen, not pixels, hence the division by the screen
        // size: a button centred at half the width gives 0.5. The second that follows leaves time
        // for a purchase to show in the gems.
        Play(fmt::format("touch {} {}\nwait 1", at.x, at.y));
        EXPECT_EQ(Read("gems").Int(), gemsLeft) << runner;
    }
}

TEST_F(CharactersScreen, ThePerkButtonWorksAgainAfterItsOfferIsDeclined) {
    Open("store Berrys 50");
    // The second tap is the point of the test: cancelling must leave the button able to raise the
    // offer again. Confirming that second offer then brings level 2 and spends berries.
    Play(R"(tap UpgradePerk
            press PopupWindowUI.PopupCancelled
            until panel.Popups == 0 within 1
            tap UpgradePerk
            press PopupWindowUI.PopupConfirmed
            until store.DravikLvl == 2 within 1
            expect berries < 50)");
}

TEST_F(CharactersScreen, ThePerkIsBoughtUpToItsTopLevelAtTheListedPricesAndNoFurther) {
    // Dravik's ninth level costs 40 gems and his tenth 9000 coins.
    Open("store Gems 100\nstore Coins 20000\nstore DravikLvl 8");
    // The first tap takes 100 gems to 60 and leaves the coins alone, and the second takes 20000
    // coins to 11000. The Maxed mark must stay away at level 9 and appear at 10, where the
    // strengths panel has no next level to show either.
    Play(R"(tap UpgradePerk
            until store.DravikLvl == 9 within 1
            expect gems == 60
            expect coins == 20000
            expect active.UpgradePerk/Maxed == 0
            tap UpgradePerk
            until store.DravikLvl == 10 within 1
            expect coins == 11000
            expect active.UpgradePerk/Maxed == 1
            tap PerkCard/Emblem
            until panel.CharacterStrength == 1 within 1
            expect active.Strengths/Next == 0)");
    // The 11000 coins left would cover the last price of 9000 again, so the answer has to come
    // from the level and not from the purse.
    EXPECT_FALSE(UICharactersScreen::instance->CanAffordPerkUpgrade());
    // The level bought is the one the next session starts with.
    CharacterLevel::LoadCharacterLevels();
    EXPECT_EQ(CharacterLevel::GetLevel(CharacterType::Dravik), 10);
}

// A player who has every runner and every costume and coins, gems and tokens to spare, so that only the levels decide.
class RichRoster : public CharactersScreen {
protected:
    // The base set-up and Open have to come first, because the loops below read the item settings
    // and write to the preferences of a running game.
    void SetUp() override {
        CharactersScreen::SetUp();
        Open("store CharactersUnlocked 3");
        for (const CharacterType runner : EnumValues<CharacterType>()) {
            std::vector<std::string> owned;
            for (const CharacterItem& costume : Global::itemSettings->GetItemSet(runner)) {
                owned.push_back(costume.itemID);
            }
            // Owned costumes are stored as one comma-separated list of item IDs under a key of the
            // runner's own.
            PlayerPrefsManager::SetString(Shifted(PlayerPrefStrings::DravikOwnedCostumes, runner), Join(owned, ","));
        }
        for (const Currency currency : EnumValues<Currency>()) {
            // Ad marks a price paid by watching a video, so there is no balance of it to fill.
            if (currency != Currency::Ad) {
                Inventory::SetCurrency(currency, 1'000'000);
            }
        }
    }

    template <class Key>
    static Key Shifted(Key first, CharacterType runner) {
        // Works only while the four runners' keys follow one another in the order of
        // CharacterType. Dravik's key plus 0 is his own and plus 1 is Zenna's; a key inserted
        // between them would send levels to the wrong place.
        return static_cast<Key>(ToInt(first) + ToInt(runner));
    }

    /// Stores every perk at `perk` and every boost of every costume at `boost`, except where `except` says, and
    /// loads them as a new session does.
    static void StoreLevels(int perk, int boost, std::function<void(CharacterType, int&, std::vector<int>&)> except) {
        for (const CharacterType runner : EnumValues<CharacterType>()) {
            int level = perk;
            std::vector<int> boosts(Count(Global::itemSettings->GetItemSet(runner)), boost);
            // The callback gets references to the level and the boosts of this runner before they
            // are written, so it can change one value and leave the rest at the defaults.
            except(runner, level, boosts);
            PlayerPrefsManager::SetInt(Shifted(PlayerPrefInts::DravikLvl, runner), level);
            std::vector<std::string> costumes;
            for (const int each : boosts) {
                // The one number fills all four places, so a boost of 5 becomes "5,5,5,5", and the
                // join below gives "5,5,5,5/5,5,5,5" for two costumes.
                costumes.push_back(fmt::format("{0},{0},{0},{0}", each));
            }
            PlayerPrefsManager::SetString(Shifted(PlayerPrefStrings::DravikCostumeLevels, runner), Join(costumes, "/"));
        }
        // Loading waits until all runners are written, since the badges also look at the
        // neighbours of the one on show.
        CharacterLevel::LoadCharacterLevels();
        Global::itemSettings->Initialise();
    }
};

TEST_F(RichRoster, EveryBadgeAsksForAnUpgradeOnlyWhileOneIsLeftToBuy) {
    using enum UINotifier::Condition;
    UICharactersScreen& screen = *UICharactersScreen::instance;
    // Builds a lone badge for one condition, so CheckCondition can be asked directly without
    // finding the badge in the hub's layout.
    const auto badge = [this](UINotifier::Condition condition) {
        return Make<UINotifier>(
            fmt::format("{{Animator: {{controller: badge}}, UINotifier: {{anim: ., notifierCondition: {}}}}}",
                        EnumName(condition)));
    };
    const Ref<UINotifier> hub = badge(UpgradePurchaseable), right = badge(CharacterToRightHasUpgrade),
                          left = badge(CharacterToLeftHasUpgrade), perkCard = badge(PerkAbilityUpgradePurchaseable),
                          boosts = badge(CostumeUpgradePurchaseable);
    // The runner is changed first because the costume index counts within the runner on show.
    const auto show = [&](int runner, int costume) {
        screen.ChangeCharacter(runner);
        screen.ChangeCostume(costume);
    };
    // What each badge says of `runner` when all else is at its top: the hub's and the runner's own cards while it is
    // shown, and the arrows that lead to it from either side.
    const auto says = [&](CharacterType runner) {
        const int index = ToInt(runner);
        // The hub's badge is about the chosen runner, so the choice has to move along with the one
        // on show.
        Global::startingCharacter = runner;
        show(index, 0);
        std::vector<bool> on{hub->CheckCondition(), perkCard->CheckCondition(), boosts->CheckCondition()};
        if (index > 0) {
            // The right arrow steps through the costumes before it leaves a runner, so it leads to
            // the next runner only from the last costume. For the left arrow below, the first
            // costume plays that part.
            show(index - 1, Count(Global::itemSettings->GetItemSet(static_cast<CharacterType>(index - 1))) - 1);
            on.push_back(right->CheckCondition());
        }
        if (index < characterCount - 1) {
            show(index + 1, 0);
            on.push_back(left->CheckCondition());
        }
        return on;
    };
    const auto expected = [](CharacterType runner, bool perkCard, bool boosts, bool arrows) {
        std::vector<bool> on{perkCard || boosts, perkCard, boosts};
        // Adds one entry for each neighbour that says visits: the first and last runners have one
        // and give 4 entries, the others have two and give 5. The order must match the one in
        // says.
        on.insert(on.end(), (ToInt(runner) > 0) + (ToInt(runner) < characterCount - 1), arrows);
        return on;
    };

    // A stored 0 and 11 load as 1 and 10. A level paid with a video shows on the runner's cards, as one is ready, but
    // not on the arrows.
    for (const CharacterType runner : EnumValues<CharacterType>()) {
        for (int stored = 0; stored <= 11; ++stored) {
            StoreLevels(10, 5, [&](CharacterType each, int& perk, std::vector<int>&) {
                perk = each == runner ? stored : perk;
            });
            const int level = std::clamp(stored, 1, 10);
            const bool left = level < 10;
            // Prices are indexed by the step, so level 1 asks for index 0, the step to level 2. At
            // level 10 the check of left stops the query before it reaches an index past the last
            // step.
            const bool byVideo = left && CharacterLevel::GetCurrencyOfLevel(level - 1, runner) == Currency::Ad;
            EXPECT_EQ(says(runner), expected(runner, left, false, left && !byVideo))
                << EnumName(runner) << " perk stored at " << stored;
        }
    }
    // A stored 6 loads as 5.
    for (const CharacterType runner : EnumValues<CharacterType>()) {
        // The runner is shown in costume 0 throughout, so the boosts badge must also light for an
        // upgrade left on another of the runner's costumes. The perk stays at 10 and cannot light
        // anything.
        for (int costume = 0; costume < Count(Global::itemSettings->GetItemSet(runner)); ++costume) {
            for (int stored = 0; stored <= 6; ++stored) {
                StoreLevels(10, 5, [&](CharacterType each, int&, std::vector<int>& boosts) {
                    if (each == runner) {
                        boosts[costume] = stored;
                    }
                });
                EXPECT_EQ(says(runner), expected(runner, false, stored < 5, stored < 5))
                    << EnumName(runner) << " costume " << costume << " stored at " << stored;
            }
        }
    }
}

TEST_F(RichRoster, EachPerkStepFloatsItsGainAndOnlyALastOneThatAddsNothingSaysMax) {
    PassiveSettings& stats = *Global::passiveSettings;
    const auto upgrade = [this](CharacterType runner, int toLevel) {
        // The step to toLevel has index toLevel - 2, so level 2 is bought with the price at index
        // 0. A step paid by video needs one more press to report the video as watched.
        const bool byVideo = CharacterLevel::GetCurrencyOfLevel(toLevel - 2, runner) == Currency::Ad;
        Play(fmt::format("tap UpgradePerk\n{}until store.{} == {} within 1\nwait 0.1",
                         byVideo ? "press PopupsManager.OnRVPopupSuccessButtonPress\n" : "",
                         EnumName(Shifted(PlayerPrefInts::DravikLvl, runner)), toLevel));
        // Read 0.1 seconds after the purchase, while the gain is still floating. The longer wait
        // below keeps it apart from the gain of the next step.
        const std::string gain = Read("text.UpgradePerk/RisingGain/Gain/Value").ToString();
        Play("wait 1.2");
        return gain;
    };
    StoreLevels(1, 0, [](CharacterType, int&, std::vector<int>&) {});
    for (const CharacterType runner : EnumValues<CharacterType>()) {
        // Relies on each runner's perk having the same number in AbilityType as the runner has in
        // CharacterType.
        const auto perk = static_cast<AbilityType>(runner);
        Play(fmt::format("tap Runner{}\nwait 0.5", ToInt(runner)));
        for (int level = 2; level <= CharacterLevel::maxLevels; ++level) {
            // Stats are indexed from 0, so the gain on reaching level 2 is the stat at index 1
            // less the one at index 0.
            const float gain = stats.GetPassiveStat(perk, level - 1) - stats.GetPassiveStat(perk, level - 2);
            EXPECT_EQ(upgrade(runner, level), fmt::format("{}", gain)) << EnumName(runner) << " to " << level;
        }
    }
    // Zenna's ninth level turns rockets back instead of adding a kick, and was a 0 above.
    EXPECT_EQ(stats.kicksPower[8], stats.kicksPower[7]);

    // Were her last level to add no kick either, it would say so.
    const struct Kept {
        std::vector<float>& row;
        std::vector<float> values;
        ~Kept() { row = values; }
    } kept{stats.kicksPower, stats.kicksPower};
    stats.kicksPower[9] = stats.kicksPower[8];
    StoreLevels(9, 0, [](CharacterType, int&, std::vector<int>&) {});
    // The loop above left the last runner on show, so Zenna has to be brought back before her perk
    // can be bought.
    Play("tap Runner1\nwait 0.5");
    EXPECT_EQ(upgrade(CharacterType::Zenna, 10), "Max");
}

TEST(BoostPrice, AVideoStepWithoutAVideoCostsHalfwayBetweenItsNeighbours) {
    // The neighbours of index 2 are 20 and 40, which makes 30; the 0 stored for the video step
    // itself does not count.
    EXPECT_EQ(UICostumeUpgradeItem::SubstitutePrice({10, 20, 0, 40}, 2), 30);
    // With no step before it, the first one takes 0 as its left neighbour, and half of 25 is
    // rounded down to 12.
    EXPECT_EQ(UICostumeUpgradeItem::SubstitutePrice({0, 25}, 0), 12);
}

}  // namespace
