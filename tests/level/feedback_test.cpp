/*
 * Plays levels in simulated time and checks what the player is shown and paid: the slow-motion
 * kill shot, kill and headshot counters, popups, enemy arrows, the hint and some smaller effects.
 * Many tests build the fixture's route level; those on the kill shot mostly come through
 * ReachLastEnemy, since a blow is held only when one enemy is left. Others add bare objects as
 * JSON to try one component. Much depends on when a value is read, so running frames between two
 * steps is part of the test.
 */
#include "engine/content/template.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/light.h"
#include "engine/render/particle_system.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/interface_tree.h"
#include "engine/ui/keep_on_screen.h"
#include "engine/ui/text.h"
#include "foundation/shell/economics.h"
#include "foundation/shell/time_controller.h"
#include "level/enemies/body.h"
#include "level/enemies/enemy.h"
#include "level/feedback/combo_counter.h"
#include "level/feedback/enemy_pointers.h"
#include "level/feedback/kill_rewards.h"
#include "level/feedback/level_labels.h"
#include "level/feedback/rifle_distance_display.h"
#include "level/feedback/slow_motion_shot.h"
#include "level/feedback/time_effects.h"
#include "level/feedback/tutorial.h"
#include "level_fixture.h"
#include "player/damage/hitbox.h"
#include "player/equipment/equipment_handler.h"
#include "player/weapons/gun.h"
#include "player/weapons/shafted_projectile.h"

namespace {

using engine::Vec3;
namespace Time = engine::Time;

class FeedbackTest : public LevelFixture {
protected:
    std::string TextOf(std::string_view path) { return game.Find<engine::Text>(path)->GetText(); }

    // Leaves C as the last enemy, by killing A and B after the first spot. The blow refused on the
    // way never runs its callback, so blowsApplied is still 0 on return. The overrides are spliced
    // in as further JSON fields, so they begin with a comma.
    void ReachLastEnemy(const std::string& overrides = "") {
        Build(Travel::Route, overrides);
        StartAndReachFirstSpot();
        EXPECT_FALSE(Blow()) << "only the last enemy's blow is held";
        Kill({"A", "B"});
        ReachSpot(2);
        game.RunSeconds(1);
    }

    // Returns true when the kill shot takes the blow over, which includes one that it drops
    // because another is already held. The callback only counts and does C no harm, so he lives on
    // after the shot unless a test kills him.
    bool Blow() {
        return SlowMotionShot::HoldKillingBlow(game.Object("C").Position(), [this] { ++blowsApplied; });
    }

