/*
 * Loads two PNGs, compares them four bytes at a time and reports through both the printed count
 * and the exit status, so a script needs only the latter.
 */
#include <fmt/core.h>

#include "engine/platform/file_system.h"
#include "engine/render/bitmap.h"

namespace {

constexpr const char* kUsage = R"(Counts the pixels in which two pictures differ.

usage: picture-diff A.png B.png

Prints the count, or "sizes differ". The exit status is 0 when they are the same, pixel for pixel, 1 when they
differ, and 2 when either can't be read.
)";

}  // namespace

int main(int count, char** arguments) {
    if (count != 3) {
        fmt::print("{}", kUsage);
        return 2;
    }
    try {
        const engine::Bitmap a = engine::Bitmap::LoadPng(arguments[1]), b = engine::Bitmap::LoadPng(arguments[2]);
        // Must come before the loop, which indexes both pictures by the size of the first.
        if (a.width != b.width || a.height != b.height) {
            fmt::print("sizes differ\n");
            return 1;
        }
        long differing = 0;
        // A pixel counts once however many of its channels differ: (10, 20, 30, 255) against (11,
        // 21, 30, 255) adds 1. Alpha counts like the colours.
        for (size_t pixel = 0; pixel < a.bytes.size(); pixel += 4)
            differing += !std::equal(&a.bytes[pixel], &a.bytes[pixel] + 4, &b.bytes[pixel]);
        fmt::print("{}\n", differing);
        return differing == 0 ? 0 : 1;
    } catch (const engine::FileError& error) {
        fmt::print(stderr, "picture-diff: {}\n", error.what());
        return 2;
    }
}
