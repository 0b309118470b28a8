#pragma once

#include "engine/scene/Component.h"
#include "foundation/core/Enums.h"

#include <vector>

class CurrencyBar;

/// The number under which a step of the menu tutorial is reported.
struct MenuFTUETypeWithIndex {
    static void Describe(Schema<MenuFTUETypeWithIndex>& schema);

    MenuFTUEType menuFTUEType = MenuFTUEType::FirstRunPlay;
    int index = 0;
};

/// Shows the one-off steps of the menu tutorial. A step counts as done from the moment it shows.
class FTUEMenuManager final : public Component {
public:
    static inline Ref<FTUEMenuManager> instance;

    static void Describe(Schema<FTUEMenuManager>& schema);

    /// Reads the store itself, so it may be asked before the game's data is loaded.
    static bool HasCompletedFtue(MenuFTUEType type);
    static void ForceCompleteFTUE(MenuFTUEType type);
    static void ShowFTUE(MenuFTUEType type, bool hideOtherScreens);

    void HideFTUE(bool hidePanel);
    bool IsShowingFTUE() const;
    bool IsShowingFTUE(MenuFTUEType type) const;
    void EnableFTUESubPanel(MenuFTUEType type);
    void SendFTUEAnalytic(MenuFTUEType type) const;

    std::vector<Ref<Object>> ftueDarkenator;  ///< By step: the layer above the overlay that elements are lifted into.
    bool ftueVisible = false;

private:
    void OnCreate() override;

    static void FindCurrencyBar();

    static inline Ref<CurrencyBar> FTUEMenuCurrencyBar;

    std::vector<Ref<Object>> ftuePanels;  ///< By step.
    std::vector<MenuFTUETypeWithIndex> ftueIndices;
};
