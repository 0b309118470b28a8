#pragma once

#include "bake/canvas/Svg.h"

class BakeContext;
class Value;

/// Draws a model from the front, as large as fits `size` less `margin` pixels all round. The request has the model's
/// `name`, and may turn it by `rot` and keep only what follows one `bone`. It needs no graphics context.
Raster DrawModel(const Value& request, IVec2 size, float margin, BakeContext& context);