    // Goes up when a held blow is let go, not when it is asked for, so 0 means that the shot is
    // still under way.
    int blowsApplied = 0;
};

TEST_F(FeedbackTest, TheKillShotHoldsOneBlowDropsThoseDuringItAndPlaysOnce) {
    ReachLastEnemy();
    EXPECT_TRUE(Blow());
    EXPECT_FLOAT_EQ(Time::Scale(), 0.1f);
    game.RunSeconds(0.8f);
    // Read just before the second blow, to show that a blow during the flight doesn't start the
    // slow motion again.
    const float flightScale = Time::Scale();
    EXPECT_TRUE(Blow());
    EXPECT_EQ(Time::Scale(), flightScale);
    EXPECT_EQ(engine::Camera::Main()->Object().Name(), "KillShot");

    ASSERT_TRUE(game.RunUntil([&] { return blowsApplied > 0; }, 3));
    EXPECT_LT(Distance(engine::Camera::Main()->Object().Position(), game.Object("C").Position()), 6);
    // C is still alive and still the last, as the callback did him no harm, so this refusal comes
    // from the shot having been played already.
    EXPECT_FALSE(Blow());
    game.RunSeconds(1);
    // Four blows were tried: one too early, one held, one dropped and one too late. Only the held
    // one may count.
    EXPECT_EQ(blowsApplied, 1);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(FeedbackTest, TheCopyLandsWhereTheShotHitAndOnlyThenDoesTheBlowShow) {
    ReachLastEnemy();
    const engine::Ref<Body> body = game.Find<Body>("C");
    // Leaves him 1 health, so that the next hit is a killing blow whatever the gun's damage or his
    // full health.
    body->TakeDamage(body->CurrentHealth() - 1, {});
    auto& gun = *game.Find<Vantor::Equipment::EquipmentHandler>()->EquipmentItem().As<Vantor::Equipment::Gun>();
    const Vec3 eye = game.Object("Level/Player/Look/Camera").Position();
    const engine::Ray atHisChest{eye, (game.Object("C/**/Chest").Position() - eye).Normalized()};
    const Vec3 hitPoint = gun.DoHitscan(atHisChest);
    // Counts the particle systems within 0.3 of the point hit. It searches the scene again at each
    // call, so it sees effects made since the last one.
    const auto effectsThere = [&] {
        return std::ranges::count_if(engine::FindAllInScene<engine::ParticleSystem>(), [&](const auto& effect) {
            return Distance(effect->Object().Position(), hitPoint) < 0.3f;
        });
    };

    Vec3 copyLastSeen;
    // The limit of 600 frames ends the loop if the blow never lands; the check for his death after
    // it then fails the test instead of hanging it.
    for (int frame = 0; !body->IsDied() && frame < 600; ++frame) {
        ASSERT_EQ(effectsThere(), 0) << "nothing shows where it struck before the copy gets there";
        if (frame == 30) gun.DoHitscan(atHisChest);  // Dropped, as the kill shot is under way.
        // The copy is looked up afresh each frame, so this keeps its last place before it
        // vanished, to be compared with the point hit.
        if (const auto copy = engine::FindObject("Projectile")) copyLastSeen = copy->Position();
        game.RunFrames();
    }
    ASSERT_TRUE(body->IsDied());
    EXPECT_THAT(copyLastSeen, IsNear(hitPoint, 0.01f));
    EXPECT_EQ(effectsThere(), 2) << "the gun's burst, and his blood";

    // The cut-scene camera stays where the flight left it, well clear of him as he falls.
    const auto hisColliders = game.Object("C").GetAllInChildren<engine::Collider>();
    // Looks once as the blow lands and again a second later, when he has had time to fall towards
    // the camera.
    for (int look = 0; look < 2; ++look, game.RunSeconds(1)) {
        std::vector<std::string> nearCamera;
        for (const auto& near : engine::Physics::OverlapSphere(engine::Camera::Main()->Object().Position(), 0.75f)) {
            // Only his own colliders count; ground or walls near the camera are no failure here.
            if (std::ranges::find(hisColliders, near) != hisColliders.end())
                nearCamera.push_back(near->Object().Name());
        }
        EXPECT_THAT(nearCamera, testing::IsEmpty());
    }
}

TEST_F(FeedbackTest, ABoltsBurstWaitsForTheHeldBlowAsABulletsDoes) {
    ReachLastEnemy();
    const engine::Ref<Body> body = game.Find<Body>("C");
    body->TakeDamage(body->CurrentHealth() - 1, {});
    const Vec3 chest = game.Object("C/**/Chest").Position();
    const Vec3 ahead = (chest - game.Object("Level/Player/Look/Camera").Position()).Normalized();
    // The bolt starts 1 unit short of his chest on the line from the player's camera, so that it
    // is sure to meet him.
    engine::SceneObject& flying =
        engine::Assets::Load<engine::Template>("weapons/crossbow/flying")->Instantiate(engine::Pose{chest - ahead});
    auto& bolt = *flying.Get<Vantor::ShaftedProjectile>();
    flying.Get<engine::RigidBody>()->SetVelocity(ahead * 50);
    bolt.Launch(game.Find<Vantor::Entity>("Level/Player"));
    const auto effects = [] { return engine::FindAllInScene<engine::ParticleSystem>().size(); };
    // Counted after the bolt is made and launched, so any effect that it brings along is already
    // included and only the burst can raise the number.
    const size_t before = effects();

    // Called directly, with no frame run first, so that the hit falls at a known moment and the
    // two checks after it see the scene just as the blow is held.
    bolt.CheckForSurfaces(chest - ahead, ahead);
    ASSERT_FALSE(body->IsDied()) << "the blow is held for the kill shot";
    EXPECT_EQ(effects(), before) << "nothing shows where it struck before the copy gets there";
    ASSERT_TRUE(game.RunUntil([&] { return body->IsDied(); }, 20));
    EXPECT_GT(effects(), before);
}

TEST_F(FeedbackTest, AWindowPutAwayAsTheKillShotBeginsOpensNoPauseThatCantHoldIt) {
    ReachLastEnemy();
    ASSERT_TRUE(Blow());
    // The shot is two frames old when the focus goes and five when it returns. It must still reach
    // its blow, and the pause screen must not be open by then.
    game.RunFrames(2);
    game.Input().Send({.kind = engine::InputEvent::Kind::FocusLost});
    game.RunFrames(3);
    game.Input().Send({.kind = engine::InputEvent::Kind::FocusGained});
    ASSERT_TRUE(game.RunUntil([&] { return blowsApplied > 0; }, 5));
    EXPECT_FALSE(game.Object("Level/Pause/Screen").IsActive());
}

TEST_F(FeedbackTest, TheKillShotIsCalledOffWhenABlastGetsThereFirst) {
    ReachLastEnemy();
    EXPECT_TRUE(Blow());
    // C dies by another way than the held blow, which leaves the shot without a target while it is
    // in flight.
    Kill({"C"});
    game.RunSeconds(0.5f);
    EXPECT_NE(engine::Camera::Main()->Object().Name(), "KillShot");
    // The shot began at a scale of 0.1, so more than 0.3 half a second later shows that time is no
    // longer held down.
    EXPECT_GT(Time::Scale(), 0.3f);
}

TEST_F(FeedbackTest, AShotAtAnOlderEnemysCorpseHoldsNoKillShot) {
    // Added before Build so that he is counted with the level's own three, which makes the total
    // 4.
    game.Add(R"({"name": "Veteran", "template": "enemies/veteran", "position": [-3, 0, 30]})");
    Build(Travel::Route);
    game.Find<Enemy>("Veteran")->Die();
    Kill({"A", "B"});
    // With C the only one left, a blow could be held now. Without this state the test would pass
    // for the wrong reason.
    ASSERT_EQ(TextOf("Level/Feedback/Enemies"), "1/4");
    // A hit far above what is needed to kill, on one already dead: it must not be taken for the
    // last enemy's killing blow.
    game.Find<Vantor::Hitbox>("Veteran/**/Head")
        ->TakeDamage({.Delta = -500,
                      .DamageType = Vantor::DamageType::Bullet,
                      .HitPoint = game.Object("Veteran/**/Head").Position()});
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(FeedbackTest, AKillShotWithoutSpeedEndsAtOnce) {
    // With neither speed nor acceleration the copy would never arrive, and a divider of 0 could
    // turn the camera's position into infinity or NaN. The blow must land within a second all the
    // same, and the position stay finite.
    ReachLastEnemy(R"(, "SlowMotionShot": {"_speed": 0, "_acceleration": 0, "_cameraFollowDivider": 0})");
    Blow();
    EXPECT_TRUE(game.RunUntil([&] { return blowsApplied > 0; }, 1));
    EXPECT_TRUE(std::isfinite(engine::Camera::Main()->Object().Position().Length()));
}

TEST_F(FeedbackTest, KillsCountDownAndCloseOnesMakeACombo) {
    Build(Travel::Route);
    const auto combo = game.Find<engine::CanvasGroup>("Level/Feedback/Combo");
    EXPECT_EQ(TextOf("Level/Feedback/Enemies"), "3/3");
    Kill({"C"});
    // Too long a gap for a combo, while the 1 second between A and B is short enough. A's kill
    // therefore starts a new series, and a series of one shows nothing.
    game.RunSeconds(2.1f);
    Kill({"A"});
    game.RunSeconds(1);
    EXPECT_EQ(combo->Alpha(), 0);
    Kill({"B"});
    game.RunSeconds(0.3f);
    EXPECT_EQ(combo->Alpha(), 1);
    EXPECT_EQ(TextOf("Level/Feedback/Combo"), "x2");
    EXPECT_EQ(TextOf("Level/Feedback/Enemies"), "0/3");
    // Now 2.4 seconds after the last kill, so the combo has run out and its label has faded.
    game.RunSeconds(2.1f);
    EXPECT_EQ(combo->Alpha(), 0);
}

TEST_F(FeedbackTest, AnEntityThatCannotDieIsLeftUncountedWithAWarning) {
    game.Add(R"({"name": "Statue", "components": {"AIEntity": {}}})");
    Build(Travel::Route);
    // Takes the warnings and leaves the list empty. ElementsAre also fails on a second warning, so
    // the statue is reported just once.
    EXPECT_THAT(std::exchange(game.Warnings(), {}), testing::ElementsAre(testing::HasSubstr("/Statue isn't counted")));
    EXPECT_EQ(TextOf("Level/Feedback/Enemies"), "3/3");
    // The statue is still standing, yet the count reaches 0, so it can't keep the level from being
    // finished.
    Kill({"A", "B", "C"});
    EXPECT_EQ(TextOf("Level/Feedback/Enemies"), "0/3");
}

TEST_F(FeedbackTest, CountersWithoutTheServicesTheyReportToWarnOnceAndStayOutOfTheWay) {
    // These three stand alone, without the level around them that would supply what they report
    // to.
    game.Add(R"([{"name": "Combo", "components": {"CanvasGroup": {}, "Text": {},
                                                  "EnemyComboKillCounter": {"_fadeElement": ".", "_counter": "."}}},
                 {"name": "Headshots", "components": {"HeadshotCounter": {}}},
                 {"name": "Rifle", "components": {"RifleDistanceDisplay": {"_rayFire": "."}}}])");
    // It was on when added, so this makes it start a second time, which must not repeat its
    // warning.
    for (const bool enabled : {false, true}) game.Find<EnemyComboKillCounter>()->SetEnabled(enabled);
    // A headshot has to be counted before the win, or there would be nothing to pay out and so
    // nothing to warn of.
    HeadshotCounter::Instance()->AddHeadshotDone();
    EventManager::SendWinLevel();
    const auto rifle = game.Find<RifleDistanceDisplay>();
    // Pointers to the member functions, called in turn: on, off and on again, so that a warning
    // given at each Enable would show up twice.
    for (const auto toggle :
         {&RifleDistanceDisplay::Enable, &RifleDistanceDisplay::Disable, &RifleDistanceDisplay::Enable}) {
        (*rifle.*toggle)();
    }
    game.RunFrames();
    EXPECT_THAT(game.Warnings(),
                testing::ElementsAre(testing::HasSubstr("/Combo (EnemyComboKillCounter) counts no combos"),
                                     testing::HasSubstr("/Headshots (HeadshotCounter) pays no headshots"),
                                     testing::HasSubstr("/Rifle (RifleDistanceDisplay) hears of no kills")));
}

