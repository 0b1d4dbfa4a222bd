#pragma once
#include <functional>
#include <string>

#include "engine/scene/component.h"

namespace engine {
class NavAgent;
class NavMeshData;
}  // namespace engine
class AnimationController;

/// Walks an enemy over the navigation mesh, and says when it has arrived.
class NavMeshMovement : public engine::Component {
public:
    static void Describe(engine::Type<NavMeshMovement>& type);

    void Wake() override;
    void Frame() override;

    /// `onFinish` replaces that of an earlier move, and ends with its owner. A move issued from
    /// inside it is stopped at once.
    void Move(engine::Vec3 position, const engine::Tracked& owner, std::function<void()> onFinish = {});
    /// Changes the destination only.
    void Follow(engine::Vec3 position);
    void Stop();
    void Enable();
    void Disable();
    engine::SceneObject& AgentTransform() const;

private:
    bool HasArrived() const;

    engine::Ref<engine::NavAgent> _agent;
    float _speed = 3.5f;
    engine::Ref<AnimationController> _animationController;
    std::string _xMoveName;  ///< The animator's parameter for the sideways speed.
    std::string _zMoveName;  ///< And for the forward speed.
    std::function<void()> _onMoveFinish;
    engine::Handle _moveOwner;
};

/// Replaces the scene's navigation mesh with one baked beforehand.
class EasyNavMeshDataLoader : public engine::Component {
public:
    static void Describe(engine::Type<EasyNavMeshDataLoader>& type);

    void Wake() override;

private:
    engine::Ref<engine::NavMeshData> _navMeshData;
};
