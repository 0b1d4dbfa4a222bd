/*
 * Names the fields of a recipe and its layers for the type system, and gives ranges to many of the
 * numbers. Several lower bounds matter to the synthesis, which divides by those fields.
 */
#include "engine/audio/sound_recipe.h"

namespace engine {
namespace {
// Bounds single fields, not the whole sound, which notes and repeats can make longer.
constexpr double kLongest = 120;  // Seconds or beats.
}

void SoundLayer::Describe(Type<SoundLayer>& type) {
    type.Field<&SoundLayer::wave>("wave");
    type.Field<&SoundLayer::start>("start").Range(0, kLongest);
    // Above zero, since progress through a strike is time divided by length.
    type.Field<&SoundLayer::length>("length").Range(0.001, kLongest);
    type.Field<&SoundLayer::gain>("gain").Range(0, 100);
    type.Field<&SoundLayer::attack>("attack").Range(0, kLongest);
    type.Field<&SoundLayer::hold>("hold").Range(0, 1);
    type.Field<&SoundLayer::decay>("decay").Range(0, 100);
    type.Field<&SoundLayer::pitch>("pitch")
        .Field<&SoundLayer::lowPass>("lowPass")
        .Field<&SoundLayer::bandPass>("bandPass")
        .Field<&SoundLayer::highPass>("highPass");
    // Above zero, since a filter's damping is 1 divided by this.
    type.Field<&SoundLayer::resonance>("resonance").Range(0.1, 100);
    type.Field<&SoundLayer::vowel>("vowel")
        .Field<&SoundLayer::drive>("drive")
        .Field<&SoundLayer::vibrato>("vibrato")
        .Field<&SoundLayer::tremolo>("tremolo")
        .Field<&SoundLayer::metal>("metal")
        .Field<&SoundLayer::notes>("notes");
    type.Field<&SoundLayer::step>("step").Range(0, kLongest);
    type.Field<&SoundLayer::repeat>("repeat").Range(1, 1000);
}

void SoundRecipe::Describe(Type<SoundRecipe>& type) {
    type.Field<&SoundRecipe::layers>("layers");
    type.Field<&SoundRecipe::peak>("peak").Range(0, 1);
    type.Field<&SoundRecipe::reverb>("reverb").Range(0, 1);
    type.Field<&SoundRecipe::echo>("echo");
    // A beat is 60 / tempo seconds: from 2 seconds down to 0.1.
    type.Field<&SoundRecipe::tempo>("tempo").Range(30, 600);
    type.Field<&SoundRecipe::loop>("loop").Range(0, kLongest);
}

}  // namespace engine
