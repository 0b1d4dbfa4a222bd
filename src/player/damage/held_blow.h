#pragma once
#include <functional>

// A receiver may hold back a blow that it takes, to let it land later. What the dealer shows where the
// blow lands (the surface's burst and its sound) then waits for the landing, and a blow that is held
// back and never lands shows nothing.
namespace Vantor::HeldBlow {

/// Deals a blow through `deal`, then shows it through `show`: at once, or when the receiver lets the blow
/// land if it held it back while taking it.
void Deal(const std::function<void()>& deal, std::function<void()> show);

/// For the receiver of a blow, while it takes it: what shows the blow when it lands. It does nothing for
/// a blow that came some other way than through `Deal`.
std::function<void()> HoldBack();

}  // namespace Vantor::HeldBlow
