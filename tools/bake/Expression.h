#pragma once

#include <string_view>

#include "engine/core/Value.h"

/// Works out arithmetic over numbers and 'texts': + - * / %, comparisons, && || !, `a ? b : c`, and the functions
/// min, max, abs, floor, sqrt, sin and cos (in degrees). Raises an error when it is malformed.
Value Evaluate(std::string_view expression);

/// False for null, false, 0 and whatever is empty.
bool IsTruthy(const Value& value);
