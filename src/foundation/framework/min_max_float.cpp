/*
 * Reads a range from content and draws random numbers from it.
 */
#include "foundation/framework/min_max_float.h"

#include "engine/core/random.h"

void MinMaxFloat::Describe(engine::Type<MinMaxFloat>& type) {
    type.Field<&MinMaxFloat::min>("min").Field<&MinMaxFloat::max>("max");
}

void MinMaxFloat::Read(const engine::Reader& reader) {
    if (reader.Value().IsObject()) return reader.IntoFields(*this);
    // Anything but an object is read as a vector: x becomes min and y becomes max.
    const auto ends = reader.As<engine::Vec2>();
    *this = {ends.x, ends.y};
}

float MinMaxFloat::Random() const { return engine::Random().Range(min, max); }
