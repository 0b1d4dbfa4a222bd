#pragma once
#include "foundation/framework/singleton.h"
#include "player/control/level_roles.h"

namespace engine {
class Animator;
class Camera;
class Image;
}  // namespace engine

/// The finger hint: gone at a touch, and back when the screen has been left alone for a while.
class GuideController : public engine::Component, public IFingerHint {
public:
    static void Describe(engine::Type<GuideController>& type);

    void Hide() override;
    void Show() override;
    void ImageOnOff(bool enabled);

    /// Fade the images to `color` and away from it, at a fixed pace.
    engine::Routine ShowEffect(float fadePeriod, engine::Color color);
    engine::Routine HideEffect(float fadePeriod, engine::Color color);

private:
    engine::Routine WaitSomeTime();
    engine::Routine Fade(engine::Color color, bool in);

    std::vector<engine::Ref<engine::Image>> GuideImages;
    engine::Ref<engine::Animator> animator;
    bool isFingerOnScreen = false;
    bool isCoroutineStarted = false;
};

/// Draws chosen objects over the main view, facing the player, with a camera of their own.
class TutorialMaker : public SceneSingleton<TutorialMaker> {
public:
    static void Describe(engine::Type<TutorialMaker>& type);

    void Frame() override;

    void MakeAsTutorial(engine::Ref<engine::SceneObject> object);
    void Remove(engine::Ref<engine::SceneObject> object) { std::erase(_facesTransforms, object); }
    static void SetGameLayerRecursive(engine::SceneObject& object, int layer);

private:
    engine::Ref<engine::Camera> _tutorialCamera;
    engine::Ref<engine::Camera> _mainCamera;
    int _layer = 0;
    std::vector<engine::Ref<engine::SceneObject>> _facesTransforms;
};
