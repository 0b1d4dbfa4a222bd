#pragma once
#include <optional>

#include "services/analytics/custom_events.h"

namespace Vantor {
class Player;
}

/// A level as analytics knows it. A win advances the level record before everybody has heard of it,
/// so reporters take this when the level starts.
struct ReportedLevel {
    /// Nothing in a scene without a level manager.
    static std::optional<ReportedLevel> Current();

    int index, running, loop;
};

/// Reports the start and the end of a level, and counts the start in the level record.
class LevelEventBehaviour : public engine::Component {
public:
    void OnEnabled() override;
    void OnDisabled() override;
    void Frame() override;
    void OnQuit() override;

private:
    void Started();
    void Lost() { Finish("lost"); }
    void Won() { Finish("won"); }
    void Restarted() { Finish("restart"); }
    void Finish(const std::string& result);

    float _timer = 0;  ///< Game seconds since the start.
    bool _levelStarted = false;
    std::optional<ReportedLevel> _level;
};

/// Reports the weapon that the player holds at the start and the end of a level.
class WeaponEvents : public engine::Component {
public:
    void Start() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void OnStart();
    void OnWon() { Report("level_win"); }
    void OnLost() { Report("level_lose"); }
    void Report(const std::string& state) const;

    engine::Ref<Vantor::Player> _player;
    std::optional<ReportedLevel> _level;
};

/// Sends an event that the scene spells out, then lets the scene go on.
class EventActionTunnel : public engine::Component {
public:
    static void Describe(engine::Type<EventActionTunnel>& type);

    void Invoke();

    engine::Event<> action;

private:
    std::string _eventName;
    std::vector<CustomEvents::KeyValue> _params;
    bool _once = true;
    bool _sent = false;
};

/// Reports a change of screen.
class NavigationAE : public engine::Component {
public:
    static void Describe(engine::Type<NavigationAE>& type);

    void Send() const { CustomEvents::SendNavigation(_navigationType); }

private:
    CustomEvents::NavigationType _navigationType = CustomEvents::NavigationType::menu;
};
