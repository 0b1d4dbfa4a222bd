#pragma once
#include "engine/core/ref.h"

namespace engine {
class Collider;
}

namespace Vantor {

class InteractiveObject;

/// What the player is looking at.
struct RaycastInfo {
    bool IsInteractive() const { return static_cast<bool>(InteractiveObject); }
    bool operator==(const RaycastInfo&) const = default;

    engine::Ref<engine::Collider> Collider;
    engine::Ref<Vantor::InteractiveObject> InteractiveObject;
};

}  // namespace Vantor
