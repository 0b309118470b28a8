/*
 * Walks and edits object hierarchies, smooths and projects values, sweeps memory, and makes random
 * vectors, the last of which stays in a static.
 */
#include "foundation/core/Helpers.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/platform/Phone.h"
#include "foundation/core/HRUtils.h"

namespace {

// Splitting the time does not change the result: with smoothing 0.9, half a second closes 1 -
// 0.1^0.5, about 0.68, and two such steps leave 0.32 * 0.32, about 0.1.
float DecayFactor(float deltaTime, float smoothing) {
    return 1 - std::pow(1 - smoothing, deltaTime);
}

}  // namespace

int Helpers::GetChildIndex(const Object& object) {
    return object.Parent() ? object.SiblingIndex() : -1;
}

void Helpers::SetLayerRecursively(Object& object, Layer layer, bool includeSelf) {
    if (includeSelf) {
        object.layer = layer;
    }
    for (Object* child : object.ChildView()) {
        SetLayerRecursively(*child, layer);
    }
}

void Helpers::RemoveAllChildren(Object& parent) {
    // Counts down so that the indices still to visit hold even if a child leaves the list at once.
    for (int i = parent.ChildCount() - 1; i >= 0; --i) {
        parent.Child(i)->Destroy();
    }
}

float Helpers::ExponentialDecayLerp(float a, float b, float deltaTime, float smoothing) {
    return Lerp(a, b, DecayFactor(deltaTime, smoothing));
}

Quat Helpers::ExponentialDecayLerp(Quat a, Quat b, float deltaTime, float smoothing) {
    return Lerp(a, b, DecayFactor(deltaTime, smoothing));
}

// With the flag set, `direction` must have length 1: (3, 4) along (2, 0) would give 6 instead of
// 3.
float Helpers::ScalarProjection(Vec2 vector, Vec2 direction, bool isDirNormalised) {
    return glm::dot(vector, isDirNormalised ? direction : Normalised(direction));
}

void Helpers::GCClear() {
    Collector::ReleaseUnused();
    for (int i = 0; i < HRUtils::Consts::magicGCCallsAmount; ++i) {
        Collector::Collect();
    }
}

Vec3 Tools::RandomVector() {
    randVec = {Random::Float(-1, 1), Random::Float(-1, 1), Random::Float(-1, 1)};
    return randVec;
}
