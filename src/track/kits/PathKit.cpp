/*
 * Joins track pieces into one waypoint graph and builds composite pieces out of nested ones.
 * OnCreate collects and claims the waypoints, InitialiseNestedKits folds the children's exits and
 * nodes into their parent, and ConnectKit or ReverseConnectKit sets kits end to end. endPoints and
 * nextKits run in parallel by exit index, so code that adds an exit must also resize nextKits.
 * Neighbours refer to each other through nextKits and previousKit, so a change to a join concerns
 * both kits.
 */
#include "track/kits/PathKit.h"

#include "engine/Engine.h"
#include "runner/run/GameLogic.h"
#include "track/kits/PathKitManager.h"
#include "track/lanegraph/Waypoint.h"
#include "track/pools/OKit.h"

namespace {

void Link(Ref<Waypoint> from, Ref<Waypoint> to) {
    from->nodeForward = to;
    to->nodeBackward = from;
}

/// Pairs two rows outwards from these nodes, as far as both reach.
void LinkRows(Ref<Waypoint> exitNode, Ref<Waypoint> startNode) {
    for (const WaypointDirection side : {WaypointDirection::Right, WaypointDirection::Left}) {
        // Both passes begin at the given pair, which merely repeats the same link. If one row has
        // a node more on a side than the other, that node stays unlinked.
        for (Ref<Waypoint> from = exitNode, to = startNode; from && to;
             from = from->Neighbour(side), to = to->Neighbour(side)) {
            Link(from, to);
        }
    }
}

}  // namespace

void EndNode::Describe(Schema<EndNode>& schema) {
    schema.Field("endPoint", &EndNode::endPoint)
        .Field("endWaypoint", &EndNode::endWaypoint)
        .Field("endArea", &EndNode::endArea)
        .Field("extraConnectionEnds", &EndNode::extraConnectionEnds)
        .Field("loadedFromPoint", &EndNode::loadedFromPoint);
}

void ArtKitWithPathAndArea::Describe(Schema<ArtKitWithPathAndArea>& schema) {
    schema.Field("artKit", &ArtKitWithPathAndArea::artKit).Field("area", &ArtKitWithPathAndArea::area);
}

void PathKitWithAttachIndex::Describe(Schema<PathKitWithAttachIndex>& schema) {
    schema.Field("kit", &PathKitWithAttachIndex::kit).Field("attachIndex", &PathKitWithAttachIndex::attachIndex);
}

void OKitWithDifficulty::Describe(Schema<OKitWithDifficulty>& schema) {
    schema.Field("kit", &OKitWithDifficulty::kit).Field("difficulties", &OKitWithDifficulty::difficulties);
}

void PathKit::Describe(Schema<PathKit>& schema) {
    schema.Field("id", &PathKit::id)
        .Field("complexity", &PathKit::complexity)
        .Field("endPoints", &PathKit::endPoints)
        .Field("groundArt", &PathKit::groundArt)
        .Field("groundArtOverrides", &PathKit::groundArtOverrides)
        .Field("childPathKits", &PathKit::childPathKits)
        .Field("extraConnectionStarts", &PathKit::extraConnectionStarts)
        .Field("gameMode", &PathKit::gameMode)
        .Field("charKitEntrance", &PathKit::charKitEntrance)
        .Field("charExclusivity", &PathKit::charExclusivity)
        .Field("turnKit", &PathKit::turnKit)
        .Field("vehicleKit", &PathKit::vehicleKit)
        .Field("narrativeKit", &PathKit::narrativeKit)
        .Field("spawnObjectOnEnter", &PathKit::spawnObjectOnEnter)
        .Field("onEnterObjectParent", &PathKit::onEnterObjectParent)
        .Field("startWaypoint", &PathKit::startWaypoint)
        .Field("continueWaypoint", &PathKit::continueWaypoint)
        .Field("okits", &PathKit::okits)
        .Field("hasObjective", &PathKit::hasObjective)
        .Field("objective", &PathKit::objective)
        .Field("upAxisOverride", &PathKit::upAxisOverride)
        .Field("exclusiveToEnvironments", &PathKit::exclusiveToEnvironments)
        .Field("environmentExclusivity", &PathKit::environmentExclusivity);
}
REGISTER_TYPE(PathKit);

void PathKit::OnCreate() {
    waypoints = Owner()->GetAllInChildren<Waypoint>(Search::All);
    for (const Ref<Waypoint> node : waypoints) {
        node->Init();
    }
    ClaimRow(startWaypoint, true);
    for (const EndNode& exit : endPoints) {
        ClaimRow(exit.endWaypoint, false);
    }
    nextKits.assign(endPoints.size(), {});
}

void PathKit::OnDisable() {
    previousKit = {};
    // Lets OnPlayerEntered act again when the kit is next enabled and entered.
    hasBeenEntered = false;
    for (int exit = 0; exit < Count(nextKits); ++exit) {
        if (const Ref<PathKit> next = At(nextKits, exit)) {
            next->previousKit = {};
        }
        NullNextKit(exit);
    }
}

