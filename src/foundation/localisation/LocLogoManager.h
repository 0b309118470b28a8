#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

class Image;
class Picture;

/// The scene's pictures that differ by language. They are chosen once, at first use.
class LocLogoManager final : public Component {
public:
    static void Describe(Schema<LocLogoManager>& schema);

    Ref<Picture> GetImage(int index);

    static inline Ref<LocLogoManager> instance;

private:
    void OnCreate() override;
    void OnDestroy() override;

    std::vector<std::string> imageFileNamePrefixes;  ///< The language's name completes each.
    std::vector<Ref<Picture>> sprites;
};

/// Gives images their pictures from the scene's LocLogoManager, and hides them when there is none.
class LocLogoImages final : public Component {
public:
    struct ImageInfo {
        static void Describe(Schema<ImageInfo>& schema);

        Ref<Image> imageToSwitch;
        int imageIndex = 0;
    };

    static void Describe(Schema<LocLogoImages>& schema);

private:
    void OnEnable() override;

    std::vector<ImageInfo> images;
};
