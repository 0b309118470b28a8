#pragma once

#include "bake/models/Palette.h"
#include "bake/models/Piece.h"
#include "bake/models/Skeleton.h"
#include "engine/core/Random.h"

/// Turns the text of a model, and of the models that it uses, into pieces and bones.
class Composer {
public:
    Composer(BakeContext& context, uint64_t seed) : context(context), random(seed) {}

    /// `model` has had its parameters filled in.
    Pieces Compose(const Value& model);

    Skeleton skeleton;

private:
    /// What a node hands down to those inside it.
    struct Scope {
        Palette palette;
        Palette overrides;  ///< Given by nodes; they win over the palettes of the models that are used.
        Value inherited;
        int depth = 0;
    };

    /// Leaves the model's palette and defaults in `scope`, for a model that builds on it.
    Pieces ComposeModel(const Value& model, Scope& scope);
    Pieces ComposeUsed(const Value& user, Scope& scope);
    Pieces ComposeList(const Value& nodes, const Scope& scope, Pieces pieces);
    Pieces ComposeNode(const Value& node, Scope scope, const Pieces& earlier);
    Pieces ComposeCopy(const Value& node, int copy, int copies, Scope scope, const Pieces& earlier);
    Pieces ComposeContents(const Value& node, Scope scope);
    Mat4 Placement(const Value& node, int copy, int copies);
    Vec3 RandomWithin(Vec3 reach);

    BakeContext& context;
    RandomStream random;
};