TEST_F(FeedbackTest, KillDistancesWithoutTheComboToShowThemWarnOnce) {
    Build(Travel::Route);
    // Build needs the whole level, so the combo is taken out afterwards, and a frame is run before
    // the rifle display is added and looks for it.
    game.Object("Level/Feedback/Combo").Destroy();
    game.RunFrames();
    game.Add(R"({"name": "Rifle", "components": {"RifleDistanceDisplay": {"_rayFire": "."}}})");
    game.Find<RifleDistanceDisplay>()->Enable();
    // Two kills, so that a warning given per kill would come twice. The enemy count must go on
    // working beside it.
    Kill({"A", "B"});
    game.RunFrames();
    EXPECT_THAT(game.Warnings(),
                testing::ElementsAre(testing::HasSubstr(
                    "/Rifle (RifleDistanceDisplay) shows no kill distances: the scene has no EnemyComboKillCounter")));
    EXPECT_EQ(TextOf("Level/Feedback/Enemies"), "1/3");
}

TEST_F(FeedbackTest, HeadshotsArePaidAtTheWinUpToTheLargestSum) {
    const struct {
        // 20 for each of 3 headshots makes 60. 1,000,000 times 2148 is 2,148,000,000, just over
        // the largest int of 2,147,483,647, so the payment stops at that value instead of
        // overflowing; 2147 headshots would still fit.
        int reward, headshots, paid;
    } rows[] = {{20, 3, 60}, {1'000'000, 2148, std::numeric_limits<int>::max()}};
    for (const auto& [reward, headshots, paid] : rows) {
        game.Restart();
        Build(Travel::Route, fmt::format(R"(, "HeadshotCounter._headshotReward": {})", reward));
        for (int i = 0; i < headshots; ++i) HeadshotCounter::Instance()->AddHeadshotDone();
        // Nothing is paid before the win. In the second row it also shows that Restart has cleared
        // the 60 paid in the first.
        EXPECT_EQ(Economics::Instance()->FindSeparate("headshot").count, 0);
        EventManager::SendWinLevel();
        EXPECT_EQ(Economics::Instance()->FindSeparate("headshot").count, paid) << headshots;
    }
}

