/*
 * Pins down the conventions of the maths types: handedness, order of turns, angle ranges and
 * bounds. Expected values are mostly worked out by hand, while rotations are also sent through
 * conversions and back. The random streams have fixed seeds, so each run sees the same numbers.
 */
#include "engine/core/curve.h"
#include "engine/core/geometry.h"
#include "engine/core/random.h"
#include "support/test_game.h"

namespace {

using namespace engine;

TEST(MathsTest, TheWorldIsLeftHandedAndEulerAnglesTurnAboutZThenXThenY) {
    EXPECT_THAT(Quat::Euler(0, 90, 0) * Vec3::Forward(), IsNear(Vec3::Right(), 1e-6f));
    EXPECT_THAT(Quat::Euler(90, 0, 0) * Vec3::Forward(), IsNear(-Vec3::Up(), 1e-6f));
    // Shows the order: the turn about Z takes right to up, X takes up to forward, and Y takes
    // forward back to right.
    EXPECT_THAT(Quat::Euler(90, 90, 90) * Vec3::Right(), IsNear(Vec3::Right(), 1e-6f));
    // Angles come back from 0 to 360, so -10 reads as 350.
    EXPECT_THAT(Quat::Euler(-10, -20, -30).EulerAngles(), IsNear(Vec3(350, 340, 330), 1e-3f));
    EXPECT_NEAR(SignedAngle(Vec3::Forward(), Vec3::Right(), Vec3::Up()), 90, 1e-4f);
}

TEST(MathsTest, RotationsSurviveEveryRoundTrip) {
    RandomStream random(7);
    // Pitches of 90 and -90 are included because yaw and roll can't be told apart there. The loop
    // therefore compares rotations and not their angles.
    std::vector<Quat> rotations = {
        {}, Quat::Euler(90, 30, 0), Quat::Euler(-90, 30, 10), Quat::Euler(0, 180, 0), Quat::Euler(0, 0, 180)};
    for (int i = 0; i < 200; ++i) rotations.push_back(random.Rotation());
    for (const Quat rotation : rotations) {
        const Vec3 forward = rotation * Vec3::Forward();
        EXPECT_LT(Angle(Quat::Euler(rotation.EulerAngles()), rotation), 0.05f);
        EXPECT_LT(Angle(Quat::Look(forward, rotation * Vec3::Up()), rotation), 0.05f);
        // Only the direction is compared, since many rotations take one direction to another.
        EXPECT_THAT(Quat::FromTo(Vec3::Forward(), forward) * Vec3::Forward(), IsNear(forward, 1e-3f));
        const Mat4 matrix = Mat4::Compose({1, 2, 3}, rotation, {2, 3, 4});
        // Four units along the rotated forward axis, divided by the z scale of 4, give one unit
        // forward.
        EXPECT_THAT(matrix.Inverse().TransformPoint(Vec3(1, 2, 3) + forward * 4), IsNear(Vec3::Forward(), 1e-4f));
    }
}

TEST(MathsTest, RandomIntegersExcludeTheUpperBound) {
    RandomStream random(1);
    std::map<int, int> counts;
    for (int i = 0; i < 3000; ++i) ++counts[random.Range(-1, 2)];
    // Three possible values share 3000 draws, so about 1000 each.
    const auto aThird = testing::AllOf(testing::Gt(900), testing::Lt(1100));
    EXPECT_THAT(counts,
                testing::ElementsAre(testing::Pair(-1, aThird), testing::Pair(0, aThird), testing::Pair(1, aThird)));
    EXPECT_EQ(random.Range(5, 5), 5);
}

TEST(MathsTest, CurvesPassThroughTheirKeysWithoutOvershooting) {
    Curve curve;
    FromSaveJson(Json::Parse("[[0, 0], [0.1, 1], [1, 1], [2, 0]]"), curve);
    EXPECT_FLOAT_EQ(curve.Evaluate(0.1f), 1);
    // Allows values from 0 to 1 with a margin of 0.0001, and also samples before the first key and
    // after the last.
    for (float time = -1; time < 3; time += 0.01f) EXPECT_NEAR(curve.Evaluate(time), 0.5f, 0.5001f);
    // The line rises from 1 at time 0 to 5 at time 2, so 0.5 gives 1 + 0.5 * 2 = 2.
    EXPECT_NEAR(Curve::Linear(0, 1, 2, 5).Evaluate(0.5f), 2, 1e-5f);
}

TEST(MathsTest, APlaneIsOnlyMetAheadOfTheRay) {
    const Plane floor = Plane::Through({0, 1, 0}, Vec3::Up());
    // The answer is a distance, from height 3 down to 1, although the direction was given with
    // length 5.
    EXPECT_EQ(floor.Raycast(Ray({0, 3, 0}, {0, -5, 0})), 2);
    EXPECT_FALSE(floor.Raycast(Ray({0, 3, 0}, Vec3::Up())));
    EXPECT_FALSE(floor.Raycast(Ray({0, 3, 0}, Vec3::Right())));
}

}  // namespace
