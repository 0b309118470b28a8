#pragma once

#include <string>

#include "engine/core/Value.h"

/// Parses YAML into values that remember their lines. Only `true` and `false` are flags, so "On" and "No" stay text.
Value ParseYaml(const std::string& text, const std::string& fileName);

/// The first line of a file, with its name kept for as long as the program runs.
Value::Origin StartOfFile(const std::string& fileName);
