/*
 * Decides which kit the track gets next. GetNewKitFromPool tries its sources in a fixed order: the
 * explicit order, the tutorial kit, a character run, a set piece under way or due, the first perk
 * kit, and then a scored draw. The choosers prefer an idle instance from a pool and otherwise
 * instantiate a kit and add it to that pool. Choosing changes state: the kitsSince counters, the
 * set piece fields and the draw weights all move on, so a call must stand for a kit that is really
 * wanted.
 */
#include "engine/Engine.h"
#include "foundation/core/Global.h"
#include "progression/missions/MissionManager.h"
#include "progression/tutorial/FTUEMenuManager.h"
#include "runner/character/Character.h"
#include "runner/input/PointerHandler.h"
#include "runner/run/DifficultyManager.h"
#include "runner/run/GameLogic.h"
#include "track/kits/PathKit.h"
#include "track/kits/PathKitManager.h"

namespace {

// The set pieces are the MinigameType values 1 to 3; both the random draw and the wrap-around in
// DueSetPiece rely on it.
constexpr int setPieceCount = 3;
constexpr int firstPerkKitPosition = 2;

// The exclusivity value is one above the character's own, so characterName 0 gives 1.
// CountCharacterKit takes that one off again to index its tables.
KitCharacterExclusivity CurrentCharacter() {
    return static_cast<KitCharacterExclusivity>(ToInt(Character::playerInstance->characterName) + 1);
}

bool IsCharacterKit(const PathKit& kit) {
    return kit.charExclusivity != KitCharacterExclusivity::None;
}

// An entrance doesn't count as a continuation, since it would open a second run inside the first.
bool ContinuesCharacterRun(Ref<PathKit> kit) {
    return kit && kit->charExclusivity == CurrentCharacter() && !kit->charKitEntrance;
}

bool ServesMission(Ref<PathKit> kit) {
    return kit && kit->hasObjective && kit->objective == MissionManager::instance->currentMission;
}

MinigameType RandomSetPiece() {
    return static_cast<MinigameType>(Random::Int(1, setPieceCount + 1));
}

/// Goes once round the list from `first`.
template <class Test>
Ref<PathKit> FindKit(const PathKitManager::KitList& kits, int first, Test accepts) {
    // With 5 kits and first at 3 the order is 3, 4, 0, 1, 2. An empty list never enters the loop,
    // so the remainder by zero isn't reached.
    for (int step = 0; step < Count(kits); ++step) {
        const Ref<PathKit> kit = At(kits, (first + step) % Count(kits));
        if (kit && accepts(*kit)) {
            return kit;
        }
    }
    return {};
}

int TotalWeight(const std::vector<PathKitWithDifficulty*>& entries) {
    int total = 0;
    for (const PathKitWithDifficulty* entry : entries) {
        total += entry->modifiableRelativeProbability;
    }
    return total;
}

}  // namespace

// Tells whether a pooled instance may follow lastKit. An active instance is in use and is refused.
// The duplicate check compares owner names, so it also catches a second instance that carries the
// same name, but it looks no further back than lastKit.
bool PathKitManager::IsKitValid(const PathKit& kit, const PathKit& lastKit, bool checkDuplicate,
                                bool canSpawnTurnKits) const {
    if (kit.Owner()->Active() || (checkDuplicate && kit.Owner()->name == lastKit.Owner()->name)) {
        return false;
    }
    if ((kit.exclusiveToEnvironments && !At(kit.environmentExclusivity, currentArea)) ||
        (kit.turnKit && !canSpawnTurnKits)) {
        return false;
    }
    // numCharacterKits has three states: positive while a run is open, negative when none is and
    // just an entrance may start one, and 0 when character kits are barred until CountCharacterKit
    // resets it.
    if (IsCharacterKit(kit) && (numCharacterKits == 0 || (numCharacterKits < 0 && !kit.charKitEntrance))) {
        return false;
    }
    // Keeps a narrative kit from landing right before a set piece: with a frequency of 6 it fits
    // up to 4 kits after the last one, but not at 5.
    const bool narrativeFits =
        kitsSinceNarrativeKit > minNumberKitsBetweenNarrative && kitsSinceMinigame < MinigameFrequency() - 1;
    return !kit.narrativeKit || narrativeFits;
}

