/*
 * Draws random numbers, strings and bytes from one random stream, which a system holds and the
 * three generators share. Nothing checks for repeats.
 */
#include "foundation/framework/id_generator.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/scene/system.h"

namespace Vantor::IdGenerator {
namespace {

constexpr int kIntegerIdLimit = 9'999'999;
constexpr int kStringIdLength = 5;
constexpr std::string_view kBase64Digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

struct IdSource : engine::System {
    engine::RandomStream random{static_cast<uint64_t>(engine::Time::UtcSeconds() * 1000)};
};

engine::RandomStream& Stream() { return engine::Use<IdSource>().random; }

}  // namespace

int GenerateIntegerId() { return Stream().Range(-kIntegerIdLimit, kIntegerIdLimit); }

std::string GenerateStringId() {
    std::string id;
    // A single draw of 32 bits feeds the string: the top six bits pick a digit (0 to 63), then the
    // next six move up. Five characters use 30 bits, so a longer id would need another draw.
    for (uint32_t bits = Stream().Bits(); id.size() < kStringIdLength; bits <<= 6) id += kBase64Digits[bits >> 26];
    return id;
}

std::vector<uint8_t> GetRandom(size_t count) {
    std::vector<uint8_t> bytes(count);
    for (uint8_t& byte : bytes) byte = static_cast<uint8_t>(Stream().Bits());
    return bytes;
}

}  // namespace Vantor::IdGenerator
