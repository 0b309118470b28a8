#pragma once

#include "bake/models/Palette.h"
#include "bake/models/Piece.h"
#include "engine/core/Random.h"

// What a node of a model does to the pieces that it holds.

/// Gives a new piece its `colour`, `bands`, `stripes` or `pick`.
void Paint(Piece& piece, const Value& node, std::string_view defaultGradient, const Palette& palette,
           RandomStream& random);
/// In the node's own space: `stand`, `taper`, `twist`, `bend`, `lean`, `noise`, `cut` and `floor`.
void Deform(Pieces& pieces, const Value& node, RandomStream& random);
/// In the parent's space: `drop`, `top`, `spots` and `vary`.
void Touch(Pieces& pieces, const Value& node, const Palette& palette, RandomStream& random);
/// Lays the pieces on `surface` as seen from `facing` (+1 is the front, -1 the back). Their z becomes a height above
/// it.
void Project(Pieces& pieces, const Pieces& surface, float facing);
/// Stretches the material's picture over a square of that side in the x-y plane, centred on the origin.
void MapFromFront(Pieces& pieces, float side);
/// Wraps each piece in a swollen copy that is inside out, of which only a line round the piece shows.
void AddInk(Pieces& pieces, float width, Color colour);
/// Adds the mirror image in each of the axes, such as "x" or "xz".
void Mirror(Pieces& pieces, const Value& axes);

/// 0, 1 or 2 for "x", "y" or "z".
int ReadAxis(const Value& letter);
