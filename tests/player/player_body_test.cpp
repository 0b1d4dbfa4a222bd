/*
 * Checks how PlayerBody handles health and shield, in a small scene built from JSON with a fake
 * piece of clothing. Damage enters through GetDamage or a physical touch and is read back from the
 * HUD texts, the flash image, the death event and the values themselves. The tests put the vest on
 * and off by raising its event through the static reference.
 */
#include "player/control/player_body.h"

#include "engine/content/asset.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/shell/event_manager.h"
#include "player/control/wearable.h"
#include "support/test_game.h"

namespace {

class TestVest : public engine::Asset, public IWearable {
public:
    // The engine creates the vest from its type name in the JSON, so the constructor is where the
    // tests get hold of the instance.
    TestVest() { only = this; }

    std::string WearId() const override { return "vest"; }
    bool IsWorn() override { return false; }
    std::vector<Bonus> Bonuses() const override {
        // The revive test expects 150 from a base of 100, so 50.9 counts as 50 and the second
        // health entry adds nothing.
        return {{Stat::Health, 50.9f}, {Stat::Health, 7}, {Stat::Shield, 5}};
    }

    static inline engine::Ref<TestVest> only;
};

class PlayerBodyTest : public testing::Test {
protected:
    PlayerBodyTest() {
        game.Add(
            R"([{"name": "Body", "layer": "Player", "components": {"SphereCollider": {"radius": 0.5}, "PlayerBody": {
                "_damageScreen": "/Hud", "_healthText": "/Hud/Health", "_shieldText": "/Hud/Shield", "_wearItems": [{"type": "TestVest"}]}}},
            {"name": "Hud", "components": {"Canvas": {}, "Image": {"enabled": false}, "DamageScreen": {"DamageImage": "."}},
             "children": [{"name": "Health", "components": {"Text": {}}}, {"name": "Shield", "components": {"Text": {}}}]}])");
        body = game.Find<PlayerBody>();
        body->UpgradeHealth(100);
    }

    std::string Shown() {
        return game.Find<engine::Text>("Hud/Health")->GetText() + " " +
               game.Find<engine::Text>("Hud/Shield")->GetText();
    }

    // The type is registered while this member is built, before the constructor body adds the JSON
    // that names it.
    TestGame game{{.types = [](engine::TypeRegistry& types) { types.Add<TestVest>(); }}};
    engine::Ref<PlayerBody> body;
};

TEST_F(PlayerBodyTest, TheShieldTakesDamageFirstAndColoursTheFlash) {
    const auto flash = game.Find<engine::Image>();
    body->UpgradeShield(10);
    // The shield takes 10 and health the other 15, which leaves 85 of 100.
    body->GetDamage(25);
    EXPECT_EQ(Shown(), "85% 0%");
    EXPECT_GT(flash->GetColor().b, 1);
    game.RunSeconds(0.9f);
    EXPECT_FALSE(flash->IsEnabled());
    body->GetDamage(25);
    EXPECT_EQ(Shown(), "60% 0%");
    EXPECT_EQ(flash->GetColor(), engine::Color::Red());
}

TEST_F(PlayerBodyTest, ALifeEndsOnceAndAReviveRefillsItWithTheOutfitsBonus) {
    const EventCounter deaths(EventManager::onPlayerDied);
    TestVest::only->OnWornChanged.Raise(true);
    body->GetDamage(200);
    // Hits a body that is already dead and must not raise a second death.
    body->GetDamage(200);
    EXPECT_EQ(deaths.Count(), 1);
    EventManager::SendPlayerRevive();
    EXPECT_EQ(body->Health().currentValue, 150);
    EXPECT_EQ(body->Shield().currentValue, 5);

    body->GetDamage(80);
    // The shield took 5 of the 80, leaving 75 health. Taking the vest off does not keep that
    // figure but leaves health full at the new maximum of 100.
    TestVest::only->OnWornChanged.Raise(false);
    EXPECT_EQ(body->Health().currentValue, 100);
    EXPECT_EQ(Shown(), "100% 0%");
}

TEST_F(PlayerBodyTest, OnlyAnEnemyBulletHurtsByTouching) {
    // Both spheres drop onto the body, but only the one with EnemyBullet costs 5 health.
    game.Add(
        R"([{"position": [0, 1, 0], "layer": "EnemyBullet", "components": {"EnemyBullet": {}, "RigidBody": {}, "SphereCollider": {"radius": 0.1}}},
                 {"position": [0.3, 1, 0], "components": {"RigidBody": {}, "SphereCollider": {"radius": 0.1}}}])");
    game.RunSeconds(0.5f);
    EXPECT_EQ(body->Health().currentValue, 95);
}

}  // namespace
