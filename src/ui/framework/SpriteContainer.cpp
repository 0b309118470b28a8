/*
 * Looks pictures up by id in two parallel lists, where sprites[i] belongs to ids[i]; reordering
 * one alone breaks the pairing.
 */
#include "ui/framework/SpriteContainer.h"

#include <algorithm>
#include "engine/Engine.h"
#include "engine/canvas/Picture.h"

void SpriteContainer::Describe(Schema<SpriteContainer>& schema) {
    schema.Field("ids", &SpriteContainer::ids).Field("sprites", &SpriteContainer::sprites);
}
REGISTER_TYPE(SpriteContainer);

bool SpriteContainer::Contains(std::string_view id) const {
    // The :: reaches the free function, which the member of the same name would otherwise hide.
    return ::Contains(ids, id);
}

Ref<Picture> SpriteContainer::GetSprite(std::string_view id) const {
    if (const auto entries = std::count(ids.begin(), ids.end(), id); entries != 1) {
        throw Error("{} has {} pictures with the id {}", name, entries, id);
    }
    return At(sprites, std::find(ids.begin(), ids.end(), id) - ids.begin());
}
