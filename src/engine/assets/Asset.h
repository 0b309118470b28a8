#pragma once

#include <string>

#include "engine/core/Ref.h"

struct Loader;
class Value;
template <class T>
class Schema;

/// Shared data that a bundle loads by name and owns. One made at run time is owned by whoever made it (as a member or
/// in a `unique_ptr`), and can be referred to by `Ref` all the same.
class Asset : public Entity {
public:
    /// Reads the baked document. The default loads the fields that the class describes.
    virtual void Load(const Value& document, const Loader& loader);
    /// Called by the bake after loading. Raises an error for what is authored wrongly.
    virtual void Check() const {}

    std::string name;
};

/// A text file, such as a table.
class TextAsset final : public Asset {
public:
    static void Describe(Schema<TextAsset>& schema);

    std::string text;
};
