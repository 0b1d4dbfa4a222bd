#pragma once
#include <span>
#include <vector>

#include "engine/core/random.h"

namespace Vantor::ItemSelection {

enum class Method { Random, RandomExcludeLast, Sequence };

/// Picks an element and notes its index in `last`; a default `T` when there is none.
/// `RandomExcludeLast` reorders the list: it parks the previous pick at the front.
template <class T>
const T& Select(std::vector<T>& items, int& last, Method method = Method::RandomExcludeLast) {
    static const T none{};
    if (items.empty()) return none;

    const int count = static_cast<int>(items.size());
    if (method == Method::Random) {
        last = engine::Random().Range(0, count);
    } else if (method == Method::RandomExcludeLast && count > 1) {
        std::swap(items.front(), items[engine::Clamp(last, 0, count - 1)]);
        last = engine::Random().Range(1, count);
    } else if (method == Method::Sequence) {
        last = std::max(last + 1, 0) % count;
    } else {
        last = 0;
    }
    return items[last];
}

}  // namespace Vantor::ItemSelection

namespace Vantor::ProbabilityUtils {

/// An index into the weights, each as likely as its share of their sum.
inline int RandomChoiceFollowingDistribution(std::span<const float> probabilities) {
    float total = 0;
    for (const float weight : probabilities) total += weight;
    const float draw = engine::Random().Range(0.0f, total);

    const int lastIndex = static_cast<int>(probabilities.size()) - 1;
    int index = 0;
    for (float sum = 0; index < lastIndex; ++index) {
        sum += probabilities[index];
        if (sum >= draw) break;
    }
    return index;
}

}  // namespace Vantor::ProbabilityUtils