// Sets the owner on the whole row that the node belongs to. A missing node is allowed, as a kit
// made up of children may have no start row of its own.
void PathKit::ClaimRow(Ref<Waypoint> node, bool starterNodes) {
    if (!node) {
        return;
    }
    for (const Ref<Waypoint> member : node->Row()) {
        member->SetPathKitOwner(this, starterNodes);
    }
}

void PathKit::ClearExitFlags() {
    for (EndNode& exit : endPoints) {
        exit.passedLoadPoint = false;
        exit.forceDontLoad = false;
    }
}

void PathKit::SetKitArea(KitArea newArea) {
    area = newArea;
    // Must run before SpawnGroundArt, which reads groundArt. If two overrides name the same area
    // the last one wins, and if none does groundArt stays as it was.
    for (const ArtKitWithPathAndArea& replacement : groundArtOverrides) {
        if (replacement.area == newArea) {
            groundArt = replacement.artKit;
        }
    }
}

void PathKit::InitialiseNestedKits() {
    SpawnGroundArt();
    // A kit without waypoints of its own takes its start row from its first child, instead of
    // joining that child to an exit.
    const bool hasOwnNodes = !waypoints.empty();
    spawnedChildKits.assign(childPathKits.size(), {});
    for (size_t i = 0; i < childPathKits.size(); ++i) {
        // Only children that PathKitWithPath::Load has fetched are spawned. The others leave a
        // null slot, so users of spawnedChildKits must check for it.
        if (childPathKits[i].kit.kitObject) {
            spawnedChildKits[i] = PathKitManager::instance->InstantiateKit(childPathKits[i].kit);
            AttachChild(*spawnedChildKits[i], childPathKits[i].attachIndex, i == 0 && !hasOwnNodes);
        }
    }
    // The start row may have just come from a child, which claimed it in its own OnCreate; this
    // makes it belong to the outer kit.
    ClaimRow(startWaypoint, true);
    ClearExitFlags();
    // ConnectKit put the children into these slots. They are emptied so that they stand for the
    // kits that follow this one; the waypoint links remain.
    nextKits.assign(endPoints.size(), {});
    if (startWaypoint && startWaypoint->nodeForward && !endPoints.empty()) {
        const Vec3 span = endPoints.front().endWaypoint->RealPosition() - startWaypoint->RealPosition();
        // Only the distance along the kit's forward axis counts: with forward (0, 0, 1), an exit
        // at (5, 0, 30) from the start gives a length of 30.
        kitLength = glm::dot(span, Owner()->Forward());
    }
}

void PathKit::SpawnGroundArt() {
    if (!groundArt.path.empty()) {
        spawnedGround = Instantiate(groundArt.Load(), Owner());
    }
}

void PathKit::AttachChild(PathKit& child, int attachIndex, bool formsTheStart) {
    child.parentKit = this;
    if (formsTheStart) {
        startWaypoint = child.startWaypoint;
    } else {
        // This row now lies inside the parent, so it must no longer pass for the start of a kit.
        for (const Ref<Waypoint> node : child.startWaypoint->Row()) {
            node->isPathKitStartNode = false;
            node->startNode = false;
        }
        ConnectKit(child, attachIndex);
    }

    // The child's first exit takes the place of the exit it was attached to. This has to follow
    // ConnectKit, which still needs the old endPoint for the child's position and rotation.
    const EndNode replaced = std::exchange(At(endPoints, attachIndex), At(child.endPoints, 0));
    // The flag survives the swap if either exit had it.
    At(endPoints, attachIndex).loadedFromPoint |= replaced.loadedFromPoint;
    if (replaced.endPoint) {
        replaced.endPoint->Destroy();
    }
    // Maps each exit of the child to its index in the parent. A child with three exits, attached
    // at 0 to a parent with two, gives {0, 2, 3}: its first exit takes slot 0 and the others are
    // appended.
    child.endPointParentIndices = {attachIndex};
    for (size_t exit = 1; exit < child.endPoints.size(); ++exit) {
        child.endPointParentIndices.push_back(Count(endPoints));
        endPoints.push_back(child.endPoints[exit]);
    }
    // A later child may attach to one of the exits just added, and ConnectKit needs a slot for it.
    nextKits.resize(endPoints.size());
    // With the child's nodes in the parent's list, UpdateWaypointPositions on the parent covers
    // them too.
    waypoints.insert(waypoints.end(), child.waypoints.begin(), child.waypoints.end());
    child.Owner()->SetParent(Owner());
}

void PathKit::UpdateSortedOkits() {
    difficultySortedOkits.clear();
    for (const OKitWithDifficulty& entry : okits) {
        if (!entry.kit) {
            Log::Error("Okit is null in update sorted okits!");
            continue;
        }
        if (entry.difficulties.empty()) {
            Log::Error("No difficulties set for okit '{}' in path kit '{}'", entry.kit->Owner()->name, Owner()->name);
        }
        // A kit with two difficulties is listed under both; one with none is in no list.
        for (const Difficulty difficulty : entry.difficulties) {
            difficultySortedOkits[difficulty].push_back(entry.kit);
        }
    }
}

