/*
 * Draws one map area as a set of pieces, one per tier, and animates their upgrades. StartUpgrade
 * starts a piece's timer, UpdateGroup advances it each time it is called, and FinishUpgrade
 * settles the result and schedules the new totems, which UpdateReveal shows once their delay is
 * over. `pieceUpgradesCompleted` is the count being drawn, while StepsCompleted asks the manager
 * for the real one; the drawn count is kept back during an animation so that the right step is
 * washed. Init must come first, as it supplies the map screen that the rest relies on.
 */
#include "frontend/map/UIEnvironmentUpgrade.h"

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "frontend/map/UIEnvironmentUpgradeButton.h"
#include "frontend/map/UIMapScreen.h"
#include "progression/environments/EnvironmentManager.h"
#include "ui/feedback/Haptics.h"

namespace {

/// A material property that goes from 1 to 0 while one step of a piece is played.
struct Wash {
    std::string_view property;
    // Compared with the piece's drawn count: a lower step is finished and sits at 0, a higher one
    // waits at 1, and the equal one is being animated.
    int step;
};

// The last two share step 2, so they fade together.
constexpr Wash washes[] = {{"_TextureFade", 0}, {"_Sepia1Lerp", 1}, {"_Sepia2Lerp", 2}, {"_CartographyLerp", 2}};
// A count of 3 is still drawable: it means that every wash is at 0.
constexpr int stepsDrawn = 3;

}  // namespace

void UIEnvironmentUpgradeCharacter::Describe(Schema<UIEnvironmentUpgradeCharacter>& schema) {
    schema.Field("anim", &UIEnvironmentUpgradeCharacter::anim)
        .Field("removeAnimTrigger", &UIEnvironmentUpgradeCharacter::removeAnimTrigger)
        .Field("pfxRemove", &UIEnvironmentUpgradeCharacter::pfxRemove);
}
REGISTER_TYPE(UIEnvironmentUpgradeCharacter);

void UIEnvironmentUpgradeCharacter::OnEnable() {
    // Starting at a random point keeps several characters from idling in unison.
    anim->Play("Idle", Random::Float());
}

void UIEnvironmentUpgradeCharacter::ToggleVisibility(bool visible) {
    anim->Owner()->SetActive(visible);
}

// Starts the exit animation and effect but does not hide the character. That happens when the
// totems of the new level are revealed.
void UIEnvironmentUpgradeCharacter::RemoveCharacter() {
    if (anim) {
        anim->SetTrigger(removeAnimTrigger);
    }
    if (pfxRemove) {
        pfxRemove->Play();
    }
}

void UIEnvironmentUpgrade::TotemArray::Describe(Schema<TotemArray>& schema) {
    schema.Field("totems", &TotemArray::totems);
}

void UIEnvironmentUpgrade::TotemArray::Show(bool shown) const {
    for (const Ref<Object> totem : totems) {
        totem->SetActive(shown);
    }
}

void UIEnvironmentUpgrade::UIEnvironmentUpgradePiece::Describe(Schema<UIEnvironmentUpgradePiece>& schema) {
    schema.Field("pieceRenderer", &Piece::pieceRenderer)
        .Field("pieceFxMesh", &Piece::pieceFxMesh)
        .Field("totemLevels", &Piece::totemLevels)
        .Field("characters", &Piece::characters)
        .Field("upgradeButton", &Piece::upgradeButton);
}

void UIEnvironmentUpgrade::Describe(Schema<UIEnvironmentUpgrade>& schema) {
    schema.Field("area", &UIEnvironmentUpgrade::area)
        .Field("upgradePieces", &UIEnvironmentUpgrade::upgradePieces)
        .Field("piecesContainer", &UIEnvironmentUpgrade::piecesContainer)
        .Field("finalPieceContainer", &UIEnvironmentUpgrade::finalPieceContainer)
        .Field("upgradePieceFinalRenderer", &UIEnvironmentUpgrade::upgradePieceFinalRenderer)
        .Field("completePathRenderer", &UIEnvironmentUpgrade::completePathRenderer);
}
REGISTER_TYPE(UIEnvironmentUpgrade);

int UIEnvironmentUpgrade::StepsCompleted(int tier) const {
    return EnvironmentManager::instance->GetUpgradeGroup(area, tier).upgradesCompleted;
}

bool UIEnvironmentUpgrade::IsUpgrading() const {
    return std::ranges::any_of(upgradePieces, &Piece::isUpgrading);
}

