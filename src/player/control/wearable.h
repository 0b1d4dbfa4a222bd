#pragma once
#include <string>
#include <vector>

#include "engine/core/event.h"

/// What `PlayerBody` needs of an outfit piece.
class IWearable {
public:
    enum class Stat { Health, Shield };

    struct Bonus {
        Stat stat;
        float value;
    };

    virtual ~IWearable() = default;

    virtual std::string WearId() const = 0;
    /// By its saved state, even when no screen has loaded it yet.
    virtual bool IsWorn() = 0;
    virtual std::vector<Bonus> Bonuses() const = 0;

    /// Raised when it has been put on (true) or taken off.
    engine::Event<bool> OnWornChanged;
};
