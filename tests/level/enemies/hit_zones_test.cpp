/*
 * Hits enemies and their surroundings zone by zone and checks the health, deaths, severed limbs,
 * flying bodies and rewards that follow. Most hits go through Arena::Shoot() to the Hitbox at a
 * path; the outcome is read from Body, or from Enemy for the older family. Damage shows at once,
 * while anything thrown needs time to run first. Headshots are paid only at a win, so the tests
 * that count them send one as their last step.
 */
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "foundation/shell/economics.h"
#include "foundation/shell/level_management.h"
#include "foundation/shell/save_system.h"
#include "level/arena.h"
#include "level/enemies/body.h"
#include "level/enemies/body_part.h"
#include "level/enemies/dismemberment.h"
#include "level/enemies/enemy.h"
#include "level/enemies/loose_parts.h"
#include "level/enemies/protector.h"
#include "level/enemies/ragdoll.h"

using engine::Vec3;

namespace {

constexpr Vec3 kPost(0, 0, 10);

int Earned(std::string_view pool) { return Economics::Instance()->FindSeparate(pool).count; }

// Each headshot pays 20 into its pool when the level is won, so the division gives their number.
// The call itself sends the win, so use it once, after all the shooting.
int HeadshotsPaidAtAWin() {
    EventManager::SendWinLevel();
    return Earned("headshot") / 20;
}

// The fraction of 35.7 is dropped: 100 - 35 = 65, and the next 65 kill exactly. The fatal hit
// raises onDied but not onDamageTaken, hence one wound, and the head hit after it raises neither.
TEST(BodyPart, DealsWholePointsAndTheDeathPaysOnce) {
    Arena game;
    game.Place("Enemy", "enemies/gunman", kPost);
    const engine::Ref<Body> body = game.Find<Body>();
    EventCounter wounds(body->events.onDamageTaken), deaths(body->events.onDied);

    game.Shoot("Enemy/**/ThighL", 35.7f);
    EXPECT_EQ(body->CurrentHealth(), 65);
    game.Shoot("Enemy/**/Chest", 65);
    game.Shoot("Enemy/**/Head", 1);
    EXPECT_EQ(wounds.Count(), 1);
    EXPECT_EQ(deaths.Count(), 1);

    // Raised a second time by hand; the reward must still be the 10 of a single death.
    body->events.onDied.Raise();
    EXPECT_EQ(Earned("overall"), 10);
    EXPECT_EQ(HeadshotsPaidAtAWin(), 0) << "the head was hit after the death";
}

TEST(BodyPart, AHeadshotKillsCountsAndThrowsTheBodyAwayFromThePlayer) {
    Arena game;
    game.Place("Enemy", "enemies/gunman", kPost);
    // One point is enough, as a hit on the head kills whatever its damage.
    game.Shoot("Enemy/**/Head", 1);
    EXPECT_TRUE(game.Find<Body>()->IsDied());
    // The head is hidden by scaling its bone to zero.
    EXPECT_EQ(game.Object("Enemy/**/Head").LocalScale(), Vec3());
    game.RunSeconds(1);
    EXPECT_GT(game.Object("Enemy/**/Hips").Position().z, kPost.z + 0.5f);
    EXPECT_EQ(HeadshotsPaidAtAWin(), 1);
}

// The counter makes the gunman the last enemy of the level, the case in which a kill shot might
// delay his death. With none in the scene he dies within the hit, and time keeps its normal speed.
TEST(BodyPart, WithoutAKillShotInTheSceneTheLastEnemyDiesAtOnce) {
    Arena game;
    game.Place("Enemy", "enemies/gunman", kPost);
    game.Add(R"({"components": {"Text": {}, "EnemyTextCounter": {"_text": "."}}})");
    game.Shoot("Enemy/**/Chest", 100);
    EXPECT_TRUE(game.Find<Body>()->IsDied());
    EXPECT_EQ(engine::Time::Scale(), 1);
}

// The chest's BodyPart finds no Body to hurt and turns to the Enemy on the root. The shot takes 30
// and a TakeDamage() without an amount takes 1: 100 - 30 - 1 = 69.
TEST(BodyPart, WithoutAnEntityItHurtsTheOlderEnemyAboveIt) {
    Arena game;
    game.Add(R"({"name": "Enemy", "template": "figures/human", "components": {"Entity": {}, "Enemy": {"Animator": "."}},
                 "edit": {"**/Chest": {"components": {"Hitbox": {}, "BodyPart": {}}}}})");
    game.RunFrames();
    const engine::Ref<BodyPart> part = game.Find<BodyPart>();
    part->Initialize();
    game.Shoot("Enemy/**/Chest", 30);
    part->TakeDamage();
    EXPECT_EQ(game.Find<Enemy>()->CurrentHealth(), 69);

