/*
 * Keeps a model's bones in one flat list, where they refer to their parents by index. Add fills
 * the list and mirrors bones by their name's ending, and Weigh spreads a point over a chain of
 * those indices.
 */
#include "bake/models/Skeleton.h"

std::string OtherSide(const std::string& name) {
    if (!name.ends_with("_l") && !name.ends_with("_r")) {
        return name;
    }
    return name.substr(0, name.size() - 1) + (name.back() == 'l' ? 'r' : 'l');
}

void Skeleton::Add(const Value& authored) {
    for (const auto& [name, row] : authored.Entries()) {
        const Vec3 position(row[0].Float(), row[1].Float(), row[2].Float());
        const std::string parent = row.Items().size() > 3 ? row[3].Text() : "";
        if (!parent.empty() && IndexOf(parent) < 0) {
            row.Fail("the parent '{}' must be listed before '{}'", parent, name);
        }
        // A bone that is already there keeps its first position and parent.
        if (IndexOf(name) < 0) {
            bones.push_back({name, IndexOf(parent), position});
        }
        // A twin written out in the same map wins over the mirrored one. Names without a side are
        // their own twin, so they add nothing here.
        if (const std::string twin = OtherSide(name); IndexOf(twin) < 0 && !authored.Has(twin)) {
            bones.push_back({twin, IndexOf(OtherSide(parent)), position * Vec3(-1, 1, 1)});
        }
    }
}

int Skeleton::IndexOf(std::string_view name) const {
    const auto found = std::ranges::find(bones, name, &Bone::name);
    return found == bones.end() ? -1 : static_cast<int>(found - bones.begin());
}

// Starts with the whole weight on the first bone and hands part of it on at each joint, so the sum
// stays 1. Exactly at a joint, half goes on. The chain must not be empty.
std::vector<Skeleton::Influence> Skeleton::Weigh(Vec3 point, const std::vector<int>& chain, float jointWidth) const {
    std::vector<Influence> influences{{chain.front(), 1}};
    for (size_t i = 1; i < chain.size(); ++i) {
        const Vec3 joint = bones[chain[i]].position;
        const float past = glm::dot(point - joint, Normalised(joint - bones[chain[i - 1]].position));
        const float handedOn = influences.back().weight * SmoothStep(0, 1, 0.5f + past / std::max(jointWidth, 1e-4f));
        influences.back().weight -= handedOn;
        influences.push_back({chain[i], handedOn});
    }
    std::ranges::stable_sort(influences, std::greater(), &Influence::weight);
    return influences;
}
