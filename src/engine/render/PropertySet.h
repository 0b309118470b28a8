#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Strings.h"

class Texture;

/// The name of a shader's uniform, hashed.
struct PropertyId {
    constexpr PropertyId() = default;
    constexpr PropertyId(const char* name) : hash(HashText(name)) {}
    constexpr PropertyId(std::string_view name) : hash(HashText(name)) {}
    PropertyId(const std::string& name) : hash(HashText(name)) {}

    /// The vector, named with "_ST" added, that holds a texture's scale (xy) and offset (zw).
    constexpr PropertyId Placement() const {
        PropertyId placement;
        placement.hash = HashText("_ST", hash);
        return placement;
    }
    bool operator==(const PropertyId&) const = default;

    uint64_t hash = 0;
};

/// Named values for a shader.
class PropertySet {
public:
    struct Property {
        PropertyId id;
        Vec4 value;
        Ref<Texture> texture;
    };

    const Property* Find(PropertyId id) const;
    Property& Edit(PropertyId id);

private:
    std::vector<Property> properties;
};
