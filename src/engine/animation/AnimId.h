#pragma once

#include <string>
#include <string_view>

#include "engine/core/Strings.h"

/// The hashed name of an animator's parameter or state. Text converts to it; `constexpr AnimId` hashes at compile time.
struct AnimId {
    constexpr AnimId() = default;
    constexpr AnimId(std::string_view name) : hash(HashText(name)) {}
    constexpr AnimId(const char* name) : AnimId(std::string_view(name)) {}
    AnimId(const std::string& name) : AnimId(std::string_view(name)) {}

    bool operator==(const AnimId&) const = default;

    uint64_t hash = HashText("");
};
