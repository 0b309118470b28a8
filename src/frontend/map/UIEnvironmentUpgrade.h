#pragma once

#include "engine/scene/Component.h"
#include "foundation/core/Enums.h"

#include <string>
#include <vector>

class Animator;
class Material;
class Mesh;
class ParticleSystem;
class Renderer;
class UIEnvironmentUpgradeButton;
class UIMapScreen;

/// A small figure on a map piece, which leaves when the piece is upgraded.
class UIEnvironmentUpgradeCharacter final : public Component {
public:
    static void Describe(Schema<UIEnvironmentUpgradeCharacter>& schema);

    void ToggleVisibility(bool visible);
    void RemoveCharacter();

private:
    void OnEnable() override;

    Ref<Animator> anim;
    std::string removeAnimTrigger = "Death";
    Ref<ParticleSystem> pfxRemove;
};

/// One environment's map: pieces that go from a faded sketch to full colour as their steps are bought.
class UIEnvironmentUpgrade final : public Component {
public:
    /// What stands on a piece at one step level.
    struct TotemArray {
        static void Describe(Schema<TotemArray>& schema);
        void Show(bool shown) const;

        std::vector<Ref<Object>> totems;
    };

    /// One upgradeable piece of the map.
    struct UIEnvironmentUpgradePiece {
        static void Describe(Schema<UIEnvironmentUpgradePiece>& schema);

        Ref<Renderer> pieceRenderer;
        Ref<Mesh> pieceFxMesh;
        std::vector<TotemArray> totemLevels;
        std::vector<Ref<UIEnvironmentUpgradeCharacter>> characters;
        Ref<UIEnvironmentUpgradeButton> upgradeButton;

        int pieceUpgradesCompleted = 0;  ///< Lags behind the saved count until a step's animation has ended.
        bool isUpgrading = false;
        float upgradeTimer = 0.0f;
        Ref<Object> upgradePFX;
        bool isAnimDelaying = false;
        float animDelayTimer = 0.0f;
        float animDelayDuration = 0.0f;
    };

    static void Describe(Schema<UIEnvironmentUpgrade>& schema);

    void Init(UIMapScreen& screen);
    /// A piece's totems appear `baseDelay` plus its tier times `interval` seconds from now.
    void ToggleGroup(bool enabled, float baseDelay, float interval);
    void RefreshMapTotems(float baseDelay, float interval);
    void RefreshUpgradeMaterial(int tier);
    void StartUpgrade(int tier);
    /// Returns whether a piece was upgrading in this frame.
    bool UpdateGroup(float dt);
    bool IsUpgrading() const;

    void ToggleFinalPiece(bool shown);
    void TogglePieces(bool shown);
    void UpdateFinalPieceMaterial(float erosion);
    void UpdateCompletePathMaterial(float progress);
    Vec3 GetGroupLocalPosition() const;

private:
    using Piece = UIEnvironmentUpgradePiece;

    void OnEnable() override;

    int TierCount() const { return static_cast<int>(upgradePieces.size()); }
    int StepsCompleted(int tier) const;
    void CreateEffect(Piece& piece);
    void UpdateReveal(int tier, float dt);
    void UpdateLevelMaterial(const Piece& piece, float progress);
    void FinishUpgrade(int tier);

    KitArea area = KitArea::Jungle;
    std::vector<Piece> upgradePieces;
    Ref<Object> piecesContainer;
    Ref<Object> finalPieceContainer;
    Ref<Renderer> upgradePieceFinalRenderer;
    Ref<Renderer> completePathRenderer;

    Ref<UIMapScreen> uiMapScreen;
};
