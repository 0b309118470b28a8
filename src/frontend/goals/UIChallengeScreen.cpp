/*
 * Fills a list with one character's challenges and runs the tabs that choose the character. A tap
 * on a tab updates the selector's own state first, then reaches the list through the static
 * `instance`, which reports the change and redraws. The list reuses a pool of rows that grows when
 * a character has more challenges than it holds and does not shrink; spare rows are switched off.
 */
#include "frontend/goals/UIChallengeScreen.h"

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/LayoutGroup.h"
#include "foundation/data/ChallengesStats.h"
#include "foundation/localisation/UILocLabelBase.h"
#include "foundation/settings/PlayerPrefsManager.h"
#include "frontend/goals/ChallengeItem.h"
#include "frontend/store/Purchasing.h"
#include "progression/tutorial/FTUEMenuManager.h"

void UIChallengeScreen::Describe(Schema<UIChallengeScreen>& schema) {
    schema.Field("titleBanner", &UIChallengeScreen::titleBanner)
        .Field("titleLoc", &UIChallengeScreen::titleLoc)
        .Field("banners", &UIChallengeScreen::banners)
        .Field("layoutGroup", &UIChallengeScreen::layoutGroup)
        .Field("challengeItemPrefab", &UIChallengeScreen::challengeItemPrefab)
        .Field("layoutGroupSpacing", &UIChallengeScreen::layoutGroupSpacing)
        .Field("challengeItemPoolSize", &UIChallengeScreen::challengeItemPoolSize);
}
REGISTER_TYPE(UIChallengeScreen);

void UIChallengeScreen::OnCreate() {
    // The first screen created stays the shared instance. A later one removes itself before it
    // spawns any rows.
    if (instance) {
        DestroyComponent();
        return;
    }
    instance = this;
    SpawnChallengeItems(challengeItemPoolSize);
}

void UIChallengeScreen::OnEnable() {
    if (FTUEMenuManager::instance->IsShowingFTUE(MenuFTUEType::Challenges)) {
        FTUEMenuManager::instance->HideFTUE(true);
    }
    layoutGroup->spacing = layoutGroupSpacing;
    Refresh();
}

void UIChallengeScreen::SpawnChallengeItems(int count) {
    for (int i = 0; i < count; ++i) {
        challengeItems.push_back(Instantiate(challengeItemPrefab, layoutGroup->Owner()));
        // Rows start hidden, so that pool entries without a challenge do not show up in the
        // layout.
        challengeItems.back()->Owner()->SetActive(false);
    }
}

void UIChallengeScreen::ChangeCharacter(CharacterType character) {
    currentCharacter = character;
    Purchasing::ReportButton(AnalyticsManager::ConvertToCamelCase(fmt::format("Challenges_Character_{}", character)),
                             AnalyticsManager::UIAction::CharacterChange);
    Refresh();
}

void UIChallengeScreen::Refresh() {
    titleLoc->SetCSVLineNo(LocIDs::Challenges);
    titleBanner->picture = At(banners, currentCharacter);
    const std::vector<ChallengesStat*>& rows = ChallengesStats::statsByCharacter[currentCharacter];
    // Only the shortfall is spawned. With 5 items in the pool, 7 challenges add 2, while 3
    // challenges give -2 and the spawn loop does not run.
    SpawnChallengeItems(Count(rows) - Count(challengeItems));
    for (size_t i = 0; i < challengeItems.size(); ++i) {
        if (i < rows.size()) {
            // The row is given the table's own entry by reference, not a copy made here.
            challengeItems[i]->Populate(*rows[i], true, true);
        } else {
            challengeItems[i]->Owner()->SetActive(false);
        }
    }
}

void ChallengeScreenCharacterSelector::Describe(Schema<ChallengeScreenCharacterSelector>& schema) {
    schema.Field("characterAnimators", &ChallengeScreenCharacterSelector::characterAnimators)
        .Field("characterButtons", &ChallengeScreenCharacterSelector::characterButtons)
        .Field("lockedHierarchies", &ChallengeScreenCharacterSelector::lockedHierarchies)
        .Field("selectedHierarchies", &ChallengeScreenCharacterSelector::selectedHierarchies)
        .Field("debugCharacterLock", &ChallengeScreenCharacterSelector::debugCharacterLock)
        .Method("SetSelectedCharacter", &ChallengeScreenCharacterSelector::SetSelectedCharacter);
}
REGISTER_TYPE(ChallengeScreenCharacterSelector);

void ChallengeScreenCharacterSelector::OnEnable() {
    // Read again on each enable, so a character unlocked since the last visit becomes usable.
    unlockedCharacters = PlayerPrefsManager::GetInt(PlayerPrefInts::CharactersUnlocked);
    Refresh();
}

void ChallengeScreenCharacterSelector::SetSelectedCharacter(CharacterType character) {
    // A tap on the tab already selected neither redraws the list nor reports a change.
    if (character != selectedCharacter) {
        selectedCharacter = character;
        Refresh();
        // Needs the challenge screen to have been created already, since `instance` is set in its
        // OnCreate.
        UIChallengeScreen::instance->ChangeCharacter(character);
    }
}

void ChallengeScreenCharacterSelector::Refresh() {
    for (int i = 0; i < characterCount; ++i) {
        const bool selected = i == ToInt(selectedCharacter);
        // The two limits count differently: `debugCharacterLock` is a number of characters,
        // `unlockedCharacters` the highest index allowed. With 3 and 1, tabs 0 and 1 are usable
        // and tab 2 is locked; with 1, only tab 0 is, whatever has been unlocked.
        const bool usable = i < debugCharacterLock && i <= unlockedCharacters;
        At(selectedHierarchies, i)->SetActive(selected);
        At(lockedHierarchies, i)->SetActive(!usable);
        At(characterButtons, i)->SetInteractable(usable);
        // The opposite trigger is cleared first, so that one still pending from an earlier refresh
        // cannot undo the state set here.
        At(characterAnimators, i)->ResetTrigger(selected ? AnimId("Normal") : AnimId("Pressed"));
        At(characterAnimators, i)->SetTrigger(selected ? AnimId("Pressed") : AnimId("Normal"));
    }
}
