/*
 * Switches a level between a camera that trails the hero and the main camera at his eyes, using a
 * second camera that does all the flying. SetUp creates it a frame after the start; afterwards
 * Frame trails the hero with it, unless a flight is running. A switch changes _viewState, stops
 * the current flight and starts a routine that bends the camera along a curve and swaps arms and
 * body on the way. Switches come from the game process and the path follower when
 * _newMovementSystem is set; otherwise Play starts the flight in.
 */
#include "level/route/player_camera_view.h"

#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/tween/transform_tweens.h"
#include "level/director/game_process.h"
#include "level/route/path_follower.h"

using engine::Pose;
using engine::Quat;
using engine::Vec3;

namespace {
constexpr engine::AnimatorName kLevelStarted("LevelStarted");
constexpr float kFollowRate = 10;
constexpr float kSwing = 0.5f;
constexpr float kSwingLeft = 1.5f;
constexpr float kSwingForwardLeaving = 1.5f;
constexpr float kSwingForwardArriving = -1;
// The flight's speed over these gives the share of it at which the models are swapped.
constexpr float kSwapDividerLeaving = 15;
// At a speed of 1 the arms appear at a share of 0.8. At the default 2 the threshold is 1.6, which
// no share reaches, so the swap waits for the landing.
constexpr float kSwapDividerArriving = 1.25f;
constexpr float kTurnRoundDegrees = 179;
constexpr float kTurnRoundSeconds = 0.5f;
}  // namespace

void PlayerCameraView::Describe(engine::Type<PlayerCameraView>& type) {
    type.Field<&PlayerCameraView::_playerPivot>("_playerPivot")
        .Required()
        .Field<&PlayerCameraView::_thirdPersonPivot>("_TPPlayerPivot")
        .Required()
        .Field<&PlayerCameraView::_firstPersonViewObjectsPivot>("_firstPersonViewObjectsPivot")
        .Field<&PlayerCameraView::_thirdPersonViewObjects>("_thirdPersonViewObjects")
        .Field<&PlayerCameraView::_initialCameraOffset>("_initialCameraOffset")
        .Field<&PlayerCameraView::_initialCameraRotationOffset>("_initialCameraRotationOffset")
        .Field<&PlayerCameraView::_cameraTranslationSpeed>("_cameraTranslationSpeed")
        .Range(0.01, 100)
        .Field<&PlayerCameraView::_cameraPathOffset>("_cameraPathOffset")
        .Field<&PlayerCameraView::_overlayCameras>("_overlayCameras")
        .Field<&PlayerCameraView::_newMovementSystem>("_newMovementSystem")
        .Field<&PlayerCameraView::_playerPathFollower>("_playerPathFollower")
        .Field<&PlayerCameraView::_useCustomFirstPersonTranslationTiming>("_useCustomFirstPersonTranslationTiming")
        .Field<&PlayerCameraView::_translationTimes>("_translationTimes")
        .Field<&PlayerCameraView::_cullingMask>("_cullingMask")
        .Field<&PlayerCameraView::onSwitchedToFPV>("onSwitchedToFPV")
        .Field<&PlayerCameraView::onSwitchedToTPV>("onSwitchedToTPV")
        .Field<&PlayerCameraView::positionOffset>("positionOffset")
        .Field<&PlayerCameraView::rotationOffset>("rotationOffset")
        .Operation<&PlayerCameraView::SwitchToFPV>("SwitchToFPV")
        .Operation<&PlayerCameraView::SwitchToTPV>("SwitchToTPV")
        .Operation<&PlayerCameraView::Play>("Play")
        .Operation<&PlayerCameraView::ClearOffsets>("ClearOffsets")
        .Operation<&PlayerCameraView::ChangeFPState>("ChangeFPState")
        .Operation<&PlayerCameraView::ChangeTPState>("ChangeTPState");
}

