/*
 * Carries out the developer menu's buttons and draws its readings. The level buttons store the
 * chosen level in global state and then load its scene, and the all-kits button first waits for
 * two bundles and builds an explicit order of kits. The information overlay is governed by whether
 * its panel is active: frame updates fill its labels, and pointer events extend a trail on screen.
 * The statistics depend on the menu panel instead and are drawn late in the frame.
 */
#include "devtools/debug/DebugMenu.h"

#include <memory>

#include "devtools/debug/DebugAutoTestButton.h"
#include "devtools/debug/DeveloperBuild.h"
#include "devtools/overlays/GameConsole.h"
#include "engine/Engine.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/ScreenLabels.h"
#include "engine/platform/Device.h"
#include "engine/platform/Screen.h"
#include "engine/render/LineRenderer.h"
#include "foundation/boot/LoadManager.h"
#include "foundation/bundles/OTAManager.h"
#include "foundation/core/Global.h"
#include "foundation/data/LevelsCSV.h"
#include "foundation/settings/PlayerPrefsManager.h"
#include "frontend/menu/MenuLogic.h"
#include "progression/economy/Inventory.h"
#include "progression/economy/RewardsManager.h"
#include "runner/character/Character.h"
#include "runner/input/PointerHandler.h"
#include "runner/run/DifficultyManager.h"
#include "services/publishing/PublishingServices.h"
#include "track/kits/PathKit.h"
#include "track/kits/PathKitSet.h"
#include "track/pools/OKit.h"
#include "track/world/LowEndDevice.h"
#include "ui/framework/PanelManager.h"
#include "ui/hud/UICollectLerpManager.h"

namespace {

using BundleTypes = OTAManager::BundleTypes;

/// Obstacle layouts whose names hold one of these are made for another runner. Older layouts spell some names
/// differently.
std::vector<std::string_view> OtherRunnersWords(CharacterType runner) {
    switch (runner) {
        case CharacterType::Dravik: return {"Zenna", "Tobbet", "Tobbel", "Ilvanne", "Ilvane"};
        case CharacterType::Zenna: return {"Dravik", "Tobbet", "Tobbel", "Ilvanne", "Ilvane"};
        case CharacterType::Tobbel: return {"Zenna", "Dravik", "Ilvanne", "Ilvane"};
        case CharacterType::Ilvane: return {"Zenna", "Tobbet", "Tobbel", "Dravik"};
    }
    // A runner without a case excludes nothing, so every layout is kept.
    return {};
}

// Matches a word anywhere in the name, with upper and lower case told apart. An empty list matches
// nothing.
bool NamesAny(std::string_view name, const std::vector<std::string_view>& words) {
    return std::any_of(words.begin(), words.end(),
                       [name](std::string_view word) { return name.find(word) != std::string_view::npos; });
}

void SwitchOffCollectEffects() {
    if (UICollectLerpManager::instance) {
        UICollectLerpManager::instance->Owner()->SetActive(false);
    }
}

void LoadLevel(const LevelInfo& level) {
    // Stored before the load is asked for, so the scene never starts with the previous level's
    // row.
    Global::CurrentLevelInfo = level;
    Breadcrumb("Loading Game Scene");
    LoadManager::LoadScene(level.enviromentName);
}

LevelInfo LevelRow(int levelIndex) {
    const std::optional<LevelInfo> level = LevelsCSV::GetLevelInfo(levelIndex);
    // Stops here with the index in the message, rather than loading a scene from an empty row.
    if (!level) {
        throw Error("There is no level {}", levelIndex);
    }
    return *level;
}

}  // namespace

