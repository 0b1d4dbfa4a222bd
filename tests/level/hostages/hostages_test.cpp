/*
 * Plays whole arena scenes in which hostages, a carrier and a running partner react to shots and
 * orders, and checks the scene afterwards. Each arena test places templates, shoots at a named
 * body part or gives an order, lets simulated time run, and then reads positions, cameras,
 * animator states and the level state held by EventManager. The revive tests take their camera
 * references before the first shot, because a death changes which camera is showing.
 */
#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "level/arena.h"
#include "level/hostages/hostage.h"
#include "level/hostages/partner.h"

using engine::Camera;
using engine::Vec3;

namespace {

TEST(Hostage, TwoDeathsLoseTheLevelOnceAndOneReviveUndoesBoth) {
    Arena game;
    game.Place("First", "enemies/hostage", {-2, 0, 10});
    game.Place("Second", "enemies/hostage", {2, 0, 10});
    const engine::Ref<Camera> eyes = Camera::Main();
    const Vec3 head = game.Object("Second/**/Head").Position();
    EventCounter losses(EventManager::onHostageDied);

    game.Shoot("First/**/Chest", 100);
    game.Shoot("Second/**/Chest", 100);
    game.RunSeconds(3);
    // Each shot takes the full 100 health, so both hostages die, but the second death finds the
    // level already lost and reports nothing.
    EXPECT_EQ(losses.Count(), 1);
    EXPECT_EQ(EventManager::State(), EventManager::LevelState::Lose);
    const engine::SceneObject& view = Camera::Showing()->Object();
    // The view hangs 2 m above and 1 m short of the first victim's hips; the second death must not
    // pull it over. A forward y below -0.8 means it looks within about 37 degrees of straight
    // down.
    EXPECT_THAT(view.Position(), IsNear(game.Object("First/**/Hips").Position() + Vec3(0, 2, -1), 0.2f));
    EXPECT_LT(view.Forward().y, -0.8f);
    // The second hostage still has to fall, even though his death sent no event of its own.
    EXPECT_GT(Distance(game.Object("Second/**/Head").Position(), head), 0.3f);

    EventManager::SendHostageRevive();
    game.RunSeconds(0.2f);
    EXPECT_EQ(Camera::Showing(), eyes);
    // One camera is left after the revive, so the one made for the death must not stay behind.
    EXPECT_EQ(engine::FindAllInScene<Camera>().size(), 1u);
    EXPECT_EQ(game.Find<Vantor::Entity>("First")->Health.Get(), 100);
    EXPECT_THAT(game.Object("Second/**/Head").Position(), IsNear(head, 0.15f));

    // The revive has to arm the loss again: the same hostage can die a second time and is counted
    // anew.
    game.Shoot("Second/**/Chest", 100);
    EXPECT_EQ(losses.Count(), 2);
}

TEST(Hostage, DiesInViewWhileTheRideIsFilmedFromBehindAndTheRevivePutsTheRideBack) {
    Arena game;
    game.Place("Hostage", "enemies/hostage", {0, 0, 10});
    const engine::Ref<Camera> eyes = Camera::Main();
    game.Add(R"({"name": "Ride", "position": [0, 3, -4], "components": {"Camera": {}}})");
    game.RunFrames();
    // With the eyes off, the ride's camera is the one showing. The revive must bring back that one
    // and not simply the main camera.
    eyes->SetEnabled(false);
    const engine::Ref<Camera> ride = Camera::Showing();

    game.Shoot("Hostage/**/Chest", 100);
    game.RunSeconds(3);
    EXPECT_EQ(Camera::Showing()->Object().Name(), "Hostage Camera");
    EXPECT_THAT(Camera::Showing()->Object().Position(),
                IsNear(game.Object("Hostage/**/Hips").Position() + Vec3(0, 2, -1), 0.2f));

    EventManager::SendHostageRevive();
    game.RunFrames();
    EXPECT_EQ(Camera::Showing(), ride);
    EXPECT_FALSE(eyes->IsEnabled());
}

TEST(Hostage, AnImmortalOneCannotBeHurt) {
    Arena game;
    game.Add(R"({"name": "Hostage", "template": "enemies/hostage", "set": {"Hostage._immortal": true}})");
    game.RunFrames();
    // Five times the full health, to the head, takes nothing away.
    game.Shoot("Hostage/**/Head", 500);
    EXPECT_EQ(game.Find<Vantor::Entity>("Hostage")->Health.Get(), 100);
}

TEST(Hostage, IsReleasedUnharmedWhenHisCarrierDies) {
    Arena game;
    game.Place("Carrier", "enemies/carrier", {0, 0, 10});
    // One point of damage to the carrier's head is enough to let the hostage go.
    game.Shoot("Carrier/Actor/Figure/**/Head", 1);
    game.RunSeconds(0.2f);
    EXPECT_EQ(game.Find<engine::Animator>("Carrier/Actor/Hostage/Figure")->CurrentStateName(), "Release");
    EXPECT_FALSE(game.Object("Carrier/**/Message").IsActive());
    EXPECT_EQ(EventManager::State(), EventManager::LevelState::None);
}

TEST(HostageInitialization, GivesEveryColliderOneHitbox) {
    TestGame game;
    // The first child already has a hitbox, the second has only a collider and the third has
    // neither. Create adds one to the second alone, which makes 2.
    game.Add(R"({"name": "Hostage", "components": {"Entity": {}, "HostageInitialization": {}}, "children": [
                 {"components": {"SphereCollider": {}, "Hitbox": {}}}, {"components": {"SphereCollider": {}}}, {}]})");
    game.Find<HostageInitialization>()->Create();
    EXPECT_EQ(engine::FindAllInScene<Vantor::Hitbox>().size(), 2u);
}

