/*
 * Opens an address taken from the localised texts. Each refresh by the base class puts the current
 * language's text into urlToOpen, and OpenURL passes on whatever was put there last.
 */
#include "engine/Engine.h"
#include "engine/platform/Device.h"
#include "foundation/localisation/UILocLabelBase.h"

/// Opens the address that its text holds.
class LocalisedURLOpener final : public UILocLabelBase {
public:
    static void Describe(Schema<LocalisedURLOpener>& schema) {
        schema.Base<UILocLabelBase>()
            .Field("urlToOpen", &LocalisedURLOpener::urlToOpen)
            .Field("fallbackUrlToOpen", &LocalisedURLOpener::fallbackUrlToOpen)
            .Method("OpenURL", &LocalisedURLOpener::OpenURL);
    }

    void OpenURL() const { Device::OpenUrl(urlToOpen); }

private:
    // Nothing has to be found on the object first, so the base class is told that all is ready and
    // never calls Init.
    bool IsTextInitialised() const override { return true; }
    void Init() override {}
    void SetTextContent(const std::string& text) override { urlToOpen = text; }
    // Stands in when the current language's text is empty.
    std::string DefaultText() const override { return fallbackUrlToOpen; }

    std::string urlToOpen, fallbackUrlToOpen;
};

REGISTER_TYPE(LocalisedURLOpener);