    // Making the zone fatal turns the next hit into a kill that counts as a headshot, although the
    // bone is the chest: the setting decides, not the bone.
    part->SetupConfig({.fatal = true});
    part->TakeDamage();
    EXPECT_TRUE(game.Find<Enemy>()->isDead);
    EXPECT_EQ(HeadshotsPaidAtAWin(), 1);
}

// The zone is fatal, but there is neither a Body nor an Enemy to kill. Three hits give a single
// warning, and no headshot is counted for them.
TEST(BodyPart, AZoneOfNobodyIgnoresItsHitsWithOneWarning) {
    Arena game;
    game.Add(
        R"({"name": "Dummy", "components": {"Entity": {}, "Hitbox": {}, "BodyPart": {"_configs": {"fatal": true}}}})");
    game.RunFrames();
    for (int i = 0; i < 3; ++i) game.Shoot("Dummy", 30);
    EXPECT_THAT(game.Warnings(), testing::ElementsAre(testing::HasSubstr("/Dummy (BodyPart) ignores its hits")));
    EXPECT_EQ(HeadshotsPaidAtAWin(), 0);
}

TEST(Protector, AbsorbsHitsUntilItFliesOff) {
    Arena game;
    game.Place("Enemy", "enemies/armoured", kPost);
    const engine::Ref<Protector> helmet = game.Find<Protector>("Enemy/**/Helmet");
    EventCounter breaks(helmet->onDurabilityWasted);
    const float height = helmet->Object().Position().y;

    game.Shoot("Enemy/**/Head", 500);
    // Follows in the same frame as the first. The helmet has to take this one too and report its
    // break only once, with the body still at 100.
    game.Shoot("Enemy/**/Head", 500);
    game.RunSeconds(0.3f);
    EXPECT_EQ(game.Find<Body>()->CurrentHealth(), 100);
    EXPECT_EQ(breaks.Count(), 1);
    EXPECT_GT(helmet->Object().Position().y, height + 0.5f);

    // Once the helmet has gone, the head is open again and a single point kills.
    game.RunSeconds(4);
    game.Shoot("Enemy/**/Head", 1);
    EXPECT_TRUE(game.Find<Body>()->IsDied());
}

// Near stands 2 m from the first barrel and goes off in turn; Far is 5 m from the first and 3 m
// from Near, and outlasts both blasts. The two enemies stand 2 m to either side, so being thrown
// outward takes them beyond x = 3 and x = -3.
TEST(Barrel, KillsBothFamiliesNearbyThrowsThemOutwardAndSetsOffItsNeighbour) {
    Arena game;
    // Held as Refs, which turn false once the barrel is destroyed; a plain reference would dangle.
    const engine::Ref<engine::SceneObject> first = game.Place("First", "enemies/barrel", kPost);
    const engine::Ref<engine::SceneObject> near = game.Place("Near", "enemies/barrel", kPost + Vec3(0, 0, 2));
    const engine::Ref<engine::SceneObject> far = game.Place("Far", "enemies/barrel", kPost + Vec3(0, 0, 5));
    game.Place("Gunman", "enemies/gunman", kPost + Vec3(2, 0, 0));
    game.Place("Veteran", "enemies/veteran", kPost + Vec3(-2, 0, 0));
    game.Place("Safe", "enemies/gunman", kPost + Vec3(9, 0, 0));

    first->Get<Vantor::IDamageable>()->TakeDamage({.Delta = -1});
    game.RunFrames();
    EXPECT_FALSE(first);
    // The neighbour goes off later, not in the same frame as the blast that reached it.
    EXPECT_TRUE(near);
    EXPECT_TRUE(game.Find<Body>("Gunman")->IsDied());
    EXPECT_TRUE(game.Find<Enemy>("Veteran")->isDead);

    game.RunSeconds(1);
    EXPECT_FALSE(near);
    EXPECT_TRUE(far);
    EXPECT_GT(game.Object("Gunman/**/Hips").Position().x, 3);
    EXPECT_LT(game.Object("Veteran/**/Hips").Position().x, -3);
    EXPECT_EQ(game.Find<Body>("Safe")->CurrentHealth(), 100);
}

