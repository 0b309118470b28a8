#pragma once

#include <memory>
#include <vector>

#include "engine/assets/Asset.h"

class Typeface;

/// Typefaces in order of preference: each character is set in the first that has it.
class Font final : public Asset {
public:
    /// The resource that a label with no font of its own uses.
    static constexpr const char* defaultName = "default_font";

    Font();
    ~Font() override;
    void Load(const Value& document, const Loader& loader) override;

    /// A face made for the current text language wins over the other faces that are made for one.
    Typeface& FaceFor(char32_t character) const;
    bool Covers(char32_t character) const;

private:
    std::vector<std::unique_ptr<Typeface>> faces;
};
