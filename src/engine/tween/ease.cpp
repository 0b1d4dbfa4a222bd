#include "engine/tween/ease.h"

#include <array>

#include "engine/core/scalar.h"

namespace engine {
namespace {

constexpr float kBackOvershoot = 1.70158f;  // Goes a tenth too far.
constexpr float kElasticPeriod = 0.3f;
constexpr float kFlashHaste = 1.7f;

float Sine(float t) { return 1 - std::cos(t * kPi / 2); }
float Quad(float t) { return t * t; }
float Cubic(float t) { return t * t * t; }
float Quart(float t) { return Quad(Quad(t)); }
float Quint(float t) { return Quad(t) * Cubic(t); }
float Expo(float t) { return std::exp2(10 * (t - 1)); }
float Circ(float t) { return 1 - std::sqrt(1 - t * t); }
float Elastic(float t) { return Expo(t) * std::cos((1 - t) * 2 * kPi / kElasticPeriod); }
float Back(float t) { return t * t * ((kBackOvershoot + 1) * t - kBackOvershoot); }

/// A ball's hops played backwards: each is half as long and a quarter as high as the next.
float Bounce(float t) {
    constexpr float kLengthInFalls = 2.75f;
    float sinceTop = (1 - t) * kLengthInFalls;
    float halfHop = 1;
    while (sinceTop > halfHop && halfHop > 0.125f) {
        sinceTop -= halfHop * 1.5f;
        halfHop /= 2;
    }
    return Quad(halfHop) - Quad(sinceTop);
}

/// The `In` form of each family, in the order of `Ease`.
constexpr std::array kFamilies{Sine, Quad, Cubic, Quart, Quint, Expo, Circ, Elastic, Back, Bounce};
enum Form { In, Out, InOut, FormCount };
static_assert(static_cast<size_t>(Ease::InOutBounce) == kFamilies.size() * FormCount);

}  // namespace

float Eased(Ease ease, float t) {
    if (t <= 0 || t >= 1 || ease == Ease::Linear) return Clamp01(t);
    if (ease == Ease::OutFlash) return Eased(Ease::OutQuad, t * kFlashHaste);
    const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
    const auto in = kFamilies.at(index / FormCount);
    switch (index % FormCount) {
        case In:
            return in(t);
        case Out:
            return 1 - in(1 - t);
        default:
            return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
    }
}

}  // namespace engine
