#pragma once
#include "engine/content/template.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace engine {
class Graphic;
class Image;
class RectTransform;
}  // namespace engine

/// A spinner: while enabled, a radial image empties, fills and rests, over and over.
class ProgressAnimation : public engine::Component {
public:
    static void Describe(engine::Type<ProgressAnimation>& type);

    void OnEnabled() override;
    void OnDisabled() override { _sequence.Kill(); }

private:
    engine::Ref<engine::Image> _image;
    engine::Tween _sequence;
};

/// Fades a graphic in whenever it is enabled.
class ActiveFade : public engine::Component {
public:
    static void Describe(engine::Type<ActiveFade>& type);

    void OnEnabled() override;
    void OnDisabled() override { _fadeTween.Kill(); }

private:
    engine::Ref<engine::Graphic> _graphic;
    float _duration = 0;
    engine::Ease _ease = engine::kDefaultEase;
    engine::Tween _fadeTween;
};

/// A row of equal pictures that is used up from the front.
class ImageController : public engine::Component {
public:
    static void Describe(engine::Type<ImageController>& type);

    void CreateAllImages(int numberOfBullets);
    /// Throws when there is none.
    void RemoveImage();
    void RemoveAllImages();

    engine::Ref<engine::Template> ImagePrefab;
    std::vector<engine::Ref<engine::SceneObject>> Images;
};

class Scaler : public engine::Component {
public:
    static void Describe(engine::Type<Scaler>& type);

    void ScaleIn() { Object().SetLocalScale(_scaleIn); }
    void ScaleOut() { Object().SetLocalScale(_scaleOut); }

private:
    engine::Vec3 _scaleIn, _scaleOut;
};

/// Switches the renderers of its object and of its active children.
class RendererManipulator : public engine::Component {
public:
    static void Describe(engine::Type<RendererManipulator>& type);

    void EnableRenderers() { SetRenderersEnabled(true); }
    void DisableRenderers() { SetRenderersEnabled(false); }

private:
    void SetRenderersEnabled(bool enabled);
};

/// Markers without behaviour.
class RandomLight : public engine::Component {};

class AnchorPositionChanger : public engine::Component {
public:
    static void Describe(engine::Type<AnchorPositionChanger>& type);

private:
    engine::Ref<engine::RectTransform> _rect;
};

class OnEnableEvent : public engine::Component {
public:
    static void Describe(engine::Type<OnEnableEvent>& type);

    void OnEnabled() override { action.Raise(); }

    engine::Event<> action;
};

class ObjectDestroyer : public engine::Component {
public:
    static void Describe(engine::Type<ObjectDestroyer>& type);

    void DestroyObjects();

private:
    std::vector<engine::Ref<engine::SceneObject>> _objects;
};

/// The menus' colours and type sizes, for reference.
class StyleManager : public engine::Asset {
public:
    static void Describe(engine::Type<StyleManager>& type);

    engine::Color AdsColor, NotEnoughColor, DefaultPlaneColor, DefaultButtonFirstColor, DefaultButtonSecondColor;
    float HeaderFontSize = 75;
    float ButtonFontSize = 45;
};
