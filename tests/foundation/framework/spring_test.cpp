/*
 * Checks the motion of springs and the shape of easing curves. A spring takes in forces, turns
 * them into speed in its fixed update and moves by that speed in its update, optionally writing
 * the result to a property of a scene object. Easing functions map progress from 0 to 1 onto a
 * curve and are compared with values worked out from their formulas.
 */
#include "foundation/framework/spring.h"

#include "foundation/framework/easing.h"
#include "support/test_game.h"

using engine::Vec3;
using Vantor::Spring;

namespace {

float Step(Spring& spring) {
    // The fixed update comes first so that a pending share of force already counts in the movement
    // that follows.
    spring.FixedUpdate();
    spring.Update();
    return spring.Position().x;
}

TEST(Spring, SpreadsAForceOverItsSteps) {
    // A distribution of 0 still takes one step, and 250 is held to 100.
    const struct { int distribution, steps; } cases[] = {{0, 1}, {1, 1}, {4, 4}, {250, 100}};
    for (const auto& [distribution, steps] : cases) {
        Spring spring;
        spring.AddForce({100, 0, 0}, distribution);
        spring.Update();
        // The first share acts at once, before any fixed update: 100 spread over 4 moves the
        // spring by 25.
        EXPECT_FLOAT_EQ(spring.Position().x, 100.0f / steps) << distribution;

        // These steps bring in the remaining shares. From then on each step moves the spring by
        // the full 100, however the force was spread.
        for (int i = 1; i < steps; ++i) Step(spring);
        const float before = Step(spring);
        EXPECT_NEAR(Step(spring) - before, 100, 0.01f) << "the whole force has become speed: " << distribution;
    }
}

TEST(Spring, SwingsBackToRestAndSurvivesNaN) {
    Spring spring(Spring::Type::DontUpdate, nullptr, {1, 0, 0});
    spring.Adjust(Spring::Data::Default());
    // This force has to be dropped: once NaN got into the speed, every later position would be NaN
    // too.
    spring.AddForce({NAN, 0, 0});
    spring.AddForce({3, 0, 0});
    float lowest = 1;
    // std::min keeps its first argument when the second is NaN, so lowest would hide a broken
    // position; the check of the final position catches it.
    for (int i = 0; i < 100; ++i) lowest = std::min(lowest, Step(spring));
    // The push goes up from the rest position of 1, so a value below 0.9 shows that the spring
    // swings past rest before it settles.
    EXPECT_LT(lowest, 0.9f);
    EXPECT_NEAR(spring.Position().x, 1, 1e-3f);
}

TEST(Spring, ResetDropsPendingForces) {
    Spring spring;
    spring.AddForce(Vantor::SpringForce({8, 0, 0}, 4));
    // One share of 2 has already become speed and three are waiting. Both must go, or the next
    // step would move the spring.
    spring.Reset();
    EXPECT_EQ(Step(spring), 0);
}

TEST(Spring, WritesThePropertyOfItsType) {
    using enum Spring::Type;
    using engine::SceneObject;
    // The original has 10 on the y axis of each property, so a push of 2 gives 2 when overriding
    // and 10 + 2 = 12 when adding.
    const struct {
        Spring::Type type;
        Vec3 (SceneObject::*read)() const;
        float expected;
    } cases[] = {{OverrideLocalPosition, &SceneObject::LocalPosition, 2},
                 {AddToLocalPosition, &SceneObject::LocalPosition, 12},
                 {OverrideLocalRotation, &SceneObject::LocalEulerAngles, 2},
                 {AddToLocalRotation, &SceneObject::LocalEulerAngles, 12},
                 {OverrideLocalScale, &SceneObject::LocalScale, 2},
                 {AddToLocalScale, &SceneObject::LocalScale, 12}};
    TestGame game;
    game.Add(R"({"name": "Original", "position": 10, "rotation": [0, 10, 0], "scale": 10})");
    for (const auto& [type, read, expected] : cases) {
        // Each case gets its own clone, as values written by one spring would become the starting
        // point of the next.
        SceneObject& object = game.Object("Original").Clone();
        Spring spring(type, object);
        spring.AddForce({0, 2, 0});
        spring.Update();
        EXPECT_NEAR((object.*read)().y, expected, 1e-3f) << engine::EnumName(type);
    }
}

TEST(Easings, EachNameGivesItsOwnCurve) {
    // Worked out by hand: 0.5² = 0.25, 1 - 0.5³ = 0.875 and 16 * 0.25⁵ = 1/64.
    EXPECT_FLOAT_EQ(Easings::QuadraticEaseIn(0.5f), 0.25f);
    EXPECT_FLOAT_EQ(Easings::CubicEaseOut(0.5f), 0.875f);
    EXPECT_FLOAT_EQ(Easings::QuinticEaseInOut(0.25f), 1 / 64.0f);
    EXPECT_NEAR(Easings::SineEaseOut(0.5f), 0.7071f, 1e-4f);
    EXPECT_NEAR(Easings::CircularEaseIn(0.6f), 0.2f, 1e-4f);
    EXPECT_NEAR(Easings::ExponentialEaseIn(0.9f), 0.5f, 1e-3f);
    EXPECT_LT(Easings::BackEaseIn(0.3f), 0);
    // A number that names no curve returns the progress unchanged.
    EXPECT_EQ(Easings::Interpolate(0.3f, static_cast<Easings::Function>(31)), 0.3f);

    // Points at which these curves differ from other back, elastic and bounce shapes.
    using enum Easings::Function;
    // The back curve is p³ - p * sin(πp), so 0.5 gives 0.125 - 0.5 = -0.375. The in-out form runs
    // the ease-in at double speed and half height, so 0.25 gives half of that, -0.1875. Bounce in
    // and out mirror each other: 0.28125 + 0.71875 = 1.
    const std::tuple<Easings::Function, float, float> springy[] = {{BackEaseIn, 0.5f, -0.375f},
                                                                   {BackEaseOut, 0.25f, 1.108455f},
                                                                   {BackEaseInOut, 0.25f, -0.1875f},
                                                                   {ElasticEaseIn, 0.5f, -0.022097f},
                                                                   {ElasticEaseOut, 0.25f, 0.93235f},
                                                                   {ElasticEaseInOut, 0.75f, 1.011049f},
                                                                   {BounceEaseIn, 0.5f, 0.28125f},
                                                                   {BounceEaseOut, 0.5f, 0.71875f},
                                                                   {BounceEaseInOut, 0.25f, 0.140625f},
                                                                   {ElasticEaseIn, 1, 1},
                                                                   {BackEaseOut, 1, 1},
                                                                   {BounceEaseOut, 0, 0}};
    for (const auto& [function, p, expected] : springy) {
        EXPECT_NEAR(Easings::Interpolate(p, function), expected, 1e-5f) << engine::EnumName(function) << " at " << p;
    }

    // The cast relies on the curves being numbered without gaps up to BounceEaseInOut; one added
    // after it would not be covered here.
    for (int curve = 1; curve <= static_cast<int>(BounceEaseInOut); ++curve) {
        const auto function = static_cast<Easings::Function>(curve);
        EXPECT_NEAR(Easings::Interpolate(0, function), 0, 1e-5f) << engine::EnumName(function);
        EXPECT_NEAR(Easings::Interpolate(1, function), 1, 1e-5f) << engine::EnumName(function);
    }

    Vantor::Easer easer(Easings::Function::QuadraticEaseIn, 0.5f);
    // The duration is 0.5, so 0.25 seconds is half the way and 0.5² = 0.25. Time beyond the end
    // stays at 1.
    EXPECT_FLOAT_EQ(easer.Update(0.25f), 0.25f);
    EXPECT_EQ(easer.Update(9), 1);
}

}  // namespace
