#pragma once

#include "bake/Baker.h"
#include "engine/render/MeshData.h"

/// The model of that name, with the parameters in the map `with`. Building is slow: keep what is used again.
MeshData BuildModel(const Value& name, BakeContext& context, const Value& with = {});
/// A model from a body as it is written in content, such as one that a generator has put together.
MeshData BuildModelFrom(const Value& body, BakeContext& context, const Value& with = {});

/// Adds a copy of `model` to `merged`, without its bones, blend shapes and material slots. A mirroring `placement` is
/// allowed.
void AppendModel(MeshData& merged, const MeshData& model, const Mat4& placement, Color tint = Color::White());
