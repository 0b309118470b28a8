#pragma once

#include <string>
#include <vector>

#include "engine/core/Value.h"

/// "arm_r" for "arm_l" and the other way round; any other name stays as it is.
std::string OtherSide(const std::string& name);

/// A model's bones at rest, parents first. None is rotated, so every bone turns about the model's own axes.
class Skeleton {
public:
    struct Bone {
        std::string name;
        int parent = -1;
        Vec3 position;  ///< In the model's space.
    };

    struct Influence {
        int bone = 0;
        float weight = 0;
    };

    /// Adds the bones of a `bones:` map that are new, each with its twin on the other side.
    void Add(const Value& authored);
    int IndexOf(std::string_view name) const;  ///< -1 when there is none.

    /// How a point is shared out along a chain of bones, the strongest first. Each joint blends over `jointWidth`.
    std::vector<Influence> Weigh(Vec3 point, const std::vector<int>& chain, float jointWidth) const;

    std::vector<Bone> bones;
};
