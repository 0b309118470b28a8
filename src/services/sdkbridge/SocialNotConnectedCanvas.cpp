/*
 * Fits the notice panel to the screen's orientation when it starts, and destroys its own object
 * when the player closes it.
 */
#include "engine/Engine.h"
#include "engine/canvas/Rect.h"
#include "engine/platform/Screen.h"

/// The notice that game services need the network.
class SocialNotConnectedCanvas final : public Component {
public:
    static void Describe(Schema<SocialNotConnectedCanvas>& schema) {
        schema.Field("mainPanelRectTransform", &SocialNotConnectedCanvas::mainPanelRectTransform)
            .Method("OnClickClose", &SocialNotConnectedCanvas::OnClickClose);
    }

private:
    void OnStart() override {
        // Corners are fractions: the portrait box spans 80% of the width and 40% of the height,
        // the landscape box 60% of both.
        constexpr Anchors portraitBox{{0.1f, 0.3f}, {0.9f, 0.7f}}, landscapeBox{{0.2f, 0.2f}, {0.8f, 0.8f}};
        // A square screen counts as portrait.
        const bool portrait = Screen::Height() >= Screen::Width();
        Log::Info("SocialNotConnectedCanvas::Start: screen orientation is {}", portrait ? "Portrait" : "Landscape");
        mainPanelRectTransform->anchor = portrait ? portraitBox : landscapeBox;
        mainPanelRectTransform->at = mainPanelRectTransform->size = Vec2(0);
    }

    void OnClickClose() { Owner()->Destroy(); }

    Ref<Rect> mainPanelRectTransform;
};

REGISTER_TYPE(SocialNotConnectedCanvas);