void DebugMenu::Describe(Schema<DebugMenu>& schema) {
    // Layouts refer to these strings, so renaming one breaks the link without an error from the
    // compiler. The member behind it can be renamed freely.
    schema.Field("debugMenu", &DebugMenu::debugMenu)
        .Field("debugInfo", &DebugMenu::debugInfo)
        .Field("optionsButtonContainer", &DebugMenu::optionsButtonContainer)
        .Field("prototypesButtonContainer", &DebugMenu::prototypesButtonContainer)
        .Field("okit", &DebugMenu::okit)
        .Field("pathKit", &DebugMenu::pathKit)
        .Field("difficulty", &DebugMenu::difficulty)
        .Field("debugLine", &DebugMenu::debugLine)
        .Field("qualityLevelText", &DebugMenu::qualityLevelText)
        .Field("uiCanvas", &DebugMenu::uiCanvas)
        .Method("StartMinigameDebug", &DebugMenu::StartMinigameDebug)
        .Method("PlayAllKitsInSequence", &DebugMenu::PlayAllKitsInSequence)
        .Method("ClearData", &DebugMenu::ClearData)
        .Method("ToggleInstantRespawns", &DebugMenu::ToggleInstantRespawns)
        .Method("UnlockAllCharacters", &DebugMenu::UnlockAllCharacters)
        .Method("UIOff", &DebugMenu::UIOff)
        .Method("UIOffKeepHUD", &DebugMenu::UIOffKeepHUD)
        .Method("ToggleDebugMenu", &DebugMenu::ToggleDebugMenu)
        .Method("ToggleDebugInfo", &DebugMenu::ToggleDebugInfo)
        .Method("ToggleVehicle", &DebugMenu::ToggleVehicle)
        .Method("Ability", &DebugMenu::Ability)
        .Method("SkipDay", &DebugMenu::SkipDay)
        .Method("TogglePrototypeMenu", &DebugMenu::TogglePrototypeMenu)
        .Method("LoadPrototype", &DebugMenu::LoadPrototype)
        .Method("NextQualityLevel", &DebugMenu::NextQualityLevel);
}
REGISTER_TYPE(DebugMenu);

void DebugMenu::OnEnable() {
    if (!DeveloperBuild::KeepsDeveloperTools()) {
        Owner()->SetActive(false);
        return;
    }
    // Each event brings a single point, which is passed as both ends. The subscription is keyed by
    // this object, and OnDisable uses the same key to remove it.
    PointerHandler::debugLineDrawn.Subscribe(
        this, [this](Vec2 point, bool start) { DrawLine(Vec3(point, 0), Vec3(point, 0), start); });
}

void DebugMenu::OnDisable() {
    PointerHandler::debugLineDrawn.Unsubscribe(this);
}

bool DebugMenu::IsDebugMenuActive() const {
    return debugMenu && debugMenu->Active();
}

void DebugMenu::StartMinigameDebug(int levelIndex) {
    LoadLevel(LevelRow(levelIndex));
}

// The two loads report in either order; the set-up waits for the second.
void DebugMenu::PlayAllKitsInSequence() {
    OTAManager& bundles = *OTAManager::instance;
    // The count is shared because both callbacks outlive this function and each holds its own copy
    // of the lambda. The first report makes it 1 and does nothing more, and the second makes it 2
    // and starts the set-up. If either load never reports, no run starts.
    const auto reported = std::make_shared<int>(0);
    const auto onLoaded = [reported] {
        if (++*reported == 2) {
            SetUpAllKits();
        }
    };
    bundles.Start(bundles.LoadAssetBundleGameplay(BundleTypes::gameplay, onLoaded));
    bundles.Start(bundles.LoadAssetBundleGameplay(BundleTypes::okits, onLoaded));
}

std::vector<ExplicitKit> DebugMenu::AllKitsInOrder(PathKitSet& source, CharacterType runner) {
    const std::vector<std::string_view> excluded = OtherRunnersWords(runner);
    std::vector<ExplicitKit> steps;
    const auto append = [&](const PathKitWithPath& kit, int okitIndex) {
        // Taken before the step is added, so it is the position, counted from 0, of the step that
        // will follow: the step at 0 gets 1, the step at 1 gets 2.
        const int next = Count(steps) + 1;
        steps.push_back({kit, okitIndex, {next}});
    };
    for (PathKitWithDifficulty& entry : source.genericKits) {
        // Kits are loaded on demand, since their layouts can be listed only afterwards. This
        // changes the source set, which is why it is not const.
        if (!entry.kit.kit) {
            entry.kit.Load();
        }
        const std::vector<OKitWithDifficulty>& okits = entry.kit.kit->okits;
        // A kit with no layouts still gets one step, marked -1, so that it is played. A kit whose
        // layouts all belong to other runners gets none.
        if (okits.empty()) {
            append(entry.kit, -1);
        }
        // A step names its layout counting from 1, so that 0 can leave the choice to the track builder.
        for (int j = 0; j < Count(okits); ++j) {
            // Skipped layouts keep their numbers. For Dravik, layouts named "Zenna A", "Plain" and
            // "Dravik B" give steps with 2 and 3, not 1 and 2.
            if (!NamesAny(okits[j].kit->Owner()->name, excluded)) {
                append(entry.kit, j + 1);
            }
        }
    }
    return steps;
}

