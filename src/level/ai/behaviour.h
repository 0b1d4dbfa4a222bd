#pragma once
#include <functional>
#include <vector>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "foundation/framework/min_max_float.h"

/// A piece that is activated and deactivated with its behaviour.
class SubBehaviour : public engine::Component {
public:
    struct SubBehaviourStruct {
        static void Describe(engine::Type<SubBehaviourStruct>& type);

        engine::Event<> onActivated;
        engine::Event<> onDeactivated;
    };

    static void Describe(engine::Type<SubBehaviour>& type);

    virtual void Activate() { _subBehaviourStruct.onActivated.Raise(); }
    virtual void Deactivate() { _subBehaviourStruct.onDeactivated.Raise(); }

private:
    SubBehaviourStruct _subBehaviourStruct;
};

using SubBehaviours = std::vector<engine::Ref<SubBehaviour>>;

/// A link of a chain: it waits, does its job, waits again and activates one of the next links.
/// The whole chain stands still while the player or a hostage is dead.
class Behaviour : public engine::Component {
public:
    enum class NextBehaviourInvokeType { Cycled, Random };

    struct PausePlayEvents {
        static void Describe(engine::Type<PausePlayEvents>& type);

        engine::Event<> onPaused;
        engine::Event<> onPlayed;
    };

    struct BehaviourStruct {
        static void Describe(engine::Type<BehaviourStruct>& type);

        engine::Event<> onBehaviourStarted;
        engine::Event<> onBehaviourFinished;
        PausePlayEvents pausePlayEvents;
        MinMaxFloat delayBefore;
        MinMaxFloat delayAfter;
        NextBehaviourInvokeType nextBehaviourInvokeType = NextBehaviourInvokeType::Cycled;
        bool randomizeType = false;       ///< Tosses a coin for the way of choosing, each time.
        bool invokeNextBehaviour = true;  ///< Otherwise it is finite: the chain ends with it.
        std::vector<engine::Ref<Behaviour>> nextBehaviours;
        SubBehaviours subBehaviours;
    };

    static void Describe(engine::Type<Behaviour>& type);

    void OnEnabled() override;
    void OnDisabled() override;

    virtual void Activate();
    /// While paused, this takes effect at the next `Play`.
    virtual void Deactivate();
    bool IsActivated() const { return _isActivated; }

    void Pause();
    void Play();
    /// Drops whatever it was still going to do.
    virtual void CancelDelays();

    void SetupAsFinite() { _behaviour.invokeNextBehaviour = false; }
    void SetupDelays(MinMaxFloat before, MinMaxFloat after);
    /// On game time.
    engine::Routine DelayedFunction(float delay, std::function<void()> callback);

protected:
    static void ActivateAll(const SubBehaviours& subBehaviours);
    static void DeactivateAll(const SubBehaviours& subBehaviours);

    virtual void OnActivate() = 0;
    virtual void OnDeactivate() = 0;
    virtual void Paused() {}
    virtual void Played() {}
    bool IsPaused() const { return _isPaused; }

private:
    void Begin();
    void ActivateNext();
    size_t TakeNextInTurn();
    size_t TakeNextAtRandom();

    BehaviourStruct _behaviour;
    size_t _lastBehaviourIndex = 0;  ///< Whose turn it is.
    bool _isActivated = false;
    bool _isPaused = false;
    bool _deactivateOnPlay = false;
    engine::Tween _delayBeforeTween;
    engine::Tween _delayAfterTween;
};