void PathKit::UpdateWaypointPositions() {
    for (const Ref<Waypoint> node : waypoints) {
        // `pos` is a stored copy of the scene position, so it must be refreshed after a kit is
        // moved.
        node->pos = node->RealPosition();
    }
}

void PathKit::ToggleArt(bool shown) {
    if (spawnedGround) {
        spawnedGround->SetActive(shown);
    }
    for (const Ref<PathKit> child : spawnedChildKits) {
        if (child) {
            child->ToggleArt(shown);
        }
    }
}

void PathKit::ConnectKit(PathKit& nextKit, int connectionIndex) {
    const EndNode& exit = At(endPoints, connectionIndex);
    At(nextKits, connectionIndex) = nextKit;
    nextKit.Owner()->SetPosition(exit.endPoint->Position());
    nextKit.Owner()->SetRotation(exit.endPoint->Rotation());
    nextKit.SetPreviousKit(this);

    LinkRows(exit.endWaypoint, nextKit.startWaypoint);
    // Extra connections pair up by index as far as the shorter list goes: three ends and two
    // starts give at most two links.
    for (size_t i = 0; i < std::min(exit.extraConnectionEnds.size(), nextKit.extraConnectionStarts.size()); ++i) {
        if (exit.extraConnectionEnds[i] && nextKit.extraConnectionStarts[i]) {
            Link(exit.extraConnectionEnds[i], nextKit.extraConnectionStarts[i]);
        }
    }
    nextKit.UpdateWaypointPositions();
}

void PathKit::NullNextKit(int index) {
    At(nextKits, index) = {};
    // A child's exit row leads on inside its parent, and must stay linked.
    const Ref<Waypoint> exitNode = At(endPoints, index).endWaypoint;
    if (index == 0 && !parentKit && exitNode) {
        for (const Ref<Waypoint> node : exitNode->Row()) {
            node->nodeForward = {};
        }
    }
}

void PathKit::SetPreviousKit(Ref<PathKit> newKit) {
    // Joining the same neighbour again must not clear its slots, because ConnectKit has already
    // written this kit into one of them.
    if (previousKit && previousKit != newKit) {
        std::ranges::replace(previousKit->nextKits, Ref<PathKit>(this), Ref<PathKit>());
    }
    previousKit = newKit;
}

// Places the kit as the beginning of a chain: it lets go of its neighbours on both sides before it
// is activated. The kits that followed it are neither moved nor disabled.
void PathKit::ConnectToTransform(const Object& connectPoint) {
    Owner()->SetPosition(connectPoint.Position());
    Owner()->SetRotation(connectPoint.Rotation());
    for (int exit = 0; exit < Count(nextKits); ++exit) {
        NullNextKit(exit);
    }
    SetPreviousKit({});
    UpdateWaypointPositions();
    Owner()->SetActive(true);
}

void PathKit::ReverseConnectKit(PathKit& newPreviousKit, int connectionIndex) {
    const Object& exit = *At(newPreviousKit.endPoints, connectionIndex).endPoint;
    // Solves for the pose that puts the exit exactly on this kit. With no rotation, this kit at
    // (0, 0, 100) and the exit at local (0, 0, 30), the previous kit goes to (0, 0, 70). The
    // exit's local pose must be relative to the previous kit's own object, without scaling.
    const Quat rotation = Owner()->Rotation() * glm::inverse(exit.LocalRotation());
    newPreviousKit.Owner()->SetRotation(rotation);
    newPreviousKit.Owner()->SetPosition(Owner()->Position() - rotation * exit.LocalPosition());
    newPreviousKit.UpdateWaypointPositions();
    SetPreviousKit(newPreviousKit);
    At(newPreviousKit.nextKits, connectionIndex) = this;
}

void PathKit::DisableNextKitsRecursive() {
    // The loop runs over a copy, as OnDisable writes to nextKits.
    for (const Ref<PathKit> next : std::vector(nextKits)) {
        if (next) {
            next->DisableNextKitsRecursive();
        }
    }
    // Disabled after the recursion: OnDisable empties nextKits, and the kits further on could then
    // no longer be reached.
    Owner()->SetActive(false);
}

void PathKit::OnPlayerEntered() {
    // Entering again has no effect until OnDisable resets the flag, so the object is spawned and
    // the track updated once per use.
    if (hasBeenEntered) {
        return;
    }
    if (spawnObjectOnEnter) {
        Instantiate(spawnObjectOnEnter, onEnterObjectParent);
    }
    PathKitManager::instance->UpdateTrack(this, area);
    hasBeenEntered = true;
}

// Climbs the parent links to the kit that is nested in no other; a kit without a parent gives
// itself.
Ref<PathKit> PathKit::OutermostKit() {
    return parentKit ? parentKit->OutermostKit() : this;
}

REGISTER_TYPE(EndKitCollider);

void EndKitCollider::OnPlayerEnter() {
    GameLogic::instance->OnReachedEndOfTrack();
}