TEST_F(FeedbackTest, HeadshotPopupsStayOnTheScreenAndNeverCoverOneAnother) {
    Build(Travel::Route);
    StartAndReachFirstSpot();
    game.RunSeconds(2);
    const engine::Camera& camera = *engine::Camera::Showing();
    const Vec3 head = game.Object("A").Position() + Vec3(0, 1.7f, 0);
    OverscreenInscription::Instance()->SendHeadshot(head);
    game.RunFrames(3);
    OverscreenInscription::Instance()->SendHeadshot(head);
    // Aimed 10 pixels from the left edge and high up, where a popup centred on the point would
    // stick out, so it has to be moved in.
    OverscreenInscription::Instance()->SendHeadshot(camera.ScreenToWorldPoint({10, 1900, 10}));
    const engine::SceneObject& popups = game.Object("Level/Feedback/Popups");
    ASSERT_EQ(popups.ChildCount(), 3);
    const engine::Rect screen = {{}, engine::Screen::kSize};
    for (int frame = 0; frame < 50; ++frame) {
        game.RunFrames();
        std::vector<engine::Rect> shown;
        for (const engine::SceneObject* popup : popups.Children())
            shown.push_back(*engine::KeepOnScreen::ShownRect(*popup));
        for (size_t i = 0; i < shown.size(); ++i) {
            // The overlap equals the popup's own rectangle only if the whole of it is on the
            // screen; a single pixel outside makes them differ.
            EXPECT_EQ(engine::Overlap(shown[i], screen), shown[i]) << "popup " << i << " at frame " << frame;
            // With j below i, each pair is compared once and no popup with itself.
            for (size_t j = 0; j < i; ++j) {
                EXPECT_TRUE(engine::IsEmpty(engine::Overlap(shown[i], shown[j])))
                    << i << " on " << j << " at " << frame;
            }
        }
    }
}

