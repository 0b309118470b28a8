/*
 * Fills an asset's described fields through the type record of its run-time class, and registers
 * the text asset.
 */
#include "engine/assets/Asset.h"

#include "engine/scene/Schema.h"

void Asset::Load(const Value& document, const Loader& loader) {
    TypeInfo::Find(typeid(*this))->Load(this, document, loader);
}

void TextAsset::Describe(Schema<TextAsset>& schema) {
    schema.Field("text", &TextAsset::text);
}
REGISTER_TYPE(TextAsset);
