#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Layer.h"

class Object;
class TextAsset;

/// Constants, hierarchy operations and the splitter of tab-separated text.
struct HRUtils {
    struct Consts {
        static constexpr Vec3 Vec3Zero{0, 0, 0}, Vec3One{1, 1, 1},
            Vec3Up = Axis::up, Vec3Down = Axis::down, Vec3Forwards = Axis::forward, Vec3Backwards = Axis::back,
            Vec3Right = Axis::right;
        static constexpr Vec2 Vec2Zero{0, 0};
        static constexpr Quat identity{1, 0, 0, 0};
        static constexpr float oneSecond = 1, fiveSeconds = 5;
        static constexpr int magicGCCallsAmount = 8;
    };

    struct Transforms {
        /// Destroys the direct children, first to last.
        static void RemoveAllChildren(Object& parent);
        static void SetLayerRecursively(Object& object, Layer layer);
    };

    struct CSV {
        /// The cells of every line after the header, blank lines included.
        static std::vector<std::vector<std::string>> PopulateFromCSV(const TextAsset& table);
    };
};