TEST_F(FeedbackTest, HeadshotPopupsHighOnTheScreenBeginBelowWhereTheOthersAreNow) {
    Build(Travel::Route);
    StartAndReachFirstSpot();
    game.RunSeconds(2);
    const engine::Camera& camera = *engine::Camera::Showing();
    const engine::SceneObject& popups = game.Object("Level/Feedback/Popups");
    // Kept on the screen, the first is below where it began when the next comes.
    for (const auto& [height, framesBetween] : {std::pair(1850.0f, 2), {1850, 10}, {1750, 10}}) {
        for (int i = 0; i < 3; ++i) {
            if (i > 0) game.RunFrames(framesBetween);
            OverscreenInscription::Instance()->SendHeadshot(camera.ScreenToWorldPoint({540, height, 10}));
        }
        // All three must still be there, or the comparisons by child index would be between the
        // wrong ones.
        ASSERT_EQ(popups.ChildCount(), 3) << height << " after " << framesBetween << " frames";
        for (int i = 1; i < 3; ++i) {
            EXPECT_LT(popups.Child(i).Position().y, popups.Child(i - 1).Position().y)
                << height << " after " << framesBetween << " frames, popup " << i;
        }
        // Waits until the popups are gone, since any left over would push those of the next case
        // aside and spoil the count of 3.
        ASSERT_TRUE(game.RunUntil([&] { return popups.ChildCount() == 0; }, 10));
    }
}

