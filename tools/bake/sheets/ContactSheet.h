#pragma once

#include <span>
#include <string>

/// Draws assets of the open bundles into one PNG file. Each name is one of:
///   model or Template   from the front, the side and behind
///   name@35             one view, turned that many degrees from the front
///   name:clip           a strip of poses of a clip, or of a state of the template's animator; "name:clip@90" turns it
///   Template:1.5        a strip of its first seconds, for effects
/// Raises an error for a name that leads nowhere.
void DrawContactSheet(std::span<const std::string> names, const std::string& outPath);
