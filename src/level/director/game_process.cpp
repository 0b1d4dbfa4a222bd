/*
 * Directs a level from its start to a win or a loss. StartLevel waits, then either sets the
 * follower going along the route or begins straight walks. In a walk MoveToNextTarget schedules
 * MoveOn, Frame moves the player until the target is near, and ArriveOnFoot hands over to
 * PassTarget, which advances the index. A win comes from the follower's OnUnpauseError on the
 * route, or from a request to move on when no target is left. Win and loss both slow time and then
 * hold it with the time controller's pause flag.
 */
#include "level/director/game_process.h"

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/physics/character_capsule.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "foundation/shell/event_manager.h"
#include "foundation/shell/time_controller.h"
#include "level/director/movement.h"
#include "level/director/wave_trigger.h"
#include "level/feedback/level_labels.h"
#include "level/route/path_follower.h"
#include "player/control/camera_view_control.h"
#include "player/control/player.h"
#include "player/hud/crosshair_manager.h"

namespace {
constexpr float kArrivalRadius = 0.4f;
constexpr float kDefaultTurnSeconds = 1;
constexpr float kWinTimeScale = 0.35f;
constexpr float kWinRealSeconds = 1.2f;
constexpr float kLossTimeScale = 0.05f;
}  // namespace

void GameProcess::Describe(engine::Type<GameProcess>& type) {
    type.Field<&GameProcess::_sniperPointer>("_sniperPointer")
        .Field<&GameProcess::Percents>("Percents")
        .Field<&GameProcess::_spawnPoint>("_spawnPoint")
        .Field<&GameProcess::_targetsOfLevel>("_targetsOfLevel")
        .Required()
        .Field<&GameProcess::_startDelay>("_startDelay")
        .Field<&GameProcess::_follower>("_follower")
        .Field<&GameProcess::_newMovement>("_newMovement")
        .Field<&GameProcess::_characterController>("_characterController")
        .Field<&GameProcess::Movement>("Movement")
        .Field<&GameProcess::CameraViewControl>("CameraViewControl")
        .Required()
        .Field<&GameProcess::TimeController>("TimeController")
        .Required()
        .Field<&GameProcess::isGameWin>("isGameWin")
        .Field<&GameProcess::Animator>("Animator")
        .Operation<&GameProcess::StartLevel>("StartLevel")
        .Operation<&GameProcess::MoveToNextTarget>("MoveToNextTarget")
        .Operation<&GameProcess::GameWin>("GameWin")
        .Operation<&GameProcess::GameOver>("GameOver")
        .Operation<&GameProcess::ActivateGameWinPanel>("ActivateGameWinPanel");
}

engine::Ref<WaveTrigger> GameProcess::CurrentTrigger() {
    // Kept until PassTarget clears it. The index must be below the number of targets when nothing
    // is kept, or at() throws.
    if (!_currentTrigger) _currentTrigger = CurrentTarget().Get<WaveTrigger>();
    return _currentTrigger;
}

void GameProcess::WakeAsInstance() {
    // Stays off until the frame after Start, so the placing at the spawn point happens without it.
    if (_characterController) _characterController->SetEnabled(false);
    BecomeCurrent();
}

void GameProcess::Start() {
    _player = engine::FindInScene<Vantor::Player>();
    if (const auto crosshair = engine::FindInScene<Vantor::UserInterface::UI_CrosshairManager>()) {
        _crosshairGroup = engine::CanvasGroup::Of(crosshair->Object());
    }
    if (_newMovement) {
        _follower->OnWaypointAchieved.Add(this, &GameProcess::OnWaypointAchievedHandler);
        _follower->OnUnpauseError.Add(this, &GameProcess::GameWin);
    } else if (_spawnPoint) {
        Movement->Object().SetWorldPose(_spawnPoint->WorldPose());
    }
    if (_characterController) Run(EnableCapsuleLater());
}

// The event belongs to EventManager and not to this object, so OnDisabled has to take the listener
// off again.
void GameProcess::OnEnabled() { EventManager::onReviveWithLevelContinue.Add(this, &GameProcess::OnRevived); }

void GameProcess::OnDisabled() { EventManager::onReviveWithLevelContinue.RemoveAll(*this); }

engine::Routine GameProcess::EnableCapsuleLater() {
    co_await engine::NextFrame();
    _characterController->SetEnabled(true);
}

void GameProcess::Frame() {
    if (_newMovement || !CanMove) return;
    const auto trigger = CurrentTrigger();
    Movement->MoveTowardsToTarget(CurrentTarget(), trigger ? trigger->MoveSpeedSpeed() : ::Movement::kOwnSpeed);
    if (DistanceInRadius(Movement->Object().Position(), CurrentTarget().Position(), kArrivalRadius)) ArriveOnFoot();
}

void GameProcess::StartLevel() {
    if (std::exchange(_started, true)) return;
    engine::DelayedCall(*this, _startDelay, [this] {
        EventManager::StartLevel();
        _newMovement ? _follower->StartMoving() : MoveToNextTarget(0);
    });
}

