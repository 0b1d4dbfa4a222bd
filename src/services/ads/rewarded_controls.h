#pragma once
#include "engine/scene/component.h"

/// Asks for a rewarded advert from a control.
class RewardedInvoker : public engine::Component {
public:
    static void Describe(engine::Type<RewardedInvoker>& type);

    void Show();

    engine::Event<> onSuccess;

private:
    std::string _eventName;  ///< The placement.
};

/// While enabled, follows whether a rewarded advert is ready, and asks for one if none is.
class RewardedStateFollower : public engine::Component {
public:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    virtual void Apply(bool available) = 0;
};

class RewardedStateEvent : public RewardedStateFollower {
public:
    static void Describe(engine::Type<RewardedStateEvent>& type);

    engine::Event<> onRewardedAvailable;
    engine::Event<> onRewardedNotAvailable;

private:
    void Apply(bool available) override { (available ? onRewardedAvailable : onRewardedNotAvailable).Raise(); }
};

class RewardedActiveStateEvent : public RewardedStateFollower {
public:
    static void Describe(engine::Type<RewardedActiveStateEvent>& type);

private:
    void Apply(bool available) override;

    std::vector<engine::Ref<engine::SceneObject>> _enabledOnAvailable;
    std::vector<engine::Ref<engine::SceneObject>> _enabledOnNotAvailable;
};