// Each one that begins under another is moved below it, and a move as small as a rounding error left one
// where it was: the third at one place low on the screen was moved for ever. Low on the screen they stack
// upwards instead, since below it they would be pulled back up onto one another. However they stack, they
// stay apart and on the screen while they rise, also while their growth overshoots.
TEST_F(FeedbackTest, HeadshotPopupsSentTogetherAtOnePlaceStackAwayFromTheEdge) {
    Build(Travel::Route);
    StartAndReachFirstSpot();
    game.RunSeconds(2);
    const engine::Camera& camera = *engine::Camera::Showing();
    const engine::SceneObject& popups = game.Object("Level/Feedback/Popups");
    const engine::Rect screen = {{}, engine::Screen::kSize};
    const struct {
        float height;
        int count;
        float direction;  // Of each from the last.
        // With 0, all are sent before any frame has run, so each must make room for others that
        // haven't been drawn yet.
        int framesBetween;
    } cases[] = {{1000, 3, -1, 0}, {300, 5, 1, 0}, {1000, 3, -1, 8}, {300, 4, 1, 8}};
    for (const auto& [height, count, direction, framesBetween] : cases) {
        for (int i = 0; i < count; ++i) {
            if (i > 0) game.RunFrames(framesBetween);
            OverscreenInscription::Instance()->SendHeadshot(camera.ScreenToWorldPoint({540, height, 10}));
        }
        ASSERT_EQ(popups.ChildCount(), count);
        for (int i = 1; i < count; ++i) {
            // The factor lets one check serve both ways of stacking. For a step from 1000 down to
            // 900 with direction -1, it is -100 times -1, which is 100 and so passes.
            EXPECT_GT((popups.Child(i).Position().y - popups.Child(i - 1).Position().y) * direction, 0)
                << height << ", popup " << i;
        }
        // Stops early once the popups have gone. If any outlasts the 90 frames, the check after
        // the loop fails, so their lifetime is limited too.
        for (int frame = 0; frame < 90 && popups.ChildCount() > 0; ++frame) {
            game.RunFrames();
            std::vector<engine::Rect> shown;
            for (const engine::SceneObject* popup : popups.Children())
                shown.push_back(*engine::KeepOnScreen::ShownRect(*popup));
            for (size_t i = 0; i < shown.size(); ++i) {
                EXPECT_EQ(engine::Overlap(shown[i], screen), shown[i])
                    << height << ", popup " << i << ", frame " << frame;
                for (size_t j = 0; j < i; ++j) {
                    EXPECT_TRUE(engine::IsEmpty(engine::Overlap(shown[i], shown[j])))
                        << height << ": " << i << " on " << j << " at frame " << frame;
                }
            }
        }
        ASSERT_EQ(popups.ChildCount(), 0);
    }
}

