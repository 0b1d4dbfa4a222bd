#pragma once

namespace engine {

/// How a tween spreads its way over its time. `In` starts gently, `Out` ends gently.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
    OutFlash,  ///< Dashes to the end in a little over half the time, and waits there.
};

constexpr Ease kDefaultEase = Ease::OutQuad;

/// The share of the way covered at share `t` of the time: exactly 0 and 1 at the two ends.
float Eased(Ease ease, float t);

}  // namespace engine
