/*
 * Finds shader values by hashed name with a linear search; Edit adds an entry for a missing id,
 * while Find answers null.
 */
#include "engine/render/PropertySet.h"

#include "engine/render/ShaderGlobals.h"

const PropertySet::Property* PropertySet::Find(PropertyId id) const {
    const auto found = std::ranges::find(properties, id, &Property::id);
    return found == properties.end() ? nullptr : &*found;
}

// The reference lasts only until another Edit adds an entry, which may move them all.
PropertySet::Property& PropertySet::Edit(PropertyId id) {
    const auto found = std::ranges::find(properties, id, &Property::id);
    return found == properties.end() ? properties.emplace_back(Property{id}) : *found;
}

Vec4 ShaderGlobals::GetVector(PropertyId id) {
    const PropertySet::Property* property = properties.Find(id);
    return property ? property->value : Vec4();
}