TEST(Partner, RunsFromCoverToCoverAndOnlyFacesTheLastPoint) {
    Arena game;
    // A does not ask him to sit, so a single order carries him past it to B, where he crouches.
    game.Add(R"([
      {"name": "A", "position": [2, 0, 5], "components": {"PartnerPoint": {"isMustSit": false}}},
      {"name": "B", "position": [5, 0, 5], "components": {"PartnerPoint": {}}},
      {"name": "C", "position": [5, 0, 10], "components": {"PartnerPoint": {}}},
      {"name": "D", "position": [-5, 0, 10], "components": {"PartnerPoint": {}}},
      {"name": "Partner", "template": "enemies/partner", "position": [2, 0, 0],
       "set": {"Partner.targets": ["/A", "/B", "/C", "/D"]}}])");
    const engine::SceneObject& partner = game.Object("Partner");
    game.RunSeconds(1);
    EXPECT_THAT(partner.Position(), IsNear(Vec3(2, 0, 0), 0.01f));

    game.Find<Partner>()->MoveToNextPoint();
    // The tag appears once he has arrived, so it marks the end of the run better than a fixed wait
    // would.
    ASSERT_TRUE(game.RunUntil([] { return static_cast<bool>(engine::FindObject("Tag")); }, 5));
    EXPECT_THAT(partner.Position(), IsNear(Vec3(5, 0, 5), 0.4f));
    EXPECT_TRUE(game.Find<engine::Animator>("Partner")->GetBool("isSit"));

    // The first order runs him from B to C. The second is for D, the last point, which he only
    // turns to, so he is near C both times.
    for (int spot = 0; spot < 2; ++spot) {
        game.Find<Partner>()->MoveToNextPoint();
        game.RunSeconds(3);
        EXPECT_THAT(partner.Position(), IsNear(Vec3(5, 0, 10), 0.4f));
    }
    // From C at x 5 to D at x -5, with the same z, the direction is straight along negative x.
    EXPECT_LT(partner.Forward().x, -0.99f);
    EXPECT_TRUE(game.Find<engine::Animator>("Partner")->GetBool("isRun"));
}

}  // namespace