void PlayerCameraView::OnEnabled() {
    // Disabling tests the same flag, so it must not change while the component is enabled, or
    // listeners would be left behind.
    if (!_newMovementSystem) return;
    GameProcess::Instance()->OnMoveNext.Add(this, &PlayerCameraView::SwitchToTPV);
    // Flying in is triggered either by ridden fractions or by the stops, not by both.
    if (_useCustomFirstPersonTranslationTiming) {
        _playerPathFollower->OnTimeUpdated.Add(this, &PlayerCameraView::OnFollowerTimeUpdated);
    } else {
        _playerPathFollower->OnWaypointAchieved.Add(this, &PlayerCameraView::SwitchToFPV);
    }
}

void PlayerCameraView::OnDisabled() {
    if (!_newMovementSystem) return;
    GameProcess::Instance()->OnMoveNext.RemoveAll(*this);
    _playerPathFollower->OnTimeUpdated.RemoveAll(*this);
    _playerPathFollower->OnWaypointAchieved.RemoveAll(*this);
}

void PlayerCameraView::Frame() {
    // In straight walks it follows only until the level starts, so that screens can shift it.
    if (_viewState != ViewState::ThirdPerson || !_thirdPersonCamera || !_thirdPersonCamera->IsEnabled() ||
        _flight.IsRunning())
        return;
    engine::SceneObject& camera = _thirdPersonCamera->Object();
    const Pose goal = ThirdPersonPose();
    const float share = kFollowRate * engine::Time::Delta();
    // At 0.02 s a frame this closes a fifth of the gap, so the camera trails a moving hero softly.
    camera.SetWorldPose({Lerp(camera.Position(), goal.position, share), Lerp(camera.Rotation(), goal.rotation, share)});
}

void PlayerCameraView::SwitchToFPV() {
    // Asking for the view already chosen does nothing, even while its flight is still under way.
    if (std::exchange(_viewState, ViewState::FirstPerson) == ViewState::FirstPerson) return;
    _flight.Stop();
    _flight = Run(FlyIn());
}

void PlayerCameraView::SwitchToTPV() {
    if (std::exchange(_viewState, ViewState::ThirdPerson) == ViewState::ThirdPerson) return;
    _flight.Stop();
    _flight = Run(FlyOut());
    // Raised as the flight out begins, whereas onSwitchedToFPV waits until the arms are shown.
    onSwitchedToTPV.Raise();
}

void PlayerCameraView::Play() {
    if (!IsEnabled()) return;
    // This flight leaves _viewState at ThirdPerson. Frame still stops following, first because of
    // the flight and then because the camera is off.
    if (!_newMovementSystem) _flight = Run(FlyIn());
    // SetUp left the model turned 180 degrees from the pivot, so with the pivot at 0 it goes from
    // 180 to 359, one degree short of facing the road.
    TweenRotation(*this, _thirdPersonPivot, _thirdPersonPivot->EulerAngles() + Vec3(0, kTurnRoundDegrees, 0),
                  kTurnRoundSeconds);
    _thirdPersonPivot->GetInChildren<engine::Animator>(engine::Inactive::Include)->SetTrigger(kLevelStarted);
}

void PlayerCameraView::ChangeFPState(bool shown) {
    // The renderers are gathered once in SetUp: before that this does nothing, and later additions
    // are not covered. Entries that have since gone are skipped.
    for (const auto& renderer : _renderers) {
        if (renderer) renderer->SetEnabled(shown);
    }
}

void PlayerCameraView::ChangeTPState(bool shown) {
    for (const auto& object : _thirdPersonViewObjects) object->SetActive(shown);
}

// Starts and ends gently: 0, 0.25, 0.5 and 1 give 0, about 0.15, 0.5 and 1.
float PlayerCameraView::SineEaseInOut(float t) { return -0.5f * (std::cos(engine::kPi * t) - 1); }

Vec3 PlayerCameraView::Bezier(Vec3 p0, Vec3 p1, Vec3 p2, float t) {
    // The curve starts at p0 and ends at p2 but is only pulled toward p1: halfway it is a quarter
    // p0, half p1 and a quarter p2.
    return p0 * ((1 - t) * (1 - t)) + p1 * (2 * (1 - t) * t) + p2 * (t * t);
}

Vec3 PlayerCameraView::Hermite(Vec3 t1, Vec3 v1, Vec3 v2, Vec3 t2, float s) {
    return LerpUnclamped(v1, v2, s * s * (3 - 2 * s)) + (t1 * (1 - s) - t2 * s) * (s * (1 - s));
}