// The gunman stands about 1.8 m from the bomber and is caught in his blast, while the player, 10 m
// away, is not.
TEST(Barrel, AShotBomberTakesHisNeighbourWithHim) {
    Arena game;
    game.Place("Bomber", "enemies/bomber", kPost);
    game.Place("Gunman", "enemies/gunman", kPost + Vec3(1.5f, 0, 1));
    game.Shoot("Bomber/**/Chest", 100);
    game.RunSeconds(1);
    EXPECT_TRUE(game.Find<Body>("Gunman")->IsDied());
    EXPECT_EQ(game.DamageTaken(), 0);
}

// Health stays at 100 on level 9, is 110 on level 25 and no more than 150 on level 400.
TEST(OlderEnemy, ToughensWithTheRunningLevel) {
    for (const auto& [level, health] : {std::pair(9, 100), {25, 110}, {400, 150}}) {
        Arena game;
        // Saved before the level order and the enemy are added, as his health is settled from the
        // running level when he starts.
        Saves::SaveSystem::Save(LevelManagement::LevelIndexesData{.constant = level}, LevelManagement::levelSaveKey);
        game.Add(R"({"template": "shell/level_order"})");
        game.Place("Enemy", "enemies/veteran", kPost);
        EXPECT_EQ(game.Find<Enemy>()->CurrentHealth(), health) << "level " << level;
    }
}

// The first head hit takes 6 * 10 = 60 and leaves 40; the chest shot then kills. The one headshot
// paid is that first hit, although it wasn't the fatal one, and the hit on the corpse adds neither
// a death nor a headshot.
TEST(OlderEnemy, DiesOnceAndItsCorpseEarnsNoHeadshots) {
    Arena game;
    game.Place("Enemy", "enemies/veteran", kPost);
    EventCounter deaths(game.Object("Enemy/Actor/Pointer").Add<EnemyDieEvent>().onDied);
    game.Object("Enemy/Actor").Add<EnemyKeyHandler>().Initialize(game.Find<Enemy>());

    game.Shoot("Enemy/**/Head", 6);
    EXPECT_EQ(game.Find<Enemy>()->CurrentHealth(), 40) << "the head's hitbox multiplies by ten";
    game.Shoot("Enemy/**/Chest", 60);
    game.Shoot("Enemy/**/Head", 60);
    EXPECT_EQ(deaths.Count(), 1);
    EXPECT_EQ(HeadshotsPaidAtAWin(), 1);
}

// What comes off depends on what is still there. An upper arm takes the forearm with it, so the
// forearm's own hit severs nothing more. A shin shot off first leaves only the thigh's remainder,
// HalfRoot, for the next hit. A chest hit severs nothing. The lists are compared in order, so the
// pieces must also be found in the order given.
TEST(OlderEnemy, LosesEachPieceOfALimbOnce) {
    struct Row {
        std::vector<std::string> hits, severed;
    };
    for (const Row& row : std::vector<Row>{{{"UpperArmL", "ForearmL"}, {"UpperArmL/Full"}},
                                           {{"ForearmR", "ForearmR"}, {"ForearmR/Half"}},
                                           {{"ShinL", "ThighL"}, {"ShinL/Half", "ThighL/HalfRoot"}},
                                           {{"ThighR", "Chest"}, {"ThighR/Full"}}}) {
        Arena game;
        game.Place("Enemy", "enemies/veteran", kPost);
        for (const std::string& bone : row.hits) game.Shoot("Enemy/**/" + bone, 1);
        game.RunSeconds(0.5f);

        std::vector<std::string> severed;
        for (const auto& body : engine::FindAllInScene<DestructedBody>()) {
            const engine::SceneObject& piece = body->Object().GetInChildren<engine::RigidBody>()->Object();
            // Pieces share names such as Half and Full, so the parent's name is needed to tell
            // them apart.
            severed.push_back(piece.Parent()->Name() + "/" + piece.Name());
            EXPECT_GT(piece.Position().z, kPost.z + 0.5f) << "it should fly away from the player";
        }
        EXPECT_EQ(severed, row.severed);
        // The bone that was hit is scaled to zero, so the limb doesn't show both on the body and
        // in the air.
        EXPECT_EQ(game.Object("Enemy/**/" + row.hits.front()).LocalScale(), Vec3());
    }
}

