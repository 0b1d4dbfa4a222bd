#pragma once
#include "engine/content/type.h"

/// A range to draw numbers from.
struct MinMaxFloat {
    static void Describe(engine::Type<MinMaxFloat>& type);
    /// Content may give `[min, max]`, or one number for both, in place of the fields.
    void Read(const engine::Reader& reader);

    /// Both ends included.
    float Random() const;

    float min = 0;
    float max = 0;
};