// The bundles are all there already, so the scene change skips its bundle work and loads the run at once.
void DebugMenu::SetUpAllKits() {
    LoadManager::debugLoadedAll = true;
    const Ref<PathKitSet> target = OTAManager::LoadAsset<PathKitSet>("OkitSets/AllKits", BundleTypes::gameplay);
    const Ref<PathKitSet> source =
        OTAManager::LoadAsset<PathKitSet>("OkitSets/LEVEL_Game_Endless", BundleTypes::gameplay);
    target->useExplicitOrder = true;
    target->explicitKits = AllKitsInOrder(*source, Global::startingCharacter);
    // A set without an end kit borrows its first start buffer, so in that case the list of start
    // buffers must not be empty.
    if (target->endKit.path.empty()) {
        target->endKit = At(target->startBufferKits, 0);
    }
    // Has to be in place before the scene load on the next line, as the level row itself says
    // nothing of this set.
    Global::DebugKitSet = target;
    LoadLevel(LevelRow(0));
}

void DebugMenu::ClearData() {
    PlayerPrefsManager::ClearData();
    for (const Currency currency : EnumValues<Currency>()) {
        // Relies on the order of the enum: everything up to and including CarToken is zeroed, and
        // currencies declared after it keep their amounts. Mind this when adding one.
        if (currency <= Currency::CarToken) {
            Inventory::SetCurrency(currency, 0);
        }
    }
    Device::RequestQuit();
    Scenes::Load("Splash");
}

void DebugMenu::ToggleInstantRespawns() {
    // The same flag that DebugAutoTestButton flips, so either button undoes the other.
    DebugAutoTestButton::autoTest = !DebugAutoTestButton::autoTest;
}

void DebugMenu::UnlockAllCharacters() {
    // Stores the highest index rather than the count: an enum of four runners would give 3.
    PlayerPrefsManager::SetInt(PlayerPrefInts::CharactersUnlocked, EnumCount<CharacterType>() - 1, true);
}

void DebugMenu::UIOff() {
    PanelManager::Instance->DisableAllScreens(true);
    SwitchOffCollectEffects();
    // Nothing in this class clears it again, so HidesUI stays true for as long as this menu
    // exists.
    hideUI = true;
}

void DebugMenu::UIOffKeepHUD() {
    PanelManager::Instance->EnableOnlyScreen(PanelID::HUD);
    SwitchOffCollectEffects();
    // Comes last because it switches off the menu's own object, and with it the readings and the
    // pointer trail.
    Owner()->SetActive(false);
}

void DebugMenu::ToggleDebugMenu() {
    if (debugMenu) {
        debugMenu->SetActive(!debugMenu->Active());
    }
}

// Outside a run there is no difficulty to show, and no swipes to trace.
void DebugMenu::ToggleDebugInfo() {
    if (debugInfo) {
        debugInfo->SetActive(!debugInfo->Active());
    }
    // Flipped even when there is no information panel, so ShowsInfo can be true without one.
    showInfo = !showInfo;
    if (DifficultyManager::instance) {
        // A snapshot taken at the press. OnFrame only repeats this text, so a later change of
        // difficulty shows after the next toggle.
        currentDifficulty = EnumName(DifficultyManager::instance->GetCurrentDifficulty());
    }
    if (PointerHandler::instance) {
        // Read after the panel was switched, so the trail is on exactly when the panel now shows.
        PointerHandler::instance->showDebugLine = debugInfo && debugInfo->Active();
    }
}

void DebugMenu::ToggleVehicle() {
    // This and Ability act on the runner in the scene, so they may be called only during a run.
    Character& runner = *Character::playerInstance;
    if (runner.isInPowerup) {
        runner.EndPowerupItem(0);
    } else {
        runner.PickupPowerupItem();
    }
}

