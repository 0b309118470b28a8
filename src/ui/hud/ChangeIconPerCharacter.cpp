/*
 * Gives the images of every live instance the picture of the current character, in one static
 * call. Instances join the registry when created and leave it when destroyed, so the call reaches
 * only those that exist.
 */
#include "ui/hud/ChangeIconPerCharacter.h"

#include "engine/Engine.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Picture.h"
#include "runner/character/Character.h"

namespace {

Registry<ChangeIconPerCharacter> instances;

}  // namespace

void ChangeIconPerCharacter::Describe(Schema<ChangeIconPerCharacter>& schema) {
    schema.Field("images", &ChangeIconPerCharacter::images)
        .Field("dravikSprite", &ChangeIconPerCharacter::dravikSprite)
        .Field("zennaSprite", &ChangeIconPerCharacter::zennaSprite)
        .Field("tobbetSprite", &ChangeIconPerCharacter::tobbetSprite)
        .Field("ilvanneSprite", &ChangeIconPerCharacter::ilvanneSprite);
}
REGISTER_TYPE(ChangeIconPerCharacter);

void ChangeIconPerCharacter::OnCreate() {
    instances.Add(this);
}

void ChangeIconPerCharacter::OnDestroy() {
    instances.Remove(this);
}

void ChangeIconPerCharacter::UpdateIcon() {
    instances.ForEach([](const ChangeIconPerCharacter& icon) {
        // The order is the mapping: characterName is the index into this array, so it has to
        // follow the order of the character enum.
        const std::array sprites{icon.dravikSprite, icon.zennaSprite, icon.tobbetSprite, icon.ilvanneSprite};
        for (const Ref<Image> image : icon.images) {
            // Empty slots in the list are skipped.
            if (image) {
                image->picture = At(sprites, Character::playerInstance->characterName);
            }
        }
    });
}