// The screen is stored before anything else because CreateEffect and OnEnable both read it.
void UIEnvironmentUpgrade::Init(UIMapScreen& screen) {
    uiMapScreen = screen;
    for (Piece& piece : upgradePieces) {
        if (piece.upgradeButton->Owner()->Active()) {
            piece.upgradeButton->Init(screen);
            piece.upgradeButton->ToggleButton(!piece.upgradeButton->Group().MaxedOut());
        }
        // Made once per piece, so a repeated Init does not stack up effects.
        if (!piece.upgradePFX) {
            CreateEffect(piece);
        }
    }
    // Called by hand because an enable that came before Init returned early, with no map screen to
    // work with.
    OnEnable();
}

void UIEnvironmentUpgrade::CreateEffect(Piece& piece) {
    piece.upgradePFX = Instantiate(uiMapScreen->upgradeEffect, piece.pieceRenderer->Owner());
    // The effect's first child must carry the particle system; it is given this piece's mesh, so
    // the particles follow its shape.
    piece.upgradePFX->Child(0)->Get<ParticleSystem>()->shapeMesh = piece.pieceFxMesh;
    piece.upgradePFX->SetActive(false);
}

void UIEnvironmentUpgrade::OnEnable() {
    if (!uiMapScreen) {
        return;
    }
    for (int tier = 0; tier < TierCount(); ++tier) {
        // An upgrade cut short when the area was disabled is completed at once here, not resumed
        // from its old timer.
        if (upgradePieces[tier].isUpgrading) {
            FinishUpgrade(tier);
        }
    }
    // Only a progress of exactly 1 swaps the separate pieces for the final one.
    const bool complete = EnvironmentManager::instance->AreaProgress(area) == 1.0f;
    ToggleFinalPiece(complete);
    TogglePieces(!complete);
    if (complete) {
        UpdateFinalPieceMaterial(0.0f);
    }
}

void UIEnvironmentUpgrade::ToggleGroup(bool enabled, float baseDelay, float interval) {
    Owner()->SetActive(enabled);
    if (!enabled) {
        return;
    }
    RefreshMapTotems(baseDelay, interval);
    for (int tier = 0; tier < TierCount(); ++tier) {
        // Brings the drawn count up to the manager's before the material is set from it.
        upgradePieces[tier].pieceUpgradesCompleted = StepsCompleted(tier);
        RefreshUpgradeMaterial(tier);
    }
}

void UIEnvironmentUpgrade::RefreshMapTotems(float baseDelay, float interval) {
    for (int tier = 0; tier < TierCount(); ++tier) {
        Piece& piece = upgradePieces[tier];
        piece.isAnimDelaying = true;
        piece.animDelayTimer = 0.0f;
        // Tiers appear one after another: a base delay of 0.5 and an interval of 0.2 give 0.5, 0.7
        // and 0.9 for the first three.
        piece.animDelayDuration = static_cast<float>(tier) * interval + baseDelay;

        // Straight after a purchase, the level just left stays until the new one replaces it.
        const int keptLevel = baseDelay == 0.0f ? StepsCompleted(tier) - 1 : -1;
        // With no base delay and 2 steps completed, level 1 stays on show. A kept level of -1
        // matches no index, so everything is hidden, as it is for a piece with no steps completed.
        for (int level = 0; level < Count(piece.totemLevels); ++level) {
            if (level != keptLevel) {
                piece.totemLevels[level].Show(false);
            }
        }
        for (int level = 0; level < Count(piece.characters); ++level) {
            if (level != keptLevel) {
                piece.characters[level]->ToggleVisibility(false);
            }
        }
    }
}

void UIEnvironmentUpgrade::RefreshUpgradeMaterial(int tier) {
    const Piece& piece = At(upgradePieces, tier);
    // A count outside 0 to 3 leaves the material as it was.
    if (piece.pieceUpgradesCompleted < 0 || piece.pieceUpgradesCompleted > stepsDrawn) {
        return;
    }
    // For a count of 2, the washes of steps 0 and 1 are set to 0 and both washes of step 2 to 1.
    for (const Wash& wash : washes) {
        piece.pieceRenderer->OwnMaterial()->SetFloat(wash.property,
                                                     wash.step < piece.pieceUpgradesCompleted ? 0.0f : 1.0f);
    }
}

