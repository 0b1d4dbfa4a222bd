#pragma once
#include "engine/core/geometry.h"
#include "engine/input/input.h"
#include "engine/scene/component.h"

namespace engine {

class Camera;

/// The root of a piece of interface. What is below it is drawn in hierarchy order, meshes and
/// sprite renderers on the interface's layers included. Below another canvas, it only lifts its
/// part of the tree to another sorting order.
class Canvas final : public Component {
public:
    enum class Mode {
        Screen,  ///< Over everything else.
        Camera,  ///< Over the world but under every screen canvas, while its camera is on.
        World,   ///< In the scene, as large as its rectangle and scale make it. It takes no pointer.
    };

    static constexpr Rect kScreenRect = {-Screen::kSize / 2, Screen::kSize / 2};

    static void Describe(Type<Canvas>& type);

    void OnEnabled() override;

    Mode GetMode() const { return _mode; }
    void SetMode(Mode mode) { _mode = mode; }
    /// A higher one is drawn later, and is asked first about the pointer.
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

    bool IsNested() const;
    bool CoversScreen() const { return _mode != Mode::World && !IsNested(); }
    /// False while a camera canvas's camera is off.
    bool IsShown() const;
    /// Moves a canvas that covers the screen to where world positions are screen positions.
    void AlignWithScreen();

private:
    Mode _mode = Mode::Screen;
    int _sortingOrder = 0;
    Ref<Camera> _camera;
};

/// Fades everything below it, or takes it out of the pointer's reach.
class CanvasGroup final : public Component {
public:
    static void Describe(Type<CanvasGroup>& type);

    /// The object's own, or a new one.
    static CanvasGroup& Of(SceneObject& object);

    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = Clamp01(alpha); }
    /// When false, controls below it still stop the pointer but don't answer it.
    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    /// When false, the pointer passes through.
    bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { _blocksRaycasts = blocks; }
    /// When true, the groups above it don't fade what is below it; a closed screen, faded out and letting the
    /// pointer through, still hides it.
    bool IgnoresParentAlpha() const { return _ignoreParentAlpha; }
    void SetIgnoreParentAlpha(bool ignores) { _ignoreParentAlpha = ignores; }

private:
    float _alpha = 1;
    bool _interactable = true;
    bool _blocksRaycasts = true;
    bool _ignoreParentAlpha = false;
};

/// Cuts what is below it, for the eye and for the pointer, to its rectangle on the screen.
class ClipRect final : public Component {};

}  // namespace engine
