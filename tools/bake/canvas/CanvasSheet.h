#pragma once

#include <span>
#include <string>

/// Draws pictures, or templates that belong on a canvas, side by side. A name that ends in "*" stands for all the
/// resources' pictures that begin so. Answers false, having drawn nothing, when the names are of anything else.
bool DrawCanvasSheet(std::span<const std::string> names, const std::string& outPath);
