/*
 * Sizes a rectangle from a three-dimensional spring, of which X and Y are used. FixedUpdate steps
 * the spring, and Update writes its position to the rectangle.
 */
#include "player/hud/ui_spring.h"

#include "engine/ui/rect_transform.h"

namespace Vantor::UserInterface {

void UI_SpringForce::Describe(engine::Type<UI_SpringForce>& type) {
    type.Field<&UI_SpringForce::Force>("Force").Field<&UI_SpringForce::Distribution>("Distribution");
}

void UI_Spring::Data::Describe(engine::Type<Data>& type) {
    type.Field<&Data::Stiffness>("Stiffness").Field<&Data::Damping>("Damping");
}

// The spring is given no target, hence the copying in Update.
UI_Spring::UI_Spring(engine::RectTransform& rect, engine::Vec2 rest, float lerpSpeed)
    : m_RectTransform(rect), m_Spring(Spring::Type::DontUpdate, nullptr, engine::Vec3(rest), lerpSpeed) {}

void UI_Spring::Update() {
    m_Spring.Update();
    m_RectTransform->SetSizeDelta(Position());
}

}  // namespace Vantor::UserInterface
