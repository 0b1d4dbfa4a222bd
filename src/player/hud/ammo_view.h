#pragma once
#include "engine/content/template.h"
#include "engine/scene/component.h"

namespace engine {
class GridLayout;
class Image;
class Sprite;
}  // namespace engine

/// Shows a magazine of the game's own guns.
class AmmoView : public engine::Component {
public:
    virtual void ChangeBulletView(int overallCount, int existCount) = 0;
};

/// An image with two looks.
class ActiveImageView : public engine::Component {
public:
    static void Describe(engine::Type<ActiveImageView>& type);

    void Wake() override { Show(_initialActive); }
    void Show(bool active);

private:
    engine::Ref<engine::Image> _image;
    engine::Ref<engine::Sprite> _activeSprite, _inactiveSprite;
    bool _initialActive = false;
};

/// A column of bullets, packed tighter for a long magazine.
class ActiveAmmoView : public AmmoView {
public:
    static void Describe(engine::Type<ActiveAmmoView>& type);

    void ChangeBulletView(int overallCount, int existCount) override;

private:
    void Rebuild(int count);

    engine::Ref<engine::Template> _activeImageViewPrefab;
    engine::Ref<engine::SceneObject> _viewParent;
    engine::Ref<engine::GridLayout> _grid;
    float _defaultGridSpace = -30;

    std::vector<engine::Ref<ActiveImageView>> _activeImageViewInstances;
};
