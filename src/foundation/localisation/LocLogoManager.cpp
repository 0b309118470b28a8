/*
 * Loads pictures by language and hands them to images by index. The manager makes itself the
 * shared instance in OnCreate and loads its whole set at the first GetImage, so the pictures stay
 * those of the language current at that call. LocLogoImages asks it for them whenever it is
 * enabled.
 */
#include "foundation/localisation/LocLogoManager.h"

#include "engine/Engine.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Picture.h"
#include "foundation/core/Helpers.h"
#include "foundation/localisation/LocManager.h"

void LocLogoManager::Describe(Schema<LocLogoManager>& schema) {
    schema.Field("imageFileNamePrefixes", &LocLogoManager::imageFileNamePrefixes);
}

REGISTER_TYPE(LocLogoManager);

void LocLogoManager::OnCreate() {
    if (instance) {
        throw Error("Singleton instance is not null");
    }
    instance = this;
}

void LocLogoManager::OnDestroy() {
    // The references go first, so that this manager no longer holds the pictures when GCClear
    // runs.
    sprites.clear();
    Helpers::GCClear();
}

Ref<Picture> LocLogoManager::GetImage(int index) {
    if (sprites.empty()) {
        for (const std::string& prefix : imageFileNamePrefixes) {
            const auto load = [&](LocLanguages language) {
                return Resources::Load<Picture>(fmt::format("{}{}", prefix, language));
            };
            const Ref<Picture> localised = load(LocManager::instance->currentLanguage);
            // A picture missing in the current language gives way to the English one. An entry is
            // added even if that is missing too, which keeps the indices in step with
            // imageFileNamePrefixes.
            sprites.push_back(localised ? localised : load(LocLanguages::English));
        }
    }
    return At(sprites, index);
}

void LocLogoImages::ImageInfo::Describe(Schema<ImageInfo>& schema) {
    schema.Field("imageToSwitch", &ImageInfo::imageToSwitch).Field("imageIndex", &ImageInfo::imageIndex);
}

void LocLogoImages::Describe(Schema<LocLogoImages>& schema) {
    schema.Field("images", &LocLogoImages::images);
}

REGISTER_TYPE(LocLogoImages);

void LocLogoImages::OnEnable() {
    const Ref<LocLogoManager> manager = LocLogoManager::instance;
    for (const ImageInfo& image : images) {
        if (manager) {
            image.imageToSwitch->picture = manager->GetImage(image.imageIndex);
        }
        image.imageToSwitch->Owner()->SetActive(static_cast<bool>(manager));
    }
}
