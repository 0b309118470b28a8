/*
 * Checks the menu tutorial's stored steps, the lifting of a highlighted element into another
 * layer, and one-off hints. Small scenes are built from text, and frames are stepped by hand
 * because lifting waits until the element has kept still for about 30 frames. FTUEMoveToFront is
 * driven through static calls, one that shows a step and one that hides it, and hiding must undo
 * the lift.
 */
#include "engine/canvas/Rect.h"
#include "engine/platform/Store.h"
#include "progression/tutorial/FTUEMenuManager.h"
#include "progression/tutorial/FTUEMoveToFront.h"
#include "progression/tutorial/SimpleFTUE.h"
#include "support/EngineTest.h"

namespace {

using MenuTutorial = EngineTest;

TEST_F(MenuTutorial, RecognisesStepsThatOlderVersionsStored) {
    Store::SetInt("ftueViewed_Map01", 1);
    EXPECT_TRUE(FTUEMenuManager::HasCompletedFtue(MenuFTUEType::OpenMap));
    // Asking about the step has also stored it under its newer key.
    EXPECT_EQ(Store::GetInt("MenuFTUE_OpenMap"), 1);

    Store::SetInt("ftueViewed_Map4", 1);
    Store::SetInt("MenuFTUE_Map4", 0);
    // The 1 in ftueViewed_Map4 does not complete the step while MenuFTUE_Map4 holds 0.
    EXPECT_FALSE(FTUEMenuManager::HasCompletedFtue(MenuFTUEType::SecondRunPlay));
}

TEST_F(MenuTutorial, LiftsAnElementOnceItIsStillAndPutsItBackInItsPlace) {
    const Ref<Object> root = Make(R"(
        Rect: {}
        Canvas: {}
        children:
          - name: Row
            children: [{name: Target, Rect: {}, FTUEMoveToFront: {menuFTUEType: OpenMap}}, {name: Other}]
          - {name: Layer})");
    const Ref<Object> target = root->FindChild("Row/Target");
    FTUEMoveToFront::OnMenuFTUEShown(MenuFTUEType::OpenMap, root->FindChild("Layer"));
    Step(20);
    // The move starts the wait afresh. After 29 more frames, 49 since the step was shown, the
    // element is still in its row; 3 more lift it.
    target->Get<Rect>()->SetAnchoredPosition({5, 0});
    Step(29);
    EXPECT_EQ(target->Parent()->name, "Row");
    Step(3);
    EXPECT_EQ(target->Parent()->name, "Layer");

    FTUEMoveToFront::OnFTUEHidden();
    // It returns as the first child, ahead of Other, and is not just added at the end of the row.
    EXPECT_EQ(root->FindChild("Row")->Child(0), target);
}

TEST_F(MenuTutorial, LiftsAnElementOnlyOnceThePanelAroundItHasSettled) {
    const Ref<Object> root = Make(R"(
        Rect: {}
        Canvas: {}
        children:
          - {name: Dock, Rect: {}, children: [{name: Target, Rect: {}, FTUEMoveToFront: {menuFTUEType: OpenMap}}]}
          - {name: Layer})");
    const Ref<Object> dock = root->FindChild("Dock");
    const Ref<Object> target = dock->FindChild("Target");
    const auto show = [&] { FTUEMoveToFront::OnMenuFTUEShown(MenuFTUEType::OpenMap, root->FindChild("Layer")); };
    show();
    Step(31);
    FTUEMoveToFront::OnFTUEHidden();

    // The step comes again as the dock slides back in from below.
    for (float y = -160; y < 0; y += 10) {
        // The dock moves before each of the 16 frames, from -160 to -10, while the target keeps
        // its place within it. Watching only the target's own anchored position would lift it in
        // mid-slide.
        dock->Get<Rect>()->SetAnchoredPosition({0, y});
        if (y == -160) {
            // Shown once the dock is already at its lowest, so the wait begins during the slide.
            show();
        }
        Step();
        EXPECT_EQ(target->Parent(), dock) << y;
    }
    dock->Get<Rect>()->SetAnchoredPosition({0, 0});
    Step(31);
    EXPECT_EQ(target->Parent()->name, "Layer");
    // Lifted at the right moment, the target stands where the dock came to rest.
    EXPECT_EQ(target->Position(), dock->Position());
}

TEST_F(MenuTutorial, OneOffHintsShowInTurn) {
    const auto hints = Make<SimpleFTUE>(R"(
        name: Shop
        children:
          - name: Hints
            SimpleFTUE: {ftueHierarchy: ./All, ftueSubScreens: [./All/First, ./All/Second]}
            children: [{name: All, children: [{name: First}, {name: Second}]}])");
    hints->FTUEComplete();
    // The key holds the names of the objects down to the hint, so hints of the same name elsewhere
    // are stored apart.
    EXPECT_EQ(Store::GetInt("SimpleFTUE_Shown_Shop/Hints/First"), 1);
    // The first hint is done and the second is not up yet, so there is nothing to complete.
    EXPECT_THROW(hints->FTUEComplete(), Error);

    hints->CheckForNextFTUE();
    EXPECT_TRUE(hints->Owner()->FindChild("All/Second")->ActiveInScene());
    EXPECT_FALSE(hints->Owner()->FindChild("All/First")->Active());
}

}  // namespace
