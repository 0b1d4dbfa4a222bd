#include "meta/economy/currency_format.h"

#include <fmt/core.h>

#include <array>

namespace CurrencyFormatHelper {
namespace {
constexpr std::array names = {"", "K", "M", "B", "T"};
constexpr int64_t kFirstShortened = 10'000;
}  // namespace

std::string FormatMoney(int64_t value) {
    if (value < kFirstShortened) return std::to_string(value);
    // In whole numbers, so that a midpoint such as 10.055 is one and rounds up, as it would not in binary.
    int64_t divisor = 1;
    size_t suffix = 0;
    for (; suffix + 1 < names.size() && value / divisor >= 1000; ++suffix) divisor *= 1000;
    const int64_t hundredth = divisor / 100;
    const int64_t hundredths = value / hundredth + (2 * (value % hundredth) >= hundredth ? 1 : 0);
    return fmt::format("{}.{:02}{}", hundredths / 100, hundredths % 100, names[suffix]);
}

}  // namespace CurrencyFormatHelper
