#pragma once
#include <optional>

#include "engine/ui/rect_transform.h"

namespace engine {

/// Moves its object as little as it must to keep what it shows whole inside the screen: a popup on a
/// screen canvas, or a bubble or a label in the world. The last only while the object's own point is
/// on the screen, since a bubble pulled in from far away would point at nothing. What can't be kept
/// whole is hidden rather than cut by an edge, and so is a bubble or label while a popup covers it.
/// Each frame it starts again from its own place, or from wherever something else has moved it since.
class KeepOnScreen final : public Component {
public:
    static void Describe(Type<KeepOnScreen>& type);

    /// Reference pixels from the lower left, around the object and all below it that draws; nothing
    /// when it is inactive or, in the world, not wholly in front of the camera that shows it.
    static std::optional<Rect> ShownRect(const SceneObject& object);
    /// What `rect` must move by to lie within `area`; centred on it when it is larger.
    static Vec2 ShiftInto(const Rect& rect, const Rect& area);

    /// False while it keeps what is below it hidden.
    bool IsShown() const { return !_hidden; }
    /// The part of the screen, in reference pixels, within which it keeps what it shows.
    Rect Area() const;

    void OnEnabled() override;
    void OnDisabled() override;
    void AfterFrame() override;

private:
    /// Where it now shows, when that is whole on the screen.
    std::optional<Rect> Place();
    void SetHidden(bool hidden);

    Margins _margins;  ///< Reference pixels kept clear at each edge of the screen.

    Vec3 _ownPlace;
    Vec3 _placedAt;
    bool _hidden = false;
    bool _popup = false;  ///< On a canvas that covers the screen, rather than in the world.
};

}  // namespace engine