void GameProcess::MoveToNextTarget(float waitTime) {
    engine::Log("MOVE NEXT");
    EventManager::ChangeInteractionState(false);
    if (_newMovement) {
        LeaveStop();
    } else if (!Movement->IsStopped()) {
        // Still walking: the request is kept, a newer one replacing it, and PassTarget carries it
        // out after arrival.
        _delayedMoveNextAction = waitTime;
    } else if (CurrentTargetIndex == TargetCount()) {
        // The index has passed the last target: with 3 targets, it is 3 once the third has been
        // reached.
        GameWin();
    } else {
        _player->Reload.TryStart();
        ShowCrosshair(false);
        CallLater(waitTime, [this] { MoveOn(); });
    }
}

void GameProcess::LeaveStop() {
    if (CurrentTargetIndex < TargetCount() - 1) OnMoveNext.Raise();
    CameraViewControl->Disable();
    CameraViewControl->EnableAutoRotation();
    _follower->UnpauseMoving();
}

void GameProcess::MoveOn() {
    if (_newMovement) return;
    CanMove = true;
    const auto trigger = CurrentTrigger();
    CameraViewControl->DoRotateTo(CurrentTarget().EulerAngles(),
                                  trigger ? trigger->RotationDuration() : kDefaultTurnSeconds,
                                  trigger ? trigger->RotationPlayerRotationDelay() : 0);
}

void GameProcess::ArriveOnFoot() {
    ShowCrosshair(true);
    Movement->Stop();
    EventManager::ChangeInteractionState(true);
    // Raised before PassTarget, so listeners get the index of the target just reached.
    OnWaypointAchieved.Raise(CurrentTargetIndex);
    PassTarget();
}

void GameProcess::OnWaypointAchievedHandler() {
    engine::Log("OnWaypointAchievedHandler");
    CameraViewControl->Enable();
    CameraViewControl->DisableAutoRotation();
    EventManager::ChangeInteractionState(true);
    PassTarget();
}

void GameProcess::PassTarget() {
    _currentTrigger = nullptr;
    CanMove = false;
    // Stops at the number of targets, so further waypoints on the route can't push it beyond.
    if (CurrentTargetIndex < TargetCount()) ++CurrentTargetIndex;
    engine::DelayedCall(*this, engine::Time::Delta(), [this] {
        // Tests whether a request is there, not how long it waits, so a wait of 0 counts too. The
        // exchange empties it, so it is carried out once. On the route none is kept, since
        // MoveToNextTarget goes to LeaveStop.
        if (const auto waitTime = std::exchange(_delayedMoveNextAction, {})) MoveToNextTarget(*waitTime);
    });
}

void GameProcess::GameWin() {
    // Only the first call gets through, and from then on GameOver is refused as well.
    if (!std::exchange(isGameOver, true)) RunTask(WinSlowly());
}

engine::Routine GameProcess::WinSlowly() {
    EventManager::ChangeInteractionState(false);
    // Speed first, then the flag, since a paused controller refuses changes of speed. GameOver
    // keeps the same order.
    TimeController->ChangeTime(kWinTimeScale);
    TimeController->isPaused = true;
    // Real time, because 1.2 seconds of game time at a scale of 0.35 would last about 3.4.
    co_await engine::RealSeconds(kWinRealSeconds);
    EventManager::SendWinLevel();
    ActivateGameWinPanel();
}

// Leaves isGameOver unset, so after a revive the level can still be won, or lost again.
void GameProcess::GameOver() {
    if (isGameOver) return;
    if (_sniperPointer) _sniperPointer->SetActive(false);
    EventManager::SendLoseLevel();
    TimeController->ChangeTime(kLossTimeScale);
    TimeController->isPaused = true;
    _lossPaused = true;
}

// A level that goes on must not read as paused, or every later change of speed is refused. A win
// that began meanwhile keeps its own hold.
void GameProcess::OnRevived() {
    // The exchange comes first, so the loss gives up its hold even when a win keeps the flag set.
    // A revive without a loss before it changes nothing.
    if (std::exchange(_lossPaused, false) && !isGameOver) TimeController->isPaused = false;
}

void GameProcess::ActivateGameWinPanel() { TimeController->SetDefaultTime(); }

bool GameProcess::DistanceInRadius(engine::Vec3 a, engine::Vec3 b, float distance) {
    // Compares squares, which spares a root: 0.3 along one axis and 0.2 along another give 0.13,
    // inside the 0.16 of a 0.4 radius. A distance equal to the radius counts as outside.
    return (a - b).SquaredLength() < distance * distance;
}

void GameProcess::ShowCrosshair(bool shown) {
    // The group is empty when the scene has no crosshair manager.
    if (_crosshairGroup) _crosshairGroup->SetAlpha(shown ? 1 : 0);
}