int PathKitManager::MinigameFrequency() const {
    // The list may stop short of the highest difficulties.
    const int difficulty = ToInt(DifficultyManager::instance->GetCurrentDifficulty());
    // An empty list gives 0, which DueSetPiece reads as no set pieces. With 3 entries, difficulty
    // 4 uses entry 2.
    return minigameKitFrequency.empty()
               ? 0
               : At(minigameKitFrequency, std::min(difficulty, Count(minigameKitFrequency) - 1));
}

// Looks at lastKit and the kits before it, minKitsBetweenTurnKits in all: a value of 3 checks
// lastKit and two more. Near the start of the track the chain ends early, which counts as no turn
// found.
bool PathKitManager::TurnKitsAllowedAfter(const PathKit& lastKit) const {
    const PathKit* kit = &lastKit;
    for (int looked = 0; kit && looked < minKitsBetweenTurnKits; ++looked, kit = kit->previousKit.Get()) {
        if (kit->turnKit) {
            return false;
        }
    }
    return true;
}

Ref<PathKit> PathKitManager::GetNewKitFromPool(Difficulty difficulty, PathKit& lastKit, int connectionIndex,
                                               bool connectingForwards) {
    // The exit names its slot in explicitKitsPool. The default of -1, or a slot past the end,
    // leads to the end kit.
    if (connectingForwards && !pathKitSet->explicitKits.empty()) {
        const int step = At(lastKit.endPoints, connectionIndex).connectedExplicitKit;
        return step >= 0 && step < Count(explicitKitsPool) ? At(explicitKitsPool, step) : explicitEndKit;
    }
    if (tutorialKit && !hasSpawnedTutorial && !tutorialKit->Owner()->Active() &&
        !FTUEMenuManager::HasCompletedFtue(MenuFTUEType::Chests)) {
        // Set before returning so that the tutorial kit is handed out once; the same flag later
        // opens the way for ChooseFirstPerkKit.
        hasSpawnedTutorial = true;
        PointerHandler::instance->SetInputLock(true, GestureTypes::None);
        return tutorialKit;
    }

    // kitsSinceMinigame is not advanced here but where a normal or first perk kit is chosen, so
    // kits inside a set piece don't bring the next one nearer.
    ++kitsSinceVehicleKit;
    ++kitsSinceNarrativeKit;
    ++kitsSincePerkKit;
    // The position is one less than the new kit's number. After kit 5 the next forward kit is
    // number 6, at position 5; going backwards it is position 3.
    const Choice choice{difficulty, lastKit, TurnKitsAllowedAfter(lastKit),
                        lastKit.kitNumber - (connectingForwards ? 0 : 2)};
    // This comes before the set pieces, so an open character run delays one that has fallen due.
    if (const Ref<PathKit> kit = ChooseCharacterKit(choice)) {
        return kit;
    }
    // nextMinigameType stays set from the entrance until the exit. Bodies are handed out while
    // numMinigameKits lasts, and then the exit closes the set piece.
    if (nextMinigameType) {
        return numMinigameKits != 0 ? ChooseSetPieceBody(choice) : ChooseSetPieceExit(choice);
    }
    if (const std::optional<MinigameType> type = DueSetPiece(choice)) {
        return ChooseSetPieceEntrance(choice, *type);
    }
    if (const Ref<PathKit> kit = ChooseFirstPerkKit(choice)) {
        return kit;
    }
    return ChooseNormalKit(choice);
}

Ref<PathKit> PathKitManager::ChooseCharacterKit(const Choice& choice) {
    if (numCharacterKits < 1) {
        return {};
    }
    KitList& kits = pool[choice.difficulty];
    // If this difficulty's pool has nothing to continue with, the run ends early. The 0 makes
    // IsKitValid refuse character kits until the next placed kit has passed through
    // CountCharacterKit.
    if (std::ranges::none_of(kits, ContinuesCharacterRun)) {
        numCharacterKits = 0;
        return {};
    }
    const auto usable = [&](PathKit& kit) {
        return ContinuesCharacterRun(kit) && IsKitValid(kit, choice.lastKit, false, false);
    };
    // Repeats of the last kit are accepted here, but turn kits are not.
    if (const Ref<PathKit> kit = FindKit(kits, 0, usable)) {
        return kit;
    }
    // Every matching instance is in use or refused, so another one is made and kept in the pool.
    std::vector<const PathKitWithPath*> characterKitsWithPath;
    for (const PathKitWithDifficulty& entry : pathKitSet->genericKits) {
        if (ContinuesCharacterRun(entry.kit.kit)) {
            characterKitsWithPath.push_back(&entry.kit);
        }
    }
    return AddTo(kits, InstantiateKit(*Random::Pick(characterKitsWithPath)));
}

