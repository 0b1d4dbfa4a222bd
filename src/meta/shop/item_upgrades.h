#pragma once
#include "engine/scene/component.h"

class Gun;
class PlayerBody;

class IUpgradable {
public:
    virtual ~IUpgradable() = default;
    virtual void Upgrade(int level) = 0;
};

/// Turns an upgrade's level into a value, and the value into an effect on the level.
class ItemUpgrade : public engine::Component, public IUpgradable {
public:
    static void Describe(engine::Type<ItemUpgrade>& type);

    engine::Event<float> OnUpgraded;

    void Upgrade(int level) override;

protected:
    virtual void Upgraded(float finalValue) = 0;

private:
    float _initialValue = 0;
    float _valueStep = 0;
};

class HealthUpgrade : public ItemUpgrade {
public:
    static void Describe(engine::Type<HealthUpgrade>& type);

private:
    void Upgraded(float finalValue) override;

    engine::Ref<PlayerBody> playerBody;
};

/// The base of upgrades to the older guns.
class GunUpgrade : public ItemUpgrade {
public:
    static void Describe(engine::Type<GunUpgrade>& type);

protected:
    std::vector<engine::Ref<Gun>> _guns;
};

class BulletCountUpgrade : public GunUpgrade {
    void Upgraded(float finalValue) override;
};

class ReloadSpeedUpgrade : public GunUpgrade {
    void Upgraded(float finalValue) override;
};
