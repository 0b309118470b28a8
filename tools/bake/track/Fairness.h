#pragma once

#include <optional>

class Catalogue;
class KitLayout;
class Pattern;

/// Plays a pattern from each lane as a player would who needs 0.3 s between one move and the next. Gives the row that
/// stops such a player, if any does.
std::optional<int> FirstUnfairRow(const Pattern& pattern, const KitLayout& layout, const Catalogue& catalogue,
                                  float speed);