std::optional<MinigameType> PathKitManager::DueSetPiece(const Choice& choice) {
    const int frequency = MinigameFrequency();
    if (frequency == 0 || choice.position == 0 || kitsSinceMinigame < frequency || minigameEntranceKits.empty() ||
        GameLogic::instance->currentGameMode != MinigameType::FrenzyRush) {
        return {};
    }
    // FrenzyRush stands for nothing forced. The exchange puts the kit set's own choice back: if
    // the set forces a type, that type wins each time, and otherwise the type forced before is
    // used once.
    if (forcedMinigameType != MinigameType::FrenzyRush) {
        const MinigameType before = std::exchange(forcedMinigameType, pathKitSet->forceMinigameType);
        return forcedMinigameType == MinigameType::FrenzyRush ? before : forcedMinigameType;
    }

    constexpr std::array introductions{MinigameType::DownhillRafting, MinigameType::CliffCimb,
                                       MinigameType::StampedeEscape};
    // Set pieces the player hasn't seen come first, in the listed order. If the type found is the
    // same as the previous set piece, the loop below draws another.
    const auto unseen = std::ranges::find_if_not(introductions, HasSeen);
    MinigameType type = unseen != introductions.end() ? *unseen : RandomSetPiece();
    while (type == prevMinigame) {
        type = RandomSetPiece();
    }
    // Steps through the types in a ring, 3 giving 3 % 3 + 1 = 1, until one has entrances. This can
    // lead back to the previous set piece when no other type has any.
    while (!minigameEntranceKits.contains(type)) {
        type = static_cast<MinigameType>(ToInt(type) % setPieceCount + 1);
    }
    return type;
}

// Opens a set piece: from here on GetNewKitFromPool stays in the set piece branch until
// ChooseSetPieceExit clears nextMinigameType.
Ref<PathKit> PathKitManager::ChooseSetPieceEntrance(const Choice& choice, MinigameType type) {
    const Ref<PathKit> entrance = FreeGateKit(minigameEntranceKits[type], choice);
    nextMinigameType = type;
    numMinigameKits = type == MinigameType::StampedeEscape ? 1 : Random::Int(minigameKitsMin, minigameKitsMax);
    currentMinigameIndex = 0;
    return entrance ? entrance : AddTo(minigameEntranceKits[type], NewMinigameKit(type, true, false));
}

Ref<PathKit> PathKitManager::ChooseSetPieceBody(const Choice& choice) {
    const MinigameType type = *nextMinigameType;
    KitList& kits = minigameKitsPool[type];
    const auto usable = [&](const PathKit& kit) {
        return IsKitValid(kit, choice.lastKit, true, choice.canSpawnTurnKits);
    };
    // Counted down before the search, so a body counts whether it comes from the pool or is newly
    // made.
    --numMinigameKits;
    // The explicit order walks the pool by index. Past its end, or at a body that can't be used,
    // the index goes back to 0 and a new body is made.
    if (type == MinigameType::DownhillRafting && pathKitSet->useExplicitWaterfallOrder) {
        const int index = currentMinigameIndex++;
        if (index < Count(kits) && At(kits, index) && usable(*At(kits, index))) {
            return At(kits, index);
        }
        currentMinigameIndex = 0;
    } else if (const Ref<PathKit> kit = FindKit(kits, Random::Int(0, Count(kits)), usable)) {
        return kit;
    }
    return AddTo(kits, NewMinigameKit(type, false, false));
}

Ref<PathKit> PathKitManager::ChooseSetPieceExit(const Choice& choice) {
    // Clears the state that marks a set piece as under way and keeps its type, so that DueSetPiece
    // can avoid repeating it. Needs nextMinigameType to be set.
    prevMinigame = *std::exchange(nextMinigameType, std::nullopt);
    kitsSinceMinigame = 0;
    KitList& kits = minigameEndKits[prevMinigame];
    const Ref<PathKit> exit = FreeGateKit(kits, choice);
    return exit ? exit : AddTo(kits, NewMinigameKit(prevMinigame, false, true));
}

// Entrances and exits must match the area of the kit they join, a test that bodies don't get. The
// random first index varies which free instance is found.
Ref<PathKit> PathKitManager::FreeGateKit(const KitList& kits, const Choice& choice) const {
    return FindKit(kits, Random::Int(0, Count(kits)), [&](const PathKit& kit) {
        return IsKitValid(kit, choice.lastKit, false, choice.canSpawnTurnKits) && kit.area == choice.lastKit.area;
    });
}

