/*
 * Picks the picture by character first and then by that character's costume, from the table that
 * GlobalIcons::Init must have filled beforehand.
 */
#include "ui/framework/ChosenRunnerFace.h"

#include "engine/Engine.h"
#include "engine/canvas/Image.h"
#include "foundation/core/Global.h"
#include "ui/framework/GlobalIcons.h"

REGISTER_TYPE(ChosenRunnerFace);

void ChosenRunnerFace::OnEnable() {
    const CharacterType runner = Global::startingCharacter;
    Get<Image>()->picture = At(At(Global::icons->characterCostumeIcons, runner), At(Global::costumes, runner));
}
