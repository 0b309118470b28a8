/*
 * Covers a scene change with an overlay that fades in on start and fades out when the scene-loaded
 * event arrives. The owner needs a parent, as it is the parent that is kept and finally destroyed.
 */
#include "engine/Engine.h"
#include "engine/canvas/CanvasGroup.h"

/// Fades an overlay in, keeps it across the next scene load, then fades it out and destroys it.
class LoadingFader final : public Component {
public:
    static void Describe(Schema<LoadingFader>& schema) { schema.Field("cg", &LoadingFader::cg); }

private:
    void OnEnable() override;
    void OnDisable() override { Scenes::loaded.Unsubscribe(this); }
    void OnStart() override;
    Sequence Fade(float from, float to, float alphaPerSecond);
    Sequence FadeOut();

    Ref<CanvasGroup> cg;
};

REGISTER_TYPE(LoadingFader);

void LoadingFader::OnEnable() {
    Scenes::loaded.Subscribe(this, [this](const std::string&) {
        // Ends a fade-in that is still running, which would otherwise write the same alpha as the
        // fade-out.
        StopAllSequences();
        Start(FadeOut());
    });
}

void LoadingFader::OnStart() {
    constexpr float fadeInPerSecond = 2.5f;
    Owner()->Parent()->KeepAcrossScenes();
    Start(Fade(0, 1, fadeInPerSecond));
}

Sequence LoadingFader::Fade(float from, float to, float alphaPerSecond) {
    cg->alpha = from;
    // The exact comparison relies on MoveTowards stopping at the target. At 2.5 per second the
    // fade-in takes 0.4 seconds, and at 2 the fade-out takes 0.5.
    while (cg->alpha != to) {
        co_await NextFrame();
        cg->alpha = MoveTowards(cg->alpha, to, alphaPerSecond * Time::RealDelta());
    }
}

Sequence LoadingFader::FadeOut() {
    constexpr float fadeOutPerSecond = 2;
    co_await Fade(1, 0, fadeOutPerSecond);
    Owner()->Parent()->Destroy();
}
