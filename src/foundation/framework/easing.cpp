#include "foundation/framework/easing.h"

#include "engine/tween/ease.h"

namespace Easings {
namespace {

using engine::Ease;

/// Each family has three members, ordered in, out, in-out, both here and in the engine.
constexpr int kCurvesInFamily = 3;
constexpr std::array kFamilies = {Ease::InQuad, Ease::InCubic, Ease::InQuart,   Ease::InQuint, Ease::InSine,
                                  Ease::InCirc, Ease::InExpo,  Ease::InElastic, Ease::InBack,  Ease::InBounce};

}  // namespace

float Interpolate(float p, Function function) {
    if (function <= Function::Linear || function > Function::BounceEaseInOut) return p;
    const int curve = static_cast<int>(function) - 1;
    const int familyStart = static_cast<int>(kFamilies[curve / kCurvesInFamily]);
    return engine::Eased(static_cast<Ease>(familyStart + curve % kCurvesInFamily), p);
}

float Interpolate(float& currentTime, float duration, float deltaTime, bool reverse, Function function) {
    const float step = duration > 0 ? deltaTime / duration : 1;
    currentTime = engine::Clamp01(currentTime + (reverse ? -step : step));
    return Interpolate(currentTime, function);
}

}  // namespace Easings

void Vantor::EasingOptions::Describe(engine::Type<EasingOptions>& type) {
    type.Field<&EasingOptions::Function>("Function").Field<&EasingOptions::Duration>("Duration");
}
