/*
 * Declares the challenge list and its character tabs, two components that each keep their own idea
 * of the current character. Both start at the same character, and the selector passes each later
 * change on to the list, which keeps them in step.
 */
#pragma once

#include "engine/scene/Component.h"
#include "foundation/core/Enums.h"

class Animator;
class Button;
class ChallengeItem;
class Image;
class LayoutGroup;
class Picture;
class UILocLabelBase;

/// Lists one character's challenges.
class UIChallengeScreen final : public Component {
public:
    static inline Ref<UIChallengeScreen> instance;

    static void Describe(Schema<UIChallengeScreen>& schema);

    void ChangeCharacter(CharacterType character);
    void Refresh();

private:
    void OnCreate() override;
    void OnEnable() override;
    void SpawnChallengeItems(int count);

    Ref<Image> titleBanner;
    Ref<UILocLabelBase> titleLoc;
    std::vector<Ref<Picture>> banners;  ///< By character.
    Ref<LayoutGroup> layoutGroup;
    Ref<ChallengeItem> challengeItemPrefab;
    float layoutGroupSpacing = 40;
    // Only the starting size; Refresh adds rows when a character has more challenges.
    int challengeItemPoolSize = 5;

    // In display order. Rows past the current character's last challenge stay here, inactive, for
    // reuse.
    std::vector<Ref<ChallengeItem>> challengeItems;
    CharacterType currentCharacter = CharacterType::Dravik;
};

/// The character tabs of the challenge screen. Its lists are by character.
class ChallengeScreenCharacterSelector final : public Component {
public:
    static void Describe(Schema<ChallengeScreenCharacterSelector>& schema);

    // Does nothing if the character is already selected.
    void SetSelectedCharacter(CharacterType character);
    void Refresh();

private:
    void OnEnable() override;

    std::vector<Ref<Animator>> characterAnimators;
    std::vector<Ref<Button>> characterButtons;
    std::vector<Ref<Object>> lockedHierarchies, selectedHierarchies;
    int debugCharacterLock = 1;  ///< How many characters have challenges.

    CharacterType selectedCharacter = CharacterType::Dravik;
    // The highest usable index, not a count: 0 still leaves the first character open.
    int unlockedCharacters = 0;
};