void DebugMenu::Ability() {
    Character& runner = *Character::playerInstance;
    // Tobbel's ability is reached through an animal pickup, while the others' is started directly.
    if (runner.characterName == CharacterType::Tobbel) {
        runner.GetAnimalPickup();
    } else {
        runner.ActivateAbility();
    }
}

void DebugMenu::SkipDay() {
    RewardsManager::instance->SkipDay();
}

void DebugMenu::TogglePrototypeMenu(bool active) {
    // The two containers take opposite states, so one call always leaves one of them on and the
    // other off.
    prototypesButtonContainer->SetActive(active);
    optionsButtonContainer->SetActive(!active);
}

void DebugMenu::LoadPrototype(std::string prototype) {
    if (const Ref<Object> data = Object::Find("DataManager")) {
        data->Destroy();
    }
    Breadcrumb("Loadin " + prototype + " Scene");
    // The test scene's way back loads the menu, which should open on its hub as it does after a run.
    InitialPanelManager::overrideInitialPanel = PanelID::MainMenu;
    // The name is moved away here, so the breadcrumb that reads it must come first.
    LoadManager::LoadPrototype(std::move(prototype));
}

void DebugMenu::DrawLine(Vec3 endPos, Vec3 startPos, bool start) {
    if (!debugInfo || !debugInfo->Active()) {
        return;
    }
    // A new trail replaces all earlier points. Since OnEnable passes one point as both ends, a
    // touch at (100, 200) begins with that point twice, and each later event adds one more.
    if (start) {
        debugLine->points = {uiCanvas->ScreenToWorld(Vec2(startPos))};
    }
    debugLine->points.push_back(uiCanvas->ScreenToWorld(Vec2(endPos)));
}

void DebugMenu::NextQualityLevel() {
    // Wraps from the highest level to the lowest: with a maximum of 2 the presses go 0, 1, 2, 0.
    const int level = (LowEndDevice::currentQualityLevel + 1) % (LowEndDevice::maxQualityLevel + 1);
    LowEndDevice::instance->SetQualityLevel(level);
    GameConsole::Log(fmt::format("Set quality level to: {}", level));
    qualityLevelText->SetText(fmt::format("Level: {}", level));
}

void DebugMenu::OnFrame() {
    if (!debugInfo || !debugInfo->Active()) {
        return;
    }
    // Points to the strings instead of copying them each frame. A label that the layout leaves out
    // is skipped below.
    const std::pair<Ref<Label>, const std::string*> shown[] = {
        {okit, &currentOkit}, {pathKit, &currentPathKit}, {difficulty, &currentDifficulty}};
    for (const auto& [label, text] : shown) {
        if (label) {
            label->SetText(*text);
        }
    }
}

void DebugMenu::OnLateFrame() {
    if (IsDebugMenuActive()) {
        ShowStatistics();
    }
}

// In the bottom left corner, one line a reading. The rate is of real frames, which go on while the game is paused.
void DebugMenu::ShowStatistics() const {
    const int width = Screen::Width(), height = Screen::Height();
    std::string lines;
    if (LowEndDevice::instance && LowEndDevice::instance->isCheckingFrameRate) {
        lines += "Checking frame rate... \n";
    }
    const float delta = Time::RealDelta();
    // A frame time of 0 would divide by zero, so it reads as 0 fps. Otherwise the fraction is cut:
    // 0.016 s gives 62.
    lines += fmt::format("fps: {}\n", delta > 0 ? static_cast<int>(1 / delta) : 0);
    lines += fmt::format("{} x {}\n", width, height);
    lines += fmt::format("Quality level: {}", LowEndDevice::currentQualityLevel);
    const int fontSize = height / 70;  // In whole pixels.
    const ScreenLabels::Style style{.size = static_cast<float>(fontSize), .colour = Color::Black()};
    // Heights count down from the top. On a 1920 x 1080 screen the box starts at y = 1008 and is
    // 960 wide and 72 high, with text of size 15.
    ScreenLabels::Show(Vec2(10, height - height / 15), Vec2(width / 2, height / 15), lines, style);
}
