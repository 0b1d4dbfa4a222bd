#pragma once
#include <algorithm>
#include <initializer_list>
#include <vector>

#include "engine/core/event.h"

/// One reason for which a control may be unavailable.
class Locker {
public:
    explicit Locker(bool initialState) : IsLocked(initialState) {}

    /// Raised by every call, whatever the state was.
    engine::Event<> OnLocked;
    engine::Event<> OnUnlocked;
    bool IsLocked;

    void Lock() {
        IsLocked = true;
        OnLocked.Raise();
    }
    void Unlock() {
        IsLocked = false;
        OnUnlocked.Raise();
    }
};

/// Available while none of its lockers is locked. They must outlive it, as members of its owner do.
class LockerPool {
public:
    LockerPool(std::initializer_list<const Locker*> lockers = {}) {
        for (const Locker* locker : lockers) AddLocker(locker);
    }

    bool IsAvailable() const { return std::ranges::none_of(_lockers, &Locker::IsLocked); }

    void AddLocker(const Locker* locker) {
        if (std::ranges::find(_lockers, locker) == _lockers.end()) _lockers.push_back(locker);
    }

private:
    std::vector<const Locker*> _lockers;
};
