#pragma once
#include <fmt/core.h>

#include "foundation/framework/entity.h"
#include "foundation/shell/event_manager.h"
#include "player/control/player_body.h"
#include "player/damage/hitbox.h"
#include "support/test_game.h"

/// Flat ground with a stand-in for the player at the origin, who looks along +z and never shoots.
class Arena : public TestGame {
public:
    /// More than any test takes from him.
    static constexpr int kHealth = 10000;

    explicit Arena(Options options = {}) : TestGame(std::move(options)) {
        Add(R"([
          {"name": "Ground", "position": [0, -0.5, 0], "components": {"BoxCollider": {"size": [80, 1, 80]}}},
          {"name": "Rules", "components": {"Economics": {}, "AIManager": {}, "HostageManagement": {}, "HeadshotCounter": {},
                                           "TargetSetter": {"_target": "/Player/Eyes"}}},
          {"name": "Player", "layer": "Player",
           "components": {"Entity": {}, "PlayerBody": {},
                          "CharacterCapsule": {"center": [0, 0.95, 0], "radius": 0.45, "height": 1.9}},
           "children": [{"name": "Eyes", "position": [0, 1.65, 0], "tag": "MainCamera", "components": {"Camera": {}}}]}
        ])");
        Find<PlayerBody>()->UpgradeHealth(kHealth);
        EventManager::StartLevel();
    }

    /// Adds a copy of a template, and lets it start.
    engine::SceneObject& Place(std::string_view name, std::string_view templatePath, engine::Vec3 position) {
        Add(fmt::format(R"({{"name": "{}", "template": "{}", "position": [{}, {}, {}]}})", name, templatePath,
                        position.x, position.y, position.z));
        RunFrames();
        return Object(name);
    }

    static int DamageTaken() { return kHealth - Find<PlayerBody>()->Health().currentValue; }

    /// A bullet of the player's lands on the hitbox at `path`.
    static void Shoot(std::string_view path, float damage) {
        engine::SceneObject& zone = Object(path);
        zone.Get<Vantor::Hitbox>()->TakeDamage({.Delta = -damage,
                                                .Source = Find<Vantor::Entity>("Player"),
                                                .DamageType = Vantor::DamageType::Bullet,
                                                .HitPoint = zone.Position(),
                                                .HitDirection = engine::Vec3::Forward()});
    }
};