Ref<PathKit> PathKitManager::NewMinigameKit(MinigameType type, bool startKit, bool endKit) {
    if (type == MinigameType::FrenzyRush) {
        return {};
    }
    const PathKitSet::SetPieceKits kits = pathKitSet->KitsOf(type);
    if (!startKit && !endKit) {
        return kits.bodies.empty() ? nullptr : InstantiateKit(Random::Pick(kits.bodies).kit);
    }
    const std::vector<PathKitWithPath>& gates = startKit ? kits.entrances : kits.exits;
    return gates.empty() ? nullptr : InstantiateKit(Random::Pick(gates));
}

// Does nothing until hasSpawnedTutorial is set, and nothing again after its first success. The
// search starts at index 0, so the first fitting character kit in pool order is taken.
Ref<PathKit> PathKitManager::ChooseFirstPerkKit(const Choice& choice) {
    if (!hasSpawnedTutorial || hasSpawnedTutorialPerk || choice.position < firstPerkKitPosition) {
        return {};
    }
    const Ref<PathKit> perkKit = FindKit(pool[choice.difficulty], 0, [&](const PathKit& kit) {
        return IsCharacterKit(kit) && IsKitValid(kit, choice.lastKit, true, choice.canSpawnTurnKits);
    });
    if (perkKit) {
        ++kitsSinceVehicleKit;
        ++kitsSincePerkKit;
        ++kitsSinceMinigame;
        hasSpawnedTutorialPerk = true;
    }
    return perkKit;
}

Ref<PathKit> PathKitManager::ChooseNormalKit(const Choice& choice) {
    KitList& kits = pool[choice.difficulty];
    // Nulls must go first, as the scoring and the sort below dereference each entry.
    std::erase(kits, nullptr);
    for (const Ref<PathKit> kit : kits) {
        // The score has a random part, so it is drawn once per kit and stored. Drawing it inside
        // the comparison would give the sort a contradictory order.
        kit->sortingValue = Score(*kit);
    }
    std::ranges::stable_sort(kits, std::greater(), [](Ref<PathKit> kit) { return kit->sortingValue; });

    // The best scored usable kit wins. The first pass refuses a kit named like the last one; the
    // second accepts it rather than making a new instance.
    for (const bool checkDuplicate : {true, false}) {
        const Ref<PathKit> kit = FindKit(kits, 0, [&](const PathKit& candidate) {
            return IsKitValid(candidate, choice.lastKit, checkDuplicate, choice.canSpawnTurnKits);
        });
        if (kit) {
            kitsSinceVehicleKit = kit->vehicleKit ? 0 : kitsSinceVehicleKit;
            kitsSinceNarrativeKit = kit->narrativeKit ? 0 : kitsSinceNarrativeKit;
            kitsSincePerkKit = IsCharacterKit(*kit) ? 0 : kitsSincePerkKit;
            ++kitsSinceMinigame;
            return kit;
        }
    }
    return AddNormalKit(choice.difficulty);
}

// Used when the pool has no usable kit. The new kit is drawn without turn kits, whatever the
// spacing would allow.
Ref<PathKit> PathKitManager::AddNormalKit(Difficulty difficulty) {
    const Ref<PathKit> kit = AddTo(pool[difficulty], NewKit(difficulty, false));
    if (kit) {
        ++kitsSinceMinigame;
        kitsSinceVehicleKit = kit->vehicleKit ? 0 : kitsSinceVehicleKit + 1;
        kitsSincePerkKit = IsCharacterKit(*kit) ? 0 : kitsSincePerkKit + 1;
    }
    return kit;
}

float PathKitManager::Score(PathKit& kit) const {
    float score = Random::Float(0, static_cast<float>(kit.relativeSpawnChance));
    // The objective factor is applied before the bonuses are added, so it scales just the random
    // part. A child kit with the objective is enough.
    if (ServesMission(kit) || std::ranges::any_of(kit.spawnedChildKits, ServesMission)) {
        score *= objectiveKitExtraChance;
    }
    if (kit.vehicleKit) {
        score += vehicleKitExtraChancePerKitNotSeen * static_cast<float>(kitsSinceVehicleKit);
    }
    if (IsCharacterKit(kit)) {
        score += perkKitExtraChancePerKitNotSeen * static_cast<float>(kitsSincePerkKit);
    }
    // Below the minimum spacing this is a penalty: with a minimum of 4 and 1 kit since the last,
    // the bonus is multiplied by -3.
    if (kit.narrativeKit) {
        score += narrativeKitExtraChancePerKitNotSeen *
                 static_cast<float>(kitsSinceNarrativeKit - minNumberKitsBetweenNarrative);
    }
    return score;
}

