#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "foundation/core/Enums.h"

class Canvas;
class Label;
class LineRenderer;
class PathKitSet;
struct ExplicitKit;

/// The developer's menu: jumps to levels and test scenes, plays every kit in turn, wipes or unlocks progress, and
/// shows what the track builder is doing. A player's build switches it off as soon as it is enabled, and its buttons
/// work only from whatever still calls them.
class DebugMenu final : public Component {
public:
    /// The menu never sets it, so what looks it up finds none.
    static inline Ref<DebugMenu> instance;

    static void Describe(Schema<DebugMenu>& schema);

    void StartMinigameDebug(int levelIndex);
    void PlayAllKitsInSequence();
    void ClearData();
    void ToggleInstantRespawns();
    void UnlockAllCharacters();
    void UIOff();
    void UIOffKeepHUD();
    void ToggleDebugMenu();
    void ToggleDebugInfo();
    void ToggleVehicle();
    void Ability();
    void SkipDay();
    void TogglePrototypeMenu(bool active);
    void LoadPrototype(std::string prototype);
    /// Screen positions. Only while the overlay shows: `start` begins a new trail at `startPos`.
    void DrawLine(Vec3 endPos, Vec3 startPos, bool start);
    void NextQualityLevel();

    bool IsDebugMenuActive() const;
    bool ShowsInfo() const { return showInfo; }
    bool HidesUI() const { return hideUI; }

    /// Every kit of `source` in its order, each once with every obstacle layout that is not another runner's.
    static std::vector<ExplicitKit> AllKitsInOrder(PathKitSet& source, CharacterType runner);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;
    void OnLateFrame() override;
    void ShowStatistics() const;
    static void SetUpAllKits();

    Ref<Object> debugMenu;
    Ref<Object> debugInfo;
    Ref<Object> optionsButtonContainer;
    Ref<Object> prototypesButtonContainer;
    Ref<Label> okit;
    Ref<Label> pathKit;
    Ref<Label> difficulty;
    Ref<LineRenderer> debugLine;
    Ref<Label> qualityLevelText;
    Ref<Canvas> uiCanvas;

    // What the overlay shows. Nothing tells it the current kits, so only the difficulty is ever filled in.
    std::string currentOkit, currentPathKit, currentDifficulty;
    bool showInfo = false;
    bool hideUI = false;
};
