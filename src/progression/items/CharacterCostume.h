/*
 * Declares the component that holds the runner's one costume at a time and announces each change
 * through an event.
 */
#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "foundation/core/Enums.h"

#include <vector>

class Character;
class CostumeItem;
class Material;
struct CharacterItem;

/// Dresses the runner in the equipped costume.
class CharacterCostume final : public Component {
public:
    static void Describe(Schema<CharacterCostume>& schema);

    void Initialise();
    void EquipItem(const CharacterItem& item);
    void ToggleCulling(bool state);

    // Null until a model is built, and again after equipping an item that has none.
    Ref<CostumeItem> currentCostume;
    Event<> onItemEquipped;

private:
    void BuildModel(const CharacterItem& item);

    CharacterType character = CharacterType::Dravik;
    Ref<Character> playerScript;
    std::vector<Ref<Material>> skinMats;
    // New models are placed under this object, and everything already under it is removed first.
    Ref<Object> costumeParent;
};