// The result points into the given vector, so it is valid only as long as that vector isn't
// resized.
std::vector<PathKitWithDifficulty*> PathKitManager::Candidates(std::vector<PathKitWithDifficulty>& kits,
                                                               Difficulty difficulty, bool canSpawnTurnKits) const {
    std::vector<PathKitWithDifficulty*> candidates;
    for (PathKitWithDifficulty& entry : kits) {
        const PathKit* kit = entry.kit.kit.Get();
        if (kit && (!IsCharacterKit(*kit) || kit->charExclusivity == CurrentCharacter()) &&
            kit->complexity <= Global::CurrentLevelInfo.maxComplexity && !Contains(usedKitIds, entry.id) &&
            (canSpawnTurnKits || !kit->turnKit) && Contains(entry.difficulties, difficulty)) {
            candidates.push_back(&entry);
        }
    }
    return candidates;
}

std::vector<PathKitWithDifficulty*> PathKitManager::GetValidKits(std::vector<PathKitWithDifficulty>& kits,
                                                                 Difficulty difficulty, bool canSpawnTurnKits) {
    std::vector<PathKitWithDifficulty*> candidates = Candidates(kits, difficulty, canSpawnTurnKits);
    // Ends the recursion, even with an empty result. The recent draws aren't cleared on this path,
    // which is why GetRandomWeightedKit clears them and asks again.
    if (difficulty == Difficulty::VeryEasy) {
        return candidates;
    }
    // With nothing to offer it first forgets the recent draws, and then asks for an easier kit.
    const Difficulty retry = usedKitIds.empty() ? static_cast<Difficulty>(ToInt(difficulty) - 1) : difficulty;
    usedKitIds.clear();
    return candidates.empty() ? GetValidKits(kits, retry, canSpawnTurnKits) : candidates;
}

PathKitWithDifficulty* PathKitManager::GetRandomWeightedKit(std::vector<PathKitWithDifficulty>& kitSet,
                                                            Difficulty difficulty, bool canSpawnTurnKits) {
    std::vector<PathKitWithDifficulty*> entries = GetValidKits(kitSet, difficulty, canSpawnTurnKits);
    if (entries.empty() && !usedKitIds.empty()) {
        usedKitIds.clear();
        entries = GetValidKits(kitSet, difficulty, canSpawnTurnKits);
    }
    std::erase_if(entries, [](const PathKitWithDifficulty* entry) { return entry->guaranteeSpawn; });
    if (entries.empty()) {
        return nullptr;
    }
    // Weights work like a bag: NewKit takes one off the drawn entry, and once the candidates' sum
    // is 0 they are refilled for the current area. Weights of 2 and 1 last for three draws.
    if (TotalWeight(entries) == 0) {
        for (PathKitWithDifficulty* entry : entries) {
            entry->modifiableRelativeProbability = At(entry->relativeProbability, currentArea);
        }
    }

    // With weights 2, 0 and 3, a draw of 1 falls to -1 at the first entry, while a draw of 2 goes
    // 0, 0, -3 and picks the third. If nothing brings it below zero, the first entry stands.
    int remaining = Random::Int(0, TotalWeight(entries));
    PathKitWithDifficulty* chosen = entries.front();
    for (PathKitWithDifficulty* entry : entries) {
        remaining -= entry->modifiableRelativeProbability;
        if (remaining < 0) {
            chosen = entry;
            break;
        }
    }
    usedKitIds.push_back(chosen->id);
    return chosen;
}

Ref<PathKit> PathKitManager::NewKit(Difficulty difficulty, bool canSpawnTurnKits) {
    PathKitWithDifficulty* entry = GetRandomWeightedKit(pathKitSet->genericKits, difficulty, canSpawnTurnKits);
    if (!entry) {
        return {};
    }
    // Lowers the working weight, while the instance is given the entry's full weight for the area.
    --entry->modifiableRelativeProbability;
    return InstantiateKit(entry->kit, At(entry->relativeProbability, currentArea));
}
