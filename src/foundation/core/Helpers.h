#pragma once

#include "engine/core/Error.h"
#include "engine/core/Math.h"
#include "engine/scene/Layer.h"

class Object;

/// Small operations that many parts of the game share.
class Helpers {
public:
    /// -1 for a root.
    static int GetChildIndex(const Object& object);
    static void SetLayerRecursively(Object& object, Layer layer, bool includeSelf = true);
    /// Destroys the direct children, last first.
    static void RemoveAllChildren(Object& parent);

    /// A step from `a` towards `b` that closes the share `smoothing` of the gap in one second, at any frame rate.
    static float ExponentialDecayLerp(float a, float b, float deltaTime, float smoothing);
    static Quat ExponentialDecayLerp(Quat a, Quat b, float deltaTime, float smoothing);
    /// The length of `vector` along `direction`.
    static float ScalarProjection(Vec2 vector, Vec2 direction, bool isDirNormalised);

    /// Gives back the memory that nothing uses any more.
    static void GCClear();

    template <class List, class Item>
    static bool ArrayContains(const List& list, const Item& item) {
        return Contains(list, item);
    }
};

/// Random values.
class Tools {
public:
    /// Each axis from -1 to 1.
    static Vec3 RandomVector();

    static inline Vec3 randVec;  ///< The last one made.
};
