/*
 * Tracks the switched-on colliders in reusable slots and in a Bullet bounding-box tree, and tells
 * their objects when contacts begin and end. Changes only mark a body; `Sync` later refreshes its
 * volume and leaf. `ReportContacts` then retests the marked bodies, compares the result with the
 * previous contacts and delivers the differences. Since slots are reused, a contact also stores
 * serials that show whether its colliders are still the same.
 */
#include "engine/physics/CollisionWorld.h"

#include "engine/physics/Volumes.h"

CollisionWorld& CollisionWorld::Get() {
    // Never destroyed: colliders may still be switched off while the program exits.
    static auto* world = new CollisionWorld;
    return *world;
}

int CollisionWorld::Add(Collider& collider) {
    // Slots are reused and never shifted, because colliders, contacts and tree leaves all hold
    // their indices.
    if (freeBodies.empty()) {
        freeBodies.push_back(Count(bodies));
        bodies.emplace_back();
    }
    const int index = freeBodies.back();
    freeBodies.pop_back();
    bodies[index].collider = &collider;
    bodies[index].serial = ++lastSerial;
    MarkMoved(index);
    return index;
}

void CollisionWorld::Remove(int index) {
    Body& body = bodies[index];
    // A collider removed before its first `Sync` has no leaf yet.
    if (body.leaf) {
        tree.remove(body.leaf);
    }
    body.collider = nullptr;
    body.leaf = nullptr;
    body.serial = 0;
    // The slot may still be listed as stale or unsettled. Those passes skip a slot without a
    // collider, and if it is reused first, its flags keep it from being listed twice.
    freeBodies.push_back(index);
}

void CollisionWorld::MarkMoved(int index) {
    // The flag keeps a body in the list once, however often it moves. There are two lists because
    // `Sync` empties this one, while the other must last until contacts are next reported.
    if (!std::exchange(bodies[index].stale, true)) {
        staleBodies.push_back(index);
    }
    if (!std::exchange(bodies[index].unsettled, true)) {
        unsettledBodies.push_back(index);
    }
}

void CollisionWorld::Sync() {
    // Room to turn and bob in without a change to the tree.
    constexpr float slack = 0.3f;
    for (const int index : staleBodies) {
        Body& body = bodies[index];
        // Cleared even for an empty slot; otherwise its next occupant would never be listed.
        body.stale = false;
        if (!body.collider) {
            continue;
        }
        body.volume = body.collider->WorldVolume();
        body.bounds = body.volume.WorldBounds();
        btDbvtVolume box = btDbvtVolume::FromMM(ToBullet(body.bounds.min), ToBullet(body.bounds.max));
        // The leaf is left alone while the new box fits inside its stored one, which may be wider
        // than the body's true bounds.
        if (body.leaf) {
            tree.update(body.leaf, box, slack);
        } else {
            body.leaf = tree.insert(box, nullptr);
            body.leaf->dataAsInt = index;
            // Kits arrive in order along the track, which would grow the tree into a list.
            tree.optimizeIncremental(1);
        }
    }
    staleBodies.clear();
}

void CollisionWorld::ReportContacts() {
    Sync();
    // Contacts of removed colliders vanish before the comparison, so switching a collider off
    // causes no exit report.
    std::erase_if(contacts, [this](const Contact& contact) { return !Stands(contact); });
    nextContacts.clear();
    // A pair in which neither side moved is carried over untested; `FindContacts` must find the
    // others again.
    std::ranges::copy_if(contacts, std::back_inserter(nextContacts), [this](const Contact& contact) {
        return !bodies[contact.older].unsettled && !bodies[contact.newer].unsettled;
    });
    for (const int index : unsettledBodies) {
        FindContacts(bodies[index]);
    }
    // This needs a loop of its own, since the searches above read the flags of other bodies to
    // avoid finding a pair twice.
    for (const int index : unsettledBodies) {
        bodies[index].unsettled = false;
    }
    unsettledBodies.clear();
    // `QueueReports` uses binary search on both lists. The old one is still sorted, as erasing
    // keeps the order.
    std::ranges::sort(nextContacts);
    QueueReports();
    std::swap(contacts, nextContacts);

    // A handler may run a step of its own, which goes on with the same queue.
    while (delivered < reports.size()) {
        // The position advances before the call, so a nested run continues with the next report.
        // That run also clears the queue and resets the position, which ends this loop.
        Deliver(reports[delivered++]);
    }
    reports.clear();
    delivered = 0;
}

void CollisionWorld::FindContacts(const Body& body) {
    if (!body.collider || body.volume.mesh) {
        return;
    }
    const auto near = [&](const Bounds& bounds) { return bounds.Overlaps(body.bounds); };
    Search(near, [&](const Body& other) {
        // When both bodies are unsettled, both searches meet the pair, and only the one from the
        // lower serial records it: 5 finds 8, but 8 skips 5. Equality rules out the body itself.
        const bool foundFromThere = other.unsettled && other.serial <= body.serial;
        if (foundFromThere || other.volume.mesh || !(body.collider->isTrigger || other.collider->isTrigger) ||
            body.collider->Owner() == other.collider->Owner() || !near(other.bounds) ||
            !Overlap(body.volume, other.volume)) {
            return;
        }
        // Putting the older first gives a pair the same form whichever side found it, so it can be
        // matched with the previous step.
        const auto [older, newer] = body.serial < other.serial ? std::pair(&body, &other) : std::pair(&other, &body);
        nextContacts.push_back({older->serial, newer->serial, older->leaf->dataAsInt, newer->leaf->dataAsInt});
    });
}

void CollisionWorld::QueueReports() {
    // Ends are queued before beginnings. If the contacts go from {A, B} to {B, C}, A exits, C
    // enters and B stays silent.
    for (const Contact& contact : contacts) {
        if (!std::ranges::binary_search(nextContacts, contact)) {
            reports.push_back({contact, &Component::OnTriggerExit, "OnTriggerExit"});
        }
    }
    for (const Contact& contact : nextContacts) {
        if (!std::ranges::binary_search(contacts, contact)) {
            reports.push_back({contact, &Component::OnTriggerEnter, "OnTriggerEnter"});
        }
    }
}

// Taken by value, because a nested step may grow or clear the queue during the callbacks.
void CollisionWorld::Deliver(Report report) {
    // An earlier handler may have removed one of the colliders since the report was queued; then
    // neither side hears of it.
    if (!Stands(report.contact)) {
        return;
    }
    // Once begun, a report reaches each side that is still in the scene, even if the other has switched itself off.
    const Ref<Collider> older = bodies[report.contact.older].collider;
    const Ref<Collider> newer = bodies[report.contact.newer].collider;
    // The older collider's object is told first and handed the newer collider, then the other way
    // round.
    for (const auto& sides : {std::pair(older, newer), std::pair(newer, older)}) {
        if (sides.first && sides.first->Owner()->ActiveInScene()) {
            sides.first->Owner()->Notify(report.call, [&](Component& component) {
                if (sides.second) {
                    (component.*report.callback)(*sides.second);
                }
            });
        }
    }
}

bool CollisionWorld::Stands(const Contact& contact) const {
    // If slot 3 held serial 7 and was then reused under serial 12, a contact that recorded 7 no
    // longer stands.
    return bodies[contact.older].serial == contact.olderSerial && bodies[contact.newer].serial == contact.newerSerial;
}
