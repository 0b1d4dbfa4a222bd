#pragma once
#include <cstdint>
#include <string>

namespace CurrencyFormatHelper {

/// Plain below ten thousand, then shortened: "10.00K", "2.50M".
std::string FormatMoney(int64_t value);

}  // namespace CurrencyFormatHelper