// The arrow points to where the line to his chest leaves the view; it goes as soon as any of him comes into
// view, his chest still outside it or not, and shrinks away at the edge rather than over him.
TEST_F(FeedbackTest, OnlyAnEnemyOutOfViewHasAnArrowAtHisEdge) {
    Build(Travel::Route);
    StartAndReachFirstSpot();
    game.RunSeconds(2);
    // Activated twice on purpose: the second call must not give him a second arrow, as the count
    // of one icon shows.
    game.Find<EnemyPointer>("B")->Activate();
    game.Find<EnemyPointer>("B")->Activate();
    game.RunSeconds(0.3f);
    auto icons = engine::FindAllInScene<PointerIcon>();
    // Icons that exist but are hidden are dropped, so that what is left is the arrow on the screen
    // now.
    std::erase_if(icons, [](auto icon) { return !icon->IsShown(); });
    ASSERT_EQ(icons.size(), 1u);
    const engine::Ref<PointerIcon> icon = icons[0];
    // An x of 0 is the left edge of the screen, the side on which B is out of view.
    EXPECT_NEAR(icon->Object().Position().x, 0, 1);
    EXPECT_NEAR(icon->Object().EulerAngles().z, 90, 0.1f);

    const engine::Camera& camera = *engine::Camera::Showing();
    engine::SceneObject& enemy = game.Object("B");
    const engine::SceneObject& chest = game.Find<EnemyPointer>("B")->Object();
    // At 12 m, his body reaches some 70 pixels from his chest to the side, and what his figure draws may
    // reach further: a gun held out, or the room that a posed figure's bounds leave.
    const struct {
        // The chest's place across the screen, in pixels. At -15 it is outside, but a body
        // reaching 70 comes in to 55, so no arrow is due. At -85 the body ends at -15, still
        // outside, so the arrow stays.
        float chestAt;
        bool shown;
    } cases[] = {{-15, false}, {540, false}, {-85, true}};
    for (const auto& [chestAt, shown] : cases) {
        // SetPosition moves the enemy's root, not his chest, so the offset between the two is
        // taken off to put the chest at the wanted pixel.
        const Vec3 place = camera.ScreenToWorldPoint({chestAt, 900, 12}) - (chest.Position() - enemy.Position());
        for (int frame = 0; frame < 20; ++frame) {
            // Set anew before each frame, so that no movement of his own can carry him across the
            // edge during the 20 frames.
            enemy.SetPosition(place);
            game.RunFrames();
            EXPECT_EQ(icon->IsShown(), shown) << chestAt << ", frame " << frame;
            // While the arrow still has some size it is visible, even after IsShown has turned
            // false, so it must stay at the edge until it has shrunk to nothing.
            if (icon->Object().LocalScale().x > 0) {
                EXPECT_NEAR(icon->Object().Position().x, 0, 1) << chestAt << ", frame " << frame;
            }
        }
        // Back out of view, so that each case begins with the arrow shown and a hidden one has
        // really been taken away.
        enemy.SetPosition({-12, 0, 18});
        game.RunSeconds(0.3f);
        EXPECT_TRUE(icon->IsShown());
    }
    Kill({"B"});
    game.RunFrames();
    // The reference turns false once the icon itself is gone, so a killed enemy's arrow is removed
    // and not just hidden.
    EXPECT_FALSE(icon);
}

TEST_F(FeedbackTest, TheHintReturnsAfterFiveUntouchedSecondsOfGameTime) {
    game.Add(R"({"components": {"Canvas": {}}, "children": [{"name": "Hint", "template": "level/hint"}]})");
    const auto hint = game.Find<GuideController>();
    const auto hand = game.Find<engine::Image>("**/Hand");
    hint->Show();
    game.RunSeconds(3);
    hint->Hide();
    // 6 seconds after the first Show, more than the five it takes, so Hide must have called the
    // hand's return off.
    game.RunSeconds(3);
    EXPECT_FALSE(hand->IsEnabled());

    Time::SetScale(0.5f);
    hint->Show();
    // RunSeconds counts real time. At half speed 9.9 seconds are 4.95 of game time, just too few;
    // the 0.2 after it bring that to 5.05, and the hand appears.
    game.RunSeconds(9.9f);
    EXPECT_FALSE(hand->IsEnabled());
    game.RunSeconds(0.2f);
    EXPECT_TRUE(hand->IsEnabled());

    hint->Run(hint->HideEffect(0, engine::Color::Red()));
    // Time still runs at half speed, so this is 2 seconds of game time for the effect to finish.
    game.RunSeconds(4);
    EXPECT_FALSE(hand->IsEnabled());
}

TEST_F(FeedbackTest, ABottleHoldsSlowMotionAgainstOtherRequestsWhileItLives) {
    game.Add(R"([{"template": "shell/level_services"}, {"name": "Bottle", "components": {"SlowMotionMolotov": {}}}])");
    game.RunFrames();
    // A request for normal speed while the bottle exists. It must have no effect until the bottle
    // is destroyed, when the scale goes back to 1 by itself.
    TimeController::Instance()->SetDefaultTime();
    EXPECT_FLOAT_EQ(Time::Scale(), 0.2f);
    game.Object("Bottle").Destroy();
    game.RunFrames();
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(FeedbackTest, NightDimsTheSunEachTimeAndMovesItsObjectsToItsLayer) {
    game.Add(R"([{"components": {"EnvironmantTimeController": {"_isNight": true,
                    "_nightTimeSettings": {"colorRS": "#0000FF", "isFog": true, "allLightMultiplier": 0.5}}}},
                 {"components": {"Environment": {}, "Light": {"kind": "Directional"}}},
                 {"name": "Lamp", "components": {"LayerChanger": {"_gameObjects": ["."]}}}])");
    game.Find<EnvironmantTimeController>()->MakeNight();
    // Two halvings of an intensity of 1, as the multiplier of 0.5 is applied to what the light has
    // at the time and not to a stored original. These values are exact in binary, so a plain
    // comparison will do.
    EXPECT_EQ(game.Find<engine::Light>()->Intensity(), 0.25f);
    EXPECT_EQ(engine::Environment::Current().ambientGround, engine::Color::Blue());
    EXPECT_TRUE(engine::Environment::Current().fog);
    EXPECT_EQ(game.Object("Lamp").Layer(), 9);
}

