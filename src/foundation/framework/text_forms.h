#pragma once
#include <string>
#include <string_view>

#include "engine/core/color.h"

namespace Vantor::ColorUtils {

/// "#RRGGBB".
std::string ColorToHex(engine::Color color);
/// Opaque, from the first six digits; throws `std::invalid_argument` when there aren't six.
engine::Color HexToColor(std::string_view hex);

}  // namespace Vantor::ColorUtils

namespace Vantor::Extensions {

/// A field's name as a label: "m_MaxAmmo2" gives "Max Ammo 2".
std::string DoNiceNameFormat(std::string_view text);

}  // namespace Vantor::Extensions
