#pragma once
#include <cstdint>

/// The survival tests are short by default. `make soak` asks for their long forms, by setting
/// `HOLDFIRE_SOAK` to a seed.
namespace Soak {

/// 1 in the short forms.
uint64_t Seed();
/// How much of something to do. Under the sanitizers, the short forms are a third as long.
int Amount(int shortForm, int longForm);

}  // namespace Soak
