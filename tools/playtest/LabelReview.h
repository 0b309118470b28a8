#pragma once

#include <string>

class Label;

/// What a player would find wrong with a label: not filled in, a letter missing, text beyond its rectangle, or shrunk
/// below the smallest size that reads on a phone. Empty for a label that is fine.
std::string LabelFault(Label& label);
