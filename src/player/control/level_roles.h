#pragma once
#include "engine/core/ref.h"

class TimeController;

/// What the player's controls read of the level director.
class ILevelDirector {
public:
    virtual ~ILevelDirector() = default;

    /// Empty in a scene without one.
    static engine::Ref<ILevelDirector> Current() { return _current; }

    virtual engine::Ref<TimeController> LevelTime() const = 0;
    /// Whether the win has begun.
    virtual bool IsGameOver() const = 0;

protected:
    void BecomeCurrent() { _current = this; }

private:
    static inline engine::Ref<ILevelDirector> _current;
};

/// A hint that a look control hides while the finger is down.
class IFingerHint {
public:
    virtual ~IFingerHint() = default;

    virtual void Hide() = 0;
    virtual void Show() = 0;
};
