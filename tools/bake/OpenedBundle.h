#pragma once

#include <string>

#include "engine/assets/Bundle.h"

/// For checks: a bundle of what has just been baked.
Ref<Bundle> OpenedBundle(const std::string& name);
