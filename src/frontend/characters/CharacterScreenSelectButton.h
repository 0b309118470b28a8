#pragma once

#include "engine/scene/Component.h"

#include <string>
#include <vector>

class Animator;
class Button;
class Image;
class Picture;

/// One character or costume in a row of the characters screen.
class CharacterScreenSelectButton final : public Component {
public:
    NESTED_ENUM(Type, Character, Costume);

    static void Describe(Schema<CharacterScreenSelectButton>& schema);

    void Init(int currentCostume, int current);
    /// Returns whether this button is the selected one.
    bool Refresh(int currentCostume, int current, bool lockAll);
    void SelectCostume();

    Ref<Animator> anim;
    int index = 0;  ///< Of the character or the costume.

private:
    bool IsChosen(int currentCostume, int current) const;
    bool IsLocked(int current) const;

    Type buttonType = Type::Character;
    Ref<Object> lockedHeirarchy;
    Ref<Object> selectedHeirarchy;
    Ref<Image> charProfile;
    std::vector<Ref<Picture>> charProfileSprites;  ///< A costume button's picture, by character.

    bool selected = false;
};

/// A row of select buttons, which takes no presses while the chosen one animates.
class CharacterScreenButtonManager final : public Component {
public:
    static void Describe(Schema<CharacterScreenButtonManager>& schema);

    void InitialiseButtons(int currentCostume, int current);
    void UpdateButtons(int currentCostume, int current, bool lockAll);
    void StopInput();

private:
    void OnDisable() override;

    void TakePresses(bool take);
    Sequence AnimFinished();

    std::vector<Ref<CharacterScreenSelectButton>> buttonsScript;
    std::vector<Ref<Button>> buttons;
    std::string activeStateName;  ///< The state in which a button's press animation ends.

    Ref<Animator> currentAnim;
};
