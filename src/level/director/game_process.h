#pragma once
#include <optional>

#include "foundation/framework/singleton.h"
#include "player/control/level_roles.h"

namespace engine {
class Animator;
class CanvasGroup;
class CharacterCapsule;
}  // namespace engine
namespace Vantor {
class Player;
}
class CameraViewControl;
class Movement;
class PathFollower;
class PercentsAfterFinish;
class WaveTrigger;

/// The level director: starts the level, takes the player from spot to spot, along the route or in
/// straight walks, and ends it with a win or a game over.
class GameProcess : public SceneSingleton<GameProcess>, public ILevelDirector {
public:
    static void Describe(engine::Type<GameProcess>& type);

    engine::Event<int> OnWaypointAchieved;  ///< In straight walks, with the target's index.
    engine::Event<> OnMoveNext;             ///< On the route, when leaving any spot but the last.

    engine::Ref<::Movement> Movement;
    engine::Ref<::CameraViewControl> CameraViewControl;
    engine::Ref<::TimeController> TimeController;
    engine::Ref<PercentsAfterFinish> Percents;
    engine::Ref<engine::Animator> Animator;
    bool isGameOver = false;  ///< Set when the win begins, and not by a loss.
    bool isGameWin = false;
    bool CanMove = false;  ///< The walker is heading for the current target.
    int CurrentTargetIndex = 0;

    engine::Ref<::TimeController> LevelTime() const override { return TimeController; }
    bool IsGameOver() const override { return isGameOver; }
    /// That of the target being walked to; empty when it has none.
    engine::Ref<WaveTrigger> CurrentTrigger();

    void Start() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void Frame() override;

    /// Once, after the start delay.
    void StartLevel();
    /// Leaves the present spot. On the route the stop's own delay takes the place of `waitTime`.
    void MoveToNextTarget(float waitTime);
    void MoveOn();
    void GameWin();
    /// A revive lets the level go on after this.
    void GameOver();
    void ActivateGameWinPanel();

    static bool DistanceInRadius(engine::Vec3 a, engine::Vec3 b, float distance);

private:
    void WakeAsInstance() override;
    void OnRevived();
    engine::Routine EnableCapsuleLater();
    void LeaveStop();
    void OnWaypointAchievedHandler();
    void ArriveOnFoot();
    void PassTarget();
    engine::Routine WinSlowly();
    void ShowCrosshair(bool shown);
    int TargetCount() const { return static_cast<int>(_targetsOfLevel.size()); }
    engine::SceneObject& CurrentTarget() const { return *_targetsOfLevel.at(CurrentTargetIndex); }

    engine::Ref<engine::SceneObject> _sniperPointer;
    engine::Ref<engine::SceneObject> _spawnPoint;
    std::vector<engine::Ref<engine::SceneObject>> _targetsOfLevel;
    float _startDelay = 1.1f;  ///< Real seconds.
    engine::Ref<PathFollower> _follower;
    bool _newMovement = false;  ///< The route, instead of straight walks.
    engine::Ref<engine::CharacterCapsule> _characterController;

    engine::Ref<Vantor::Player> _player;
    engine::Ref<engine::CanvasGroup> _crosshairGroup;
    engine::Ref<WaveTrigger> _currentTrigger;
    bool _started = false;
    bool _lossPaused = false;  ///< The time controller's pause flag is the loss's, for a revive to clear.
    std::optional<float> _delayedMoveNextAction;  ///< The wait of a request made before the walker arrived.
};