// Touches only the washes of the step in progress, so at a count of 3 it changes nothing. The
// curve is inverted: where it gives 0.25, the property becomes 0.75.
void UIEnvironmentUpgrade::UpdateLevelMaterial(const Piece& piece, float progress) {
    for (const Wash& wash : washes) {
        if (wash.step == piece.pieceUpgradesCompleted) {
            piece.pieceRenderer->OwnMaterial()->SetFloat(wash.property,
                                                         1.0f - uiMapScreen->upgradePropertyCurve.Evaluate(progress));
        }
    }
}

void UIEnvironmentUpgrade::StartUpgrade(int tier) {
    Audio::Play("Anim_MapScreenUpgrade_01");
    Piece& piece = At(upgradePieces, tier);
    piece.upgradeTimer = 0.0f;
    piece.isUpgrading = true;
    piece.upgradePFX->SetActive(true);
    // The drawn count must still be the old one here, since it picks the character of the level
    // being left. The list therefore needs an entry for each level that can be upgraded.
    At(piece.characters, piece.pieceUpgradesCompleted)->RemoveCharacter();
    uiMapScreen->BeginUpdateProgressBar();
}

bool UIEnvironmentUpgrade::UpdateGroup(float dt) {
    // Taken before the loop, because FinishUpgrade clears the flag. The call in which the last
    // upgrade ends therefore still returns true.
    const bool wasUpgrading = IsUpgrading();
    for (int tier = 0; tier < TierCount(); ++tier) {
        Piece& piece = upgradePieces[tier];
        if (!piece.isUpgrading) {
            continue;
        }
        piece.upgradeTimer += dt;
        if (piece.upgradeTimer < uiMapScreen->upgradeAnimDuration) {
            // The timer is below the duration here, so progress stays under 1: 0.5 seconds of 2
            // gives 0.25. The full 1 is applied by FinishUpgrade.
            UpdateLevelMaterial(piece, piece.upgradeTimer / uiMapScreen->upgradeAnimDuration);
        } else {
            Haptics::Play(Haptics::Kind::Success);
            FinishUpgrade(tier);
        }
    }
    // After the upgrades, so that the totems which a finished one hid are back before the frame is drawn.
    for (int tier = 0; tier < TierCount(); ++tier) {
        UpdateReveal(tier, dt);
    }
    return wasUpgrading;
}

void UIEnvironmentUpgrade::UpdateReveal(int tier, float dt) {
    Piece& piece = upgradePieces[tier];
    if (!piece.isAnimDelaying) {
        return;
    }
    piece.animDelayTimer += dt;
    if (piece.animDelayTimer < piece.animDelayDuration) {
        return;
    }
    // Cleared so that the reveal happens once for each RefreshMapTotems.
    piece.isAnimDelaying = false;
    for (int level = 0; level < Count(piece.totemLevels); ++level) {
        // Levels are indexed by steps completed: none shows level 0, two show level 2. A count
        // past the end of the list shows no totems.
        piece.totemLevels[level].Show(level == StepsCompleted(tier));
    }
    // Hides the characters of all levels, including the one kept on show since the purchase.
    for (const Ref<UIEnvironmentUpgradeCharacter> character : piece.characters) {
        character->ToggleVisibility(false);
    }
}

void UIEnvironmentUpgrade::FinishUpgrade(int tier) {
    Piece& piece = upgradePieces[tier];
    piece.isUpgrading = false;
    // Must run before the count is updated. It takes the step just played to its end value; with
    // the new count it would wash the next step instead, ahead of its purchase.
    UpdateLevelMaterial(piece, 1.0f);
    piece.pieceUpgradesCompleted = StepsCompleted(tier);
    uiMapScreen->BeginOnUpgradeComplete(piece.upgradeButton->Owner());
    // Restarts the reveal for every tier, not just this one. With both delays at zero, each is due
    // at the next UpdateReveal.
    RefreshMapTotems(0.0f, 0.0f);
}

void UIEnvironmentUpgrade::ToggleFinalPiece(bool shown) {
    finalPieceContainer->SetActive(shown);
}

void UIEnvironmentUpgrade::TogglePieces(bool shown) {
    piecesContainer->SetActive(shown);
}

void UIEnvironmentUpgrade::UpdateFinalPieceMaterial(float erosion) {
    upgradePieceFinalRenderer->OwnMaterial()->SetFloat("_RevealErosion", erosion);
}

// The value goes to the material as given, unclamped, so its range is up to the caller.
void UIEnvironmentUpgrade::UpdateCompletePathMaterial(float progress) {
    completePathRenderer->OwnMaterial()->SetFloat("_Progress", progress);
}

Vec3 UIEnvironmentUpgrade::GetGroupLocalPosition() const {
    return Owner()->LocalPosition();
}
