#pragma once
#include "engine/scene/component.h"
#include "foundation/shell/event_manager.h"

/// Connects content to one event of the hub, in both directions.
class EventManagerCallback : public engine::Component {
public:
    static void Describe(engine::Type<EventManagerCallback>& type);

    engine::Event<> action;  ///< Follows the hub's event while this is enabled.

    /// Makes the hub's matching request, enabled or not.
    virtual void SendEvent() = 0;
    void SendCallback() { action.Raise(); }
};

template <engine::Event<>& kHubEvent, void (*kRequest)()>
class HubRelay : public EventManagerCallback {
public:
    void OnEnabled() override { kHubEvent.Add(this, &HubRelay::SendCallback); }
    void OnDisabled() override { kHubEvent.Remove(this, &HubRelay::SendCallback); }
    void SendEvent() override { kRequest(); }
};

class PlayerDiedEvent : public HubRelay<EventManager::onPlayerDied, EventManager::SendPlayerDie> {};
class PlayerReviveEvent : public HubRelay<EventManager::onPlayerRevive, EventManager::SendPlayerRevive> {};
class HostageDiedEvent : public HubRelay<EventManager::onHostageDied, EventManager::SendHostageDie> {};
class HostageReviveEvent : public HubRelay<EventManager::onHostageRevive, EventManager::SendHostageRevive> {};
class LevelStartedEvent : public HubRelay<EventManager::onLevelStarted, EventManager::StartLevel> {};
class LevelWonEvent : public HubRelay<EventManager::onLevelWon, EventManager::SendWinLevel> {};
class LevelLostEvent : public HubRelay<EventManager::onLevelLost, EventManager::SendLoseLevel> {};

/// Passes a level's start and its result on to content while enabled.
class EventManagerBehaviour : public engine::Component {
public:
    static void Describe(engine::Type<EventManagerBehaviour>& type);

    engine::Event<> onLevelStarted;
    engine::Event<> onLevelLost;
    engine::Event<> onLevelWon;

    void OnEnabled() override;
    void OnDisabled() override;
};

/// Raises its event when it starts.
class EventActivator : public engine::Component {
public:
    static void Describe(engine::Type<EventActivator>& type);

    engine::Event<> Event;

    void Start() override { Event.Raise(); }
};

/// Raises its events in order when it starts.
class EventGroupActivator : public engine::Component {
public:
    static void Describe(engine::Type<EventGroupActivator>& type);

    std::vector<engine::Event<>> EventArray;

    void Start() override;
};

/// Waits until each of several numbered things has happened.
class IndexCondition : public engine::Component {
public:
    static void Describe(engine::Type<IndexCondition>& type);

    engine::Event<> action;

    /// A number that is new raises `action` if none of `_indexes` is missing any more.
    void Apply(int index);

private:
    std::vector<int> _indexes;
    bool _conditionDone = false;  ///< `action` has been raised.
    std::vector<int> _doneIndexes;
};
