/*
 * Sets up a player, the ground and a wall that notes every hit, for tests that draw an item, use
 * it and then look at the wall, the magazine or the inventory. The constructor builds the scene
 * and runs it until its parts have started, so a test can begin with Draw. Time passes only
 * through the game's run calls, which the helpers make where they need to wait.
 */
#pragma once
#include "engine/content/asset.h"
#include "player/control/camera_view_control.h"
#include "player/equipment/equipment_handler.h"
#include "player/equipment/equipment_selection.h"
#include "player/items/inventory.h"
#include "player/weapons/gun.h"
#include "support/test_game.h"

/// Remembers every hit that it takes.
class HitRecorder : public engine::Component, public Vantor::IDamageable {
public:
    // Both lists grow together, so times[i] is the moment of hits[i].
    void TakeDamage(Vantor::DamageInfo damage) override {
        hits.push_back(damage);
        times.push_back(engine::Time::Now());
    }

    std::vector<Vantor::DamageInfo> hits;
    std::vector<float> times;
};

/// The shipped player on bare ground, facing a wall that records what hits it.
class ArmedPlayer : public testing::Test {
protected:
    // Passed to TrySelectSlot as plain numbers counted from 0, so the order must match the slots
    // of the player.
    enum Slot {
        kRevolver,
        kPistol,
        kAssaultRifle,
        kShotgun,
        kKnife,
        kHuntingRifle,
        kCrossbow,
        kSmg,
        kGrenade,
        kFlashlight,
        kFireBottle
    };

    static constexpr float kFrame = 1.0f / 60;
    static constexpr engine::Vec2 kMiddle{540, 960};

    ArmedPlayer() {
        game.Add(R"([
            {"name": "Pools", "components": {"PoolingManager": {}}},
            {"name": "Ground", "position": [0, -0.5, 0], "components": {"BoxCollider": {"size": [400, 1, 400]}}},
            {"name": "Wall", "components": {"BoxCollider": {"center": [0, 0, 0.5], "size": [40, 40, 1]}}},
            {"template": "player/player"}])");
        player = game.Find<Vantor::Player>();
        handler = game.Find<Vantor::Equipment::EquipmentHandler>();
        wall = game.Object("Wall").Add<HitRecorder>();
        // Needs the wall to be found already, as it moves the object through that reference.
        MoveWallTo(10);
        game.Find<CameraViewControl>()->Enable();
        game.RunFrames(3);
    }

    // The collider reaches from 0 to 1 behind its object, so the near face stands exactly at the
    // given distance.
    void MoveWallTo(float distance) { wall->Object().SetPosition({0, 1.65f, distance}); }

    /// Returns once it is ready for use.
    template <class Item = Vantor::Equipment::Gun>
    Item& Draw(int slot) {
        // Item must fit what the slot holds, since the result of the cast is dereferenced
        // unchecked.
        game.Find<Vantor::Equipment::EquipmentSelection>()->TrySelectSlot(slot);
        game.RunSeconds(0.65f);
        return *handler->EquipmentItem().As<Item>();
    }

    void HoldFinger(float seconds) {
        game.Input().Press(kMiddle);
        game.RunSeconds(seconds);
        game.Input().Release();
        // One more frame lets the game notice the release.
        game.RunFrames();
    }

    bool UseOnce() { return player->UseItem.Try(false, 0); }
    std::string Held() const { return handler->EquipmentItem()->Object().Name(); }
    int Magazine() const { return handler->Item()->GetProperty("Ammo")->Integer(); }
    int Carried(std::string_view item) const { return player->Inventory()->GetItemCount(item); }

    /// The game seconds until a condition holds.
    float SecondsUntil(const std::function<bool()>& condition) {
        const float start = engine::Time::Now();
        // Gives up after 10 seconds with a failed expectation, and still returns the time spent.
        EXPECT_TRUE(game.RunUntil(condition, 10));
        return engine::Time::Now() - start;
    }
    float SecondsOfReload() {
        // Call it once the reload has begun; before that the condition holds at once and the
        // result is about 0.
        return SecondsUntil([&] { return !player->Reload.Active(); });
    }

    // Declared first and so destroyed last, after the references into its scene.
    TestGame game;
    engine::Ref<Vantor::Player> player;
    engine::Ref<Vantor::Equipment::EquipmentHandler> handler;
    engine::Ref<HitRecorder> wall;
};
