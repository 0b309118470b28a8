#pragma once

#include "bake/Baker.h"

/// Works out every `use`, `set`, `repeat`, `if` and `generate` of an authored object, leaving a plain tree.
/// A child that fails is left out, and its error is added to the context's problems.
Value ExpandTree(const Value& tree, BakeContext& context);

/// A source's body with its parameters filled in from `given`, laid over the source of the same kind that it uses.
Value ExpandBody(const Source& source, const Value& given, BakeContext& context);
