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
    auto amount = static_cast<double>(value);
    size_t suffix = 0;
    for (; suffix + 1 < names.size() && amount >= 1000; ++suffix) amount /= 1000;
    return fmt::format("{:.2f}{}", amount, names[suffix]);
}

}  // namespace CurrencyFormatHelper
