#pragma once

#include "engine/core/Event.h"
#include "engine/core/Math.h"

/// Floats are fine-grained only near the origin: at 40,000 units a position moves in steps of 4 mm, which shows as
/// jitter. A journey that goes on and on is kept near the origin by moving the whole world back now and then.
///
/// `ShiftWorld` moves every object in the world by `offset`, inactive ones too, and tells each of their components
/// through `Component::OnWorldShifted`, so that what they keep of world positions moves with it. The screens stay
/// where they are: a canvas and all below it are left alone. Call it between components' updates (from one's
/// `OnFrame`, say), never while a caller up the stack holds a world position of its own.
///
/// An offset of whole multiples of a power of two that is at least the spacing of the floats being moved (1024 for a
/// world of less than a few million units) changes every root's position exactly, so nothing drifts.
void ShiftWorld(Vec3 offset);

/// Raised after each shift with its offset, for world positions kept outside the scene.
inline Event<Vec3> worldShifted;
