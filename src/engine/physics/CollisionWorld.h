#pragma once

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include <vector>

#include "engine/physics/BulletTypes.h"
#include "engine/physics/Collider.h"

/// The colliders that are switched on, in a tree, with their contacts. Only this folder's sources include it.
/// A collider costs nothing while it rests.
class CollisionWorld {
public:
    struct Body {
        Collider* collider = nullptr;
        btDbvtNode* leaf = nullptr;
        Volume volume;
        Bounds bounds;
        uint64_t serial = 0;     ///< New each time a collider is switched on; contacts are reported in this order.
        bool stale = false;      ///< `volume` is out of date.
        bool unsettled = false;  ///< Its contacts are out of date.
    };

    static CollisionWorld& Get();

    int Add(Collider& collider);
    void Remove(int index);
    void MarkMoved(int index);
    void ReportContacts();

    /// Calls `visit(body)` for those whose bounds pass `accepts(bounds)`. The visitor must leave the world alone.
    template <class Accepts, class Visitor>
    void Search(Accepts&& accepts, Visitor&& visit) {
        Sync();
        pending.assign(tree.m_root ? 1 : 0, tree.m_root);
        while (!pending.empty()) {
            const btDbvtNode* node = pending.back();
            pending.pop_back();
            if (!accepts(Bounds{FromBullet(node->volume.Mins()), FromBullet(node->volume.Maxs())})) {
                continue;
            }
            if (node->isleaf()) {
                visit(bodies[node->dataAsInt]);
            } else {
                pending.insert(pending.end(), {node->childs[0], node->childs[1]});
            }
        }
    }

private:
    struct Contact {
        auto operator<=>(const Contact&) const = default;

        uint64_t olderSerial, newerSerial;
        int older, newer;
    };

    struct Report {
        Contact contact;
        void (Component::*callback)(Collider&);
        std::string_view call;  ///< The callback's name, for an error report.
    };

    void Sync();
    void FindContacts(const Body& body);
    void QueueReports();
    void Deliver(Report report);
    bool Stands(const Contact& contact) const;

    btDbvt tree;
    std::vector<Body> bodies;
    std::vector<int> freeBodies, staleBodies, unsettledBodies;
    std::vector<Contact> contacts, nextContacts;  ///< Sorted.
    std::vector<Report> reports;
    size_t delivered = 0;
    std::vector<const btDbvtNode*> pending;
    uint64_t lastSerial = 0;
};