// The arm sits 0.5 m to the side of the force's centre and so flies along +x, while the whole part
// it stands in for is hidden. With _justForce it survives and Recovery() returns it to its place;
// without, it has been destroyed by then and only the whole part comes back.
TEST(DestructibleBodyPart, IsThrownAndPutBackOrTornOffForGood) {
    for (const bool justForce : {true, false}) {
        Arena game;
        game.Add(fmt::format(R"({{"name": "Robot", "position": [0, 2, 10],
            "components": {{"DestructibleBodyPartInvoker": {{"_destructibleBodyParts": ["Arm"], "_toDisable": ["Whole"],
                            "_forceCenter": ".", "_force": 8, "_justForce": {}}}}},
            "children": [{{"name": "Whole", "position": [0.5, 0, 0]}},
                         {{"name": "Arm", "position": [0.5, 0, 0],
                           "components": {{"DestructibleBodyPart": {{"_referencedBodyPart": "../Whole"}}}}}}]}})",
                             justForce));
        const engine::Ref<engine::SceneObject> arm = game.Object("Robot/Arm");
        game.Find<DestructibleBodyPartInvoker>()->Destruct();
        game.RunSeconds(0.5f);
        EXPECT_FALSE(game.Object("Robot/Whole").IsActive());
        EXPECT_GT(arm->Position().x, 1);

        game.RunSeconds(2);
        game.Find<DestructibleBodyPartInvoker>()->Recovery();
        EXPECT_TRUE(game.Object("Robot/Whole").IsActive());
        ASSERT_EQ(static_cast<bool>(arm), justForce);
        if (arm) {
            EXPECT_EQ(arm->LocalPosition(), Vec3(0.5f, 0, 0));
            // Destroyed by hand, so that in both passes the last Destruct() meets a part that no
            // longer exists.
            arm->Destroy();
            game.RunFrames();
        }
        game.Find<DestructibleBodyPartInvoker>()->Destruct();  // With nothing left to throw.
    }
}

// A null in either list stops the load with an error that names the object, the component and the
// field, instead of failing later when the robot is destructed.
TEST(DestructibleBodyPartInvoker, AnEmptySlotIsRefusedWhenTheSceneLoads) {
    for (const char* field : {"_destructibleBodyParts", "_toDisable"}) {
        Arena game;
        const std::string robot = fmt::format(
            R"({{"name": "Robot", "components": {{"DestructibleBodyPartInvoker": {{"_forceCenter": ".", "{}": [null]}}}}}})",
            field);
        EXPECT_THAT([&] { game.Add(robot); },
                    testing::ThrowsMessage<engine::ContentError>(testing::HasSubstr(
                        fmt::format(R"(/Robot (DestructibleBodyPartInvoker) needs its "{}")", field))));
    }
}

// The head drops below 1 m once the reference switches the ragdoll on. FindComponents() then puts
// the figure back under animation, and within 0.2 s the head is up again.
TEST(Ragdoll, FallsByReferenceAndReturnsToAnimation) {
    Arena game;
    game.Add(R"({"name": "Extra", "template": "enemies/parts/ragdoll", "position": [0, 0, 10],
                 "components": {"Entity": {}, "Ragdoll": {}, "RagdollReference": {"ragdoll": "."}}})");
    game.RunFrames();
    game.Find<RagdollReference>()->Enable();
    game.RunSeconds(3);
    EXPECT_LT(game.Object("Extra/**/Head").Position().y, 1);
    game.Find<Ragdoll>()->FindComponents();
    game.RunSeconds(0.2f);
    EXPECT_GT(game.Object("Extra/**/Head").Position().y, 1.2f);
}

// Only the number of hits counts. The first two are refused and leave health at 100 despite their
// 500 points; the third is accepted and empties it, although it asks for just 1.
TEST(EntityHitCountVitals, KillsAtTheLastHitWhateverTheDamage) {
    TestGame game;
    game.Add(R"({"components": {"Entity": {},
                 "EntityHitCountVitals": {"_hitCount": 3, "m_HealthStat": {"m_InitialValue": 100}}}})");
    const engine::Ref<Vantor::Entity> entity = game.Find<Vantor::Entity>();
    EXPECT_FALSE(entity->ChangeHealth.Try({.Delta = -500}));
    EXPECT_FALSE(entity->ChangeHealth.Try({.Delta = -500}));
    EXPECT_EQ(entity->Health.Get(), 100);
    EXPECT_TRUE(entity->ChangeHealth.Try({.Delta = -1}));
    EXPECT_EQ(entity->Health.Get(), 0);
}

TEST(ShootToAITest, ATapTakesOnePoint) {
    Arena game;
    game.Add(R"({"components": {"ShootToAITest": {"_layer": ["Hitbox"]}}})");
    game.Place("Enemy", "enemies/gunman", kPost);
    game.Tap(engine::Camera::Main()->WorldToScreenPoint(game.Object("Enemy/**/Hips").Position()).XY());
    // A tap in a corner of the screen, away from the enemy, takes nothing, so the total stays at
    // 99.
    game.Tap({10, 1900});
    EXPECT_EQ(game.Find<Body>()->CurrentHealth(), 99);
}

}  // namespace
