#pragma once
#include <cstdint>
#include <string>
#include <vector>

/// Random identifiers. They draw on a stream of their own, seeded by the clock.
namespace Vantor::IdGenerator {

/// At most seven digits, of either sign.
int GenerateIntegerId();
/// Five Base64 characters.
std::string GenerateStringId();
std::vector<uint8_t> GetRandom(size_t count);

}  // namespace Vantor::IdGenerator
