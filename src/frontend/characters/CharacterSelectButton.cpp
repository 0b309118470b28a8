/*
 * Turns touches on the 3D stage behind the hub into the opening of the characters screen or the
 * map. Each frame passes a shared cooldown, a start delay and a check of the open panels before a
 * touch counts. The target is fixed where the first finger goes down and opened when it lifts,
 * unless a swipe was under way. Both openings go through `MayLeaveHub`, and the one for characters
 * may have to wait for loading.
 */
#include "frontend/characters/CharacterSelectButton.h"

#include "engine/Engine.h"
#include "engine/audio/Audio.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/CanvasQueries.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "foundation/core/Global.h"
#include "foundation/settings/PlayerPrefsManager.h"
#include "frontend/map/UIMapScreen.h"
#include "frontend/menu/MenuHelpers.h"
#include "frontend/preview/CharacterPreviewArea.h"
#include "progression/tutorial/FTUEMenuManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/publishing/PublishingServices.h"
#include "ui/framework/PanelManager.h"
#include "ui/framework/SuperButton.h"
#include "ui/framework/SwipingManager.h"

namespace {

bool IsOpen(PanelID panel) {
    return PanelManager::Instance->IsScreenEnabled(panel);
}

// Asked inside both opening methods and not in `OpenTarget`, because those methods are also
// registered by name in `Describe` and can be reached without a tap on the stage.
bool MayLeaveHub() {
    return PlayerPrefsManager::GetInt(PlayerPrefInts::FTUEReadyToSeeCharactersScreen, 0) > 0 &&
           !IsOpen(PanelID::Popups) && !FTUEMenuManager::instance->IsShowingFTUE(MenuFTUEType::Challenges);
}

void AnnounceOpening(const std::string& button, std::string_view breadcrumb) {
    FTUEMenuManager::instance->HideFTUE(false);
    AnalyticsManager::SendUIInteractionEvent(button, AnalyticsManager::UIAction::PanelChange,
                                             AnalyticsManager::UIType::Button);
    Breadcrumb(breadcrumb);
}

}  // namespace

void CharacterSelectButton::Describe(Schema<CharacterSelectButton>& schema) {
    schema.Field("delay", &CharacterSelectButton::delay)
        .Field("cam", &CharacterSelectButton::cam)
        .Field("lockCooldownAfterAnim", &CharacterSelectButton::lockCooldownAfterAnim);
    schema.Method("OpenCharacterScreen", &CharacterSelectButton::OpenCharacterScreen)
        .Method("OpenMapScreen", &CharacterSelectButton::OpenMapScreen);
}
REGISTER_TYPE(CharacterSelectButton);

void CharacterSelectButton::OnEnable() {
    ready = false;
    readyTime = Time::Now() + delay;
}

// The cooldown runs on real time and the start delay on `Time::Now`. The order matters:
// `swipingManager`, used further down and in `TargetAt`, is looked up by `WaitUntilReady`, so
// nothing may touch it before `ready` is set.
void CharacterSelectButton::OnFrame() {
    if (Time::RealNow() < SuperButton::cooldownEndTime) {
        return;
    }
    if (!ready) {
        WaitUntilReady();
        return;
    }
    if (!IsOpen(PanelID::MainMenu) || IsOpen(PanelID::DailyRewards) || IsOpen(PanelID::WhatsNew) ||
        Input::Touches().empty()) {
        return;
    }
    const Touch touch = Input::Touches().front();
    if (touch.phase == Touch::Phase::Began) {
        // A press made from the keyboard has no target, so its release opens nothing.
        pressed = touch.fromKeyboard ? Target::None : TargetAt(touch.position);
    } else if (touch.phase == Touch::Phase::Ended) {
        if (!swipingManager->swiping && pressed != Target::None) {
            OpenTarget();
        }
        pressed = Target::None;
    }
}

// As long as the swiping manager is not found, each frame pushes the ready time on, so the full
// delay also follows the find. Found at 5.0 with a delay of 0.2, the stage becomes ready in the
// first frame after 5.2, and touches count from the frame after that. On a later enabling the
// manager is known and the time set by `OnEnable` stands.
void CharacterSelectButton::WaitUntilReady() {
    if (!swipingManager) {
        if (const Ref<Object> hub = Object::Find("MainMenu")) {
            swipingManager = hub->Get<SwipingManager>();
        }
        readyTime = Time::Now() + delay;
    }
    ready = Time::Now() > readyTime;
}

CharacterSelectButton::Target CharacterSelectButton::TargetAt(Vec2 position) const {
    // Only the hub's own backdrop lets a press through to the stage.
    const Ref<Object> cover = CanvasQueries::HitAt(position);
    if (cover && (!cover->IsWithin(*swipingManager->Owner()) || cover->GetInParents<Button>())) {
        return Target::None;
    }
    const Ray ray = (cam ? cam : CharacterPreviewArea::instance->stageCamera)->ScreenToRay(position);
    const auto hit = Physics::Raycast(ray.origin, ray.direction);
    if (!hit) {
        return Target::None;
    }
    // The one collider returned decides: if it has neither tag the press has no target, and
    // nothing behind it is tried.
    const std::string& tag = hit->collider->Owner()->tag;
    if (tag == Global::playerTag) {
        return Target::Character;
    }
    return tag == "Map" ? Target::Map : Target::None;
}

void CharacterSelectButton::OpenTarget() {
    SuperButton::cooldownEndTime = Time::RealNow() + lockCooldownAfterAnim;
    if (IsOpen(PanelID::RewardUnlock)) {
        return;
    }
    if (pressed == Target::Character) {
        OpenCharacterScreen();
    } else {
        OpenMapScreen();
    }
}

void CharacterSelectButton::OpenCharacterScreen() {
    if (MayLeaveHub()) {
        // The hub, and this component with it, may be gone before the characters have loaded.
        PanelManager::Instance->Start(OpenCharacters());
    }
}

// Static and free of members, so it can go on after the component is gone. With the characters
// loaded it runs through without a wait. Otherwise it hides the currency panel, waits until that
// is closed and then until loading is done. The opening is announced after the waits, when the
// screen really opens.
Sequence CharacterSelectButton::OpenCharacters() {
    PanelManager::Instance->DisableScreen(PanelID::MainMenu);
    CharacterPreviewArea::instance->ToggleCostumeBackground(true);
    if (!CharacterPreviewArea::instance->charactersLoaded) {
        PanelManager::Instance->DisableScreenInstant(PanelID::Currency_Menu);
        co_await While([] { return IsOpen(PanelID::Currency_Menu); });
        co_await Until([] { return CharacterPreviewArea::instance->charactersLoaded; });
    }
    AnnounceOpening("characterSelectButton", "Open Character Screen");
    PanelManager::Instance->EnableScreen(PanelID::Characters);
    AnalyticsManager::buttonThatChangedPanel = "mainCharacterSelect";
}

// Opens without a wait. The tutorial step is finished last, so a refused opening leaves it as it
// was.
void CharacterSelectButton::OpenMapScreen() {
    if (!MayLeaveHub()) {
        return;
    }
    AnnounceOpening("mapButton", "Open Map Screen");
    PanelManager::Instance->SwitchToScreen(PanelID::MainMenu, PanelID::Upgrade);
    AnalyticsManager::buttonThatChangedPanel = "mainMapButton";
    UIMapScreen::instance->OpenMapScreen();
    Audio::Play("UI_MapScreenOpen");
    MenuHelpers::FinishStep(MenuFTUEType::OpenMap);
}