engine::Routine PlayerCameraView::SetUp() {
    co_await engine::NextFrame();
    _mainCamera = engine::Camera::Main();
    for (const auto& root : _firstPersonViewObjectsPivot) {
        std::ranges::copy(root->GetAllInChildren<engine::Renderer>(engine::Inactive::Include),
                          std::back_inserter(_renderers));
    }
    // Needs _mainCamera, whose near clip it copies.
    CreateCamera();
    _mainCamera->SetEnabled(false);
    // Set on the goal at once, so that the new camera does not have to slide there.
    _thirdPersonCamera->Object().SetWorldPose(ThirdPersonPose());
    // Turns the hero's model to face against the pivot; Play turns it back.
    _thirdPersonPivot->SetWorldPose({_playerPivot->Position(), _playerPivot->Rotation() * Quat::Euler(0, 180, 0)});
    SwitchToTPV();

    co_await engine::NextFrame();
    ShowView(ViewState::ThirdPerson);
}

void PlayerCameraView::CreateCamera() {
    _thirdPersonCamera = engine::SceneObject::Create("TPV_Camera").Add<engine::Camera>();
    _thirdPersonCamera->SetCullingMask(_cullingMask);
    _thirdPersonCamera->Stack() = _overlayCameras;
    _thirdPersonCamera->SetNearClip(_mainCamera->NearClip());
}

Pose PlayerCameraView::ThirdPersonPose() const {
    const Vec3 position =
        _playerPivot->Position() + _playerPivot->TransformDirection(_initialCameraOffset) + positionOffset;
    // The rotation offset of the camera bends the look direction as a vector, not by degrees: from
    // (0, 2, -4) above the pivot the look is (0, -2, 4), and adding (0, 1, 0) flattens it to (0,
    // -1, 4). The public rotationOffset then turns the result in the camera's own frame.
    return {position, Quat::Look(_playerPivot->Position() - position + _initialCameraRotationOffset) *
                          Quat::Euler(rotationOffset)};
}

engine::Routine PlayerCameraView::FlyOut() {
    const Pose start = _mainCamera->Object().WorldPose();
    _thirdPersonCamera->SetEnabled(true);
    _mainCamera->SetEnabled(false);
    // This flight does not alter the field of view, so the body test below comes down to comparing
    // distances.
    const float fieldOfView = _thirdPersonCamera->FieldOfView();
    for (float t = 0; t < 1; t += engine::Time::Delta() * _cameraTranslationSpeed) {
        const float share = SineEaseInOut(t);
        // The goal is worked out anew each frame because the hero may already be moving; only the
        // start is fixed.
        PlaceInFlight(start, ThirdPersonPose(), kSwingForwardLeaving, share);
        // At a speed of 2 the arms go at a share of about 0.13, some 0.12 seconds into a flight of
        // half a second.
        if (share > _cameraTranslationSpeed / kSwapDividerLeaving) {
            ChangeFPState(false);
            // The share alone would bring the body back while the camera is still at his head.
            if (IsClearOfBody(ThirdPersonPose().position, fieldOfView)) ChangeTPState(true);
        }
        co_await engine::NextFrame();
    }
    // Where the flight ends, it rides.
    ShowView(ViewState::ThirdPerson);
}