TEST_F(FeedbackTest, MoneyIsDroppedIntoThePoolAndItsLabelFloatsAway) {
    game.Add(
        R"([{"template": "shell/level_services"}, {"name": "Camera", "rotation": [0, 90, 0], "components": {"Camera": {}}},
                 {"name": "Drop", "components": {"MoneyDrop": {"_count": 7}, "MoneyDropEffect": {"_text": "Label"}},
                  "children": [{"name": "Label", "components": {"Text": {}}}]}])");
    game.RunFrames();
    game.Find<MoneyDrop>()->Drop();
    game.Find<MoneyDropEffect>()->Invoke(7);
    // Both calls were given 7, yet the pool holds 7 and not 14: Drop pays, and Invoke only shows
    // the sum.
    EXPECT_EQ(Economics::Instance()->FindSeparate("overall").count, 7);
    EXPECT_EQ(TextOf("Drop"), "+7");
    EXPECT_THAT(game.Object("Drop").Position(), IsNear(Vec3(0, 0.25f, -0.25f), 1e-4f));
    game.RunSeconds(0.8f);
    // The whole object is gone, not just its label, so nothing may hold on to it after the effect.
    EXPECT_FALSE(engine::FindObject("Drop"));
}

TEST_F(FeedbackTest, APercentageCountsUpToItsTarget) {
    game.Add(R"({"name": "Bar", "components": {"Text": {}, "Image": {},
                 "PercentsAfterFinish": {"lastPercent": 20, "targetPercent": 40, "percentText": ".", "FillImage": "."}}})");
    game.Find<PercentsAfterFinish>()->Calculate();
    game.RunSeconds(0.5f);
    // Halfway from 20 to 40 after half a second.
    EXPECT_EQ(TextOf("Bar"), "30%");
    // Runs well past the end of the count, which must stop at 40 and not go beyond. The fill is a
    // fraction, so 40 percent is 0.4.
    game.RunSeconds(2);
    EXPECT_FLOAT_EQ(game.Find<engine::Image>()->FillAmount(), 0.4f);
}

TEST_F(FeedbackTest, AHitShowsItsEffectWhereItLandsForASecondAndAHelicopterFollowsItsMark) {
    game.Add(
        R"([{"name": "Man", "components": {"Entity": {}, "GenericVitals": {"m_HealthStat": {"m_InitialValue": 100}},
                                                 "HitEffectStandalone": {"_effect": "effects/hit"}}},
                 {"name": "Mark", "position": [1, 2, 3], "rotation": [0, 90, 0]},
                 {"name": "Helicopter", "components": {"HelicopterMove": {"Target": "/Mark"}}}])");
    const engine::Ref<Vantor::Entity> man = game.Find<Vantor::Entity>();
    // The effect is made as a root object of its own, so one root more shows that it has come, and
    // a return to this number that it has gone.
    const size_t before = engine::Scenes::Roots().size();
    // He keeps 90 of his 100 health, so the effect comes from a hit that he survives.
    ASSERT_TRUE(man->ChangeHealth.Try({.Delta = -10, .HitPoint = {0, 1.5f, 0}}));
    game.RunFrames();
    const auto& objects = engine::Scenes::Roots();
    ASSERT_EQ(objects.size(), before + 1);
    EXPECT_EQ(objects.back()->Position(), Vec3(0, 1.5f, 0));
    EXPECT_EQ(game.Object("Helicopter").WorldPose().position, Vec3(1, 2, 3));
    game.RunSeconds(1.1f);
    EXPECT_EQ(engine::Scenes::Roots().size(), before);
}

}  // namespace
