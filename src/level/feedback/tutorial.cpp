/*
 * Runs the finger hint and the overlay that draws tutorial objects. The hint is switched by Hide,
 * and by Show after a wait, with isFingerOnScreen telling the waiting routine whether a touch came
 * in between. The overlay moves objects to a layer of their own and turns them every frame to
 * match its camera, which copies the main camera's field of view.
 */
#include "level/feedback/tutorial.h"

#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"

namespace {
constexpr float kSecondsBeforeHint = 5;
constexpr float kFadePerSecond = 1.2f;
}  // namespace

void GuideController::Describe(engine::Type<GuideController>& type) {
    type.Field<&GuideController::GuideImages>("GuideImages")
        .Required()
        .Field<&GuideController::animator>("animator")
        .Required()
        .Operation<&GuideController::Hide>("Hide")
        .Operation<&GuideController::Show>("Show")
        .Operation<&GuideController::ImageOnOff>("ImageOnOff");
}

// Sets the flag as well as hiding the images, so that a wait already running doesn't bring them
// back.
void GuideController::Hide() {
    isFingerOnScreen = true;
    ImageOnOff(false);
}

void GuideController::Show() {
    // Allows one wait at a time; a second would show the hint on a timer of its own.
    if (isCoroutineStarted) return;
    isFingerOnScreen = false;
    RunTask(WaitSomeTime());
}

void GuideController::ImageOnOff(bool enabled) {
    animator->SetEnabled(enabled);
    for (const auto& image : GuideImages) image->SetEnabled(enabled);
}

// The period is ignored: kFadePerSecond alone sets the pace.
engine::Routine GuideController::ShowEffect(float /*fadePeriod*/, engine::Color color) { return Fade(color, true); }
engine::Routine GuideController::HideEffect(float /*fadePeriod*/, engine::Color color) { return Fade(color, false); }

engine::Routine GuideController::WaitSomeTime() {
    isCoroutineStarted = true;
    co_await engine::Seconds(kSecondsBeforeHint);
    // Read after the wait, not before, so that a touch during those seconds counts.
    if (!isFingerOnScreen) ImageOnOff(true);
    isCoroutineStarted = false;
}

engine::Routine GuideController::Fade(engine::Color color, bool in) {
    isFingerOnScreen = !in;
    ImageOnOff(!in);
    // With a single image a full fade takes about 0.83 seconds, 1 / 1.2. The test for an empty
    // list matters because the loop waits only inside the inner one: without images no frame would
    // pass between steps.
    for (float t = 0; t < 1 && !GuideImages.empty(); t += kFadePerSecond * engine::Time::Delta()) {
        for (const auto& image : GuideImages) {
            image->SetColor(color.WithAlpha(in ? t : 1 - t));
            co_await engine::NextFrame();
        }
    }
    ImageOnOff(in);
}

void TutorialMaker::Describe(engine::Type<TutorialMaker>& type) {
    type.Field<&TutorialMaker::_tutorialCamera>("_tutorialCamera")
        .Required()
        .Field<&TutorialMaker::_mainCamera>("_mainCamera")
        .Required()
        .Field<&TutorialMaker::_layer>("_layer")
        .Range(0, engine::kLayerCount - 1)
        .Operation<&TutorialMaker::MakeAsTutorial>("MakeAsTutorial")
        .Operation<&TutorialMaker::Remove>("Remove");
}

void TutorialMaker::Frame() {
    // Destroyed objects have to go first, because the next line dereferences every entry.
    std::erase_if(_facesTransforms, [](const auto& object) { return !object; });
    // Taking the camera's own rotation, instead of aiming at its position, keeps the objects
    // parallel to the screen wherever they stand.
    for (const auto& object : _facesTransforms) object->SetRotation(_tutorialCamera->Object().Rotation());
    // Copied every frame, so that the overlay stays in line with the main view when its field of
    // view changes.
    _tutorialCamera->SetFieldOfView(_mainCamera->FieldOfView());
}

// An object added twice is listed twice, which only repeats its turn; Remove erases both entries.
void TutorialMaker::MakeAsTutorial(engine::Ref<engine::SceneObject> object) {
    SetGameLayerRecursive(*object, _layer);
    _facesTransforms.push_back(object);
}

void TutorialMaker::SetGameLayerRecursive(engine::SceneObject& object, int layer) {
    object.ForEachInTree([layer](engine::SceneObject& part) { part.SetLayer(layer); });
}