engine::Routine PlayerCameraView::FlyIn() {
    while (!_thirdPersonCamera) co_await engine::NextFrame();
    // Starting from where the flying camera is now lets this flight take over smoothly from an
    // unfinished flight out.
    const Pose start = _thirdPersonCamera->Object().WorldPose();
    const float startFieldOfView = _thirdPersonCamera->FieldOfView();
    bool handedOver = false, bodyHidden = false;
    for (float t = 0;; t += engine::Time::Delta() * _cameraTranslationSpeed) {
        // The share is capped but t is not, so the last pass places the camera exactly at the main
        // camera before the loop ends.
        const float share = SineEaseInOut(std::min(t, 1.0f));
        PlaceInFlight(start, _mainCamera->Object().WorldPose(), kSwingForwardArriving, share);
        _thirdPersonCamera->SetFieldOfView(engine::Lerp(startFieldOfView, _mainCamera->FieldOfView(), share));
        // A quick flight hands over only on landing, and would pass through his head on the way there.
        if (!bodyHidden && !IsClearOfBody(start.position, startFieldOfView)) {
            bodyHidden = true;
            ChangeTPState(false);
        }
        // At the latest on landing: a quick flight or a long frame must not leave the player unarmed.
        if (!handedOver && (t >= 1 || share > _cameraTranslationSpeed / kSwapDividerArriving)) {
            // The loop goes on after the handover, and this keeps the event to one for each
            // flight.
            handedOver = true;
            ShowView(ViewState::FirstPerson);
            onSwitchedToFPV.Raise();
        }
        if (t >= 1) break;
        co_await engine::NextFrame();
    }
    // The main camera takes over only here, when both share the same pose and field of view, so
    // the cut does not show.
    _thirdPersonCamera->SetEnabled(false);
    _mainCamera->SetEnabled(true);
}

void PlayerCameraView::PlaceInFlight(const Pose& from, const Pose& to, float forwardSwing, float share) {
    // The curve's control point lies beside the goal: 0.75 to the hero's left, and 0.75 ahead when
    // leaving or 0.5 behind when arriving.
    const Vec3 control = to.position + _playerPivot->TransformDirection({-kSwingLeft, 0, forwardSwing}) * kSwing;
    _thirdPersonCamera->Object().SetWorldPose(
        {Bezier(from.position, control, to.position, share), Lerp(from.rotation, to.rotation, share)});
}

void PlayerCameraView::ShowView(ViewState view) {
    ChangeFPState(view == ViewState::FirstPerson);
    ChangeTPState(view == ViewState::ThirdPerson);
}

bool PlayerCameraView::IsClearOfBody(Vec3 ridingEye, float ridingFieldOfView) const {
    std::optional<engine::Bounds> body;
    for (const auto& root : _thirdPersonViewObjects) {
        // Inactive objects are included because the body's roots are switched off during the first
        // person view. Otherwise a flight out would find no body and bring it back too early.
        root->ForEachInChildren<engine::Renderer>(
            [&](const engine::Renderer& renderer) {
                // What the body shows once its roots are active again.
                const engine::SceneObject* object = &renderer.Object();
                while (object != &*root && object->IsActiveSelf()) object = &*object->Parent();
                // The climb stops at the first inactive object below the root, so parts that would
                // stay hidden do not widen the box. The root's own state is deliberately not
                // tested.
                if (!renderer.IsEnabled() || object != &*root) return;
                // The first renderer is joined with its own bounds, so the box does not start at
                // the world's origin.
                body = renderer.WorldBounds().Including(body.value_or(renderer.WorldBounds()));
            },
            engine::Inactive::Include);
    }
    // With nothing to see, nothing can fill the picture.
    if (!body) return true;
    // The size of what is seen grows with nearness and with a narrower field of view.
    const auto reach = [&](engine::Vec3 eye, float fieldOfView) {
        // A larger reach means a smaller body in the picture: 4 away at 60 degrees gives about
        // 2.3, while 2 away at 90 degrees gives 2 and shows it larger.
        return Distance(eye, body->Center()) * std::tan(fieldOfView * engine::kRadiansPerDegree / 2);
    };
    // Equality counts as clear, so a flight in does not hide the body on its first frame, when
    // both poses are the same.
    return reach(_thirdPersonCamera->Object().Position(), _thirdPersonCamera->FieldOfView()) >=
           reach(ridingEye, ridingFieldOfView);
}

void PlayerCameraView::OnFollowerTimeUpdated(float time) {
    // Times are used up in list order, one for each update, and must ascend. With 0.3 and 0.7, the
    // first update at or past 0.3 flies in and the next waits for 0.7.
    if (_lastTranslationIndex >= _translationTimes.size() || time < _translationTimes[_lastTranslationIndex]) return;
    SwitchToFPV();
    // Moves on even if the view was already first person, so a used time does not fire again
    // later.
    ++_lastTranslationIndex;
}
