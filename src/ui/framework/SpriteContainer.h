#pragma once

#include "engine/assets/Asset.h"

#include <string>
#include <string_view>
#include <vector>

class Picture;

/// Pictures by the ids that table cells give them.
class SpriteContainer final : public Asset {
public:
    static void Describe(Schema<SpriteContainer>& schema);

    bool Contains(std::string_view id) const;
    /// An id that is missing or listed twice is an error.
    Ref<Picture> GetSprite(std::string_view id) const;

    std::vector<std::string> ids;
    std::vector<Ref<Picture>> sprites;
};
