#include "engine/Engine.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Picture.h"
#include "foundation/localisation/UILocLabelBase.h"

/// Shows the picture that its text names, or the image's own when there is none.
class LocalisedImageSwitch final : public UILocLabelBase {
public:
    static void Describe(Schema<LocalisedImageSwitch>& schema) {
        schema.Base<UILocLabelBase>().Field("imageToSwitch", &LocalisedImageSwitch::imageToSwitch);
    }

private:
    bool IsTextInitialised() const override { return static_cast<bool>(imageToSwitch); }
    void Init() override { imageToSwitch = Get<Image>(); }
    void SetTextContent(const std::string& path) override {
        imageToSwitch->overridePicture = Resources::Load<Picture>(path);
    }

    Ref<Image> imageToSwitch;
};

REGISTER_TYPE(LocalisedImageSwitch);
