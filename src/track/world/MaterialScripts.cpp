/*
 * Moves texture offsets over time or after a bone, and writes authored values into materials.
 * `TextureScroller` runs the shared frame loop and asks its subclass for the next offset through
 * `Advance`; `ScrollingUVsMulti` and `EyeAnimator` have loops of their own. The scrollers keep the
 * offset themselves and wrap it, so it does not grow and lose precision in a long session.
 */
#include "track/world/MaterialScripts.h"

#include "engine/Engine.h"
#include "engine/render/Renderer.h"

namespace {

/// Keeps the sign.
Vec2 Fraction(Vec2 offset) {
    // Truncation goes towards zero, so 1.25 becomes 0.25 and -1.25 becomes -0.25.
    return offset - glm::trunc(offset);
}

}  // namespace

void TextureScroller::OnCreate() {
    renderer = Get<Renderer>();
    if (!renderer) {
        Log::Warning("Could not find renderer for '{}', disabling ScrollingUVs", Owner()->name);
        DestroyComponent();
        return;
    }
    // Fetches the material that the next line reads.
    ReInit();
    offset = material->TextureOffset();
}

// The running offset is kept, so scrolling carries on from the same place on the newly fetched
// material.
void TextureScroller::ReInit() {
    material = renderer->OwnMaterial();
}

void TextureScroller::OnFrame() {
    // Scrolling halts while the renderer is out of sight and resumes from the same offset, since
    // `Advance` is not called either.
    if (renderer && renderer->IsVisible()) {
        offset = Fraction(Advance(offset));
        material->SetTextureOffset(offset);
    }
}

void ScrollingUVs::Describe(Schema<ScrollingUVs>& schema) {
    schema.Field("speed", &ScrollingUVs::speed)
        .Field("randomOffset", &ScrollingUVs::randomOffset)
        .Method("ReInit", &ScrollingUVs::ReInit);
}
REGISTER_TYPE(ScrollingUVs);

void ScrollingUVs::OnCreate() {
    // Must run first, as it overwrites `offset` with the material's own.
    TextureScroller::OnCreate();
    for (const int axis : {0, 1}) {
        // An axis that does not move keeps its authored offset.
        if (randomOffset && speed[axis] != 0) {
            offset[axis] = Random::Float();
        }
    }
}

Vec2 ScrollingUVs::Advance(Vec2 from) {
    return from + speed * Time::Delta();
}

void ScrollingUVsAnimCurve::Describe(Schema<ScrollingUVsAnimCurve>& schema) {
    schema.Field("xAxis", &ScrollingUVsAnimCurve::xAxis)
        .Field("yAxis", &ScrollingUVsAnimCurve::yAxis)
        .Field("animCurveX", &ScrollingUVsAnimCurve::animCurveX)
        .Field("animCurveY", &ScrollingUVsAnimCurve::animCurveY)
        .Field("xOffsetSpeed", &ScrollingUVsAnimCurve::xOffsetSpeed)
        .Field("yOffsetSpeed", &ScrollingUVsAnimCurve::yOffsetSpeed);
}
REGISTER_TYPE(ScrollingUVsAnimCurve);

Vec2 ScrollingUVsAnimCurve::Advance(Vec2 from) {
    clock += Time::Delta();
    // A curve sets its axis outright, while an axis without one continues from its last offset.
    // The speed below therefore accumulates only on axes without a curve; on a curved axis it adds
    // a single frame's step, such as 0.02 for a speed of 1 and a frame of 0.02 seconds.
    const Vec2 curved(xAxis ? animCurveX.Evaluate(clock) : from.x, yAxis ? animCurveY.Evaluate(clock) : from.y);
    return curved + Vec2(xOffsetSpeed, yOffsetSpeed) * Time::Delta();
}

void ScrollingUVsMulti::Describe(Schema<ScrollingUVsMulti>& schema) {
    schema.Field("uvNames", &ScrollingUVsMulti::uvNames)
        .Field("speed", &ScrollingUVsMulti::speed)
        .Field("useMaterialOffset", &ScrollingUVsMulti::useMaterialOffset);
}
REGISTER_TYPE(ScrollingUVsMulti);

void ScrollingUVsMulti::OnCreate() {
    const Ref<Renderer> renderer = Get<Renderer>();
    if (!renderer) {
        Log::Error("No renderer to scroll on '{}'", Owner()->Path());
        SetEnabled(false);
        return;
    }
    material = renderer->OwnMaterial();
    if (useMaterialOffset) {
        offset = material->TextureOffset();
    }
}

void ScrollingUVsMulti::OnFrame() {
    // Picks per axis: a moving axis advances and wraps, and a still one is left untouched. An
    // authored offset of 1.5 on a still axis stays 1.5.
    offset = glm::mix(offset, Fraction(offset + speed * Time::Delta()), glm::notEqual(speed, Vec2(0)));
    // Without a first name the offset goes to the material's default texture, and later names are
    // ignored.
    if (uvNames.empty() || uvNames.front().empty()) {
        material->SetTextureOffset(offset);
        return;
    }
    for (const std::string& texture : uvNames) {
        material->SetTextureOffset(texture, offset);
    }
}

void EyeAnimator::Describe(Schema<EyeAnimator>& schema) {
    schema.Field("eyeBoneTransform", &EyeAnimator::eyeBoneTransform)
        .Field("materialIndex", &EyeAnimator::materialIndex)
        .Field("renderer", &EyeAnimator::renderer)
        .Field("movementMultiplier", &EyeAnimator::movementMultiplier)
        .Field("baseOffset", &EyeAnimator::baseOffset)
        .Field("flipYAxis", &EyeAnimator::flipYAxis);
}
REGISTER_TYPE(EyeAnimator);

void EyeAnimator::OnStart() {
    material = renderer->OwnMaterial(materialIndex);
}

void EyeAnimator::OnLateFrame() {
    constexpr float smallestMove = 0.00001f;
    if (!eyeBoneTransform) {
        Log::Error("No eye bone!");
        SetEnabled(false);
        return;
    }
    const Vec3 position = eyeBoneTransform->LocalPosition() * Vec3(1, flipYAxis ? -1 : 1, 1);
    // `lastPosition` changes only together with the material, so a drift too small to count in one
    // frame adds up until it passes the threshold.
    if (glm::distance(position, lastPosition) > smallestMove) {
        lastPosition = position;
        // With a base of 0.1 and a multiplier of 5, a bone at x 0.02 gives an offset of 0.2.
        material->SetTextureOffset(baseOffset + Vec2(position) * movementMultiplier);
    }
}

void MaterialValue::Describe(Schema<MaterialValue>& schema) {
    schema.Field("material", &MaterialValue::material)
        .Field("parameter", &MaterialValue::parameter)
        .Field("type", &MaterialValue::type)
        .Field("colorValue", &MaterialValue::colorValue)
        .Field("floatValue", &MaterialValue::floatValue);
}

void SetMaterialValues::Describe(Schema<SetMaterialValues>& schema) {
    schema.Field("materials", &SetMaterialValues::materials);
}
REGISTER_TYPE(SetMaterialValues);

// Runs at each enable, so values changed in between are set back to the authored ones. They go
// straight to the referenced materials, without `OwnMaterial`.
void SetMaterialValues::OnEnable() {
    for (const MaterialValue& entry : materials) {
        if (entry.type == MaterialParamType::Colour) {
            entry.material->SetColour(entry.parameter, entry.colorValue);
        } else {
            entry.material->SetFloat(entry.parameter, entry.floatValue);
        }
    }
}
