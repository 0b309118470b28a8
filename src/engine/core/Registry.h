#pragma once

#include <vector>

#include "engine/core/Error.h"
#include "engine/core/Ref.h"

/// The live members of a kind, in the order in which they joined.
template <class T>
class Registry {
public:
    /// Joining twice changes nothing.
    void Add(Ref<T> member) {
        if (!Contains(member)) {
            members.push_back(member);
        }
    }

    /// Also drops members that were destroyed without leaving.
    void Remove(Ref<T> member) {
        std::erase_if(members, [member](Ref<T> other) { return !other || other == member; });
    }

    void Clear() { members.clear(); }
    bool Contains(Ref<T> member) const { return ::Contains(members, member); }

    /// Visits each member, oldest first. The visitor may add, remove and destroy members.
    template <class Visitor>
    void ForEach(Visitor&& visit) const {
        for (Ref<T> member : std::vector(members)) {
            if (member) {
                visit(*member);
            }
        }
    }

    /// `ForEach`, newest first.
    template <class Visitor>
    void ForEachReversed(Visitor&& visit) const {
        for (Ref<T> member : std::vector(members.rbegin(), members.rend())) {
            if (member) {
                visit(*member);
            }
        }
    }

    /// Plain iteration allocates nothing, but the loop must leave the membership alone.
    auto begin() const { return members.begin(); }
    auto end() const { return members.end(); }
    size_t size() const { return members.size(); }
    bool empty() const { return members.empty(); }

private:
    std::vector<Ref<T>> members;
};
