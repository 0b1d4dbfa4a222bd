/*
 * Builds text and image elements under a parent object. Both go through CreateRectUnder, which
 * makes the object, copies the parent's layer and sets size and position before the visible
 * component is added.
 */
#include "foundation/framework/gui_utils.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"

using engine::SceneObject;

namespace Vantor::UserInterface::GUIUtils {
namespace {

SceneObject& CreateRectUnder(std::string name, SceneObject& parent, engine::Vec2 offset, engine::Vec2 size) {
    SceneObject& object = SceneObject::Create(std::move(name), parent);
    object.SetLayer(parent.Layer());
    object.Add<engine::RectTransform>().SetSize(size);
    object.SetLocalPosition(engine::Vec3(offset));
    return object;
}

}  // namespace

engine::Ref<engine::Text> CreateTextUnder(std::string name, SceneObject& parent, engine::Alignment anchor,
                                          engine::Vec2 offset) {
    // Takes the parent's size once, at creation; the anchor then aligns the text inside that
    // rectangle.
    auto& text = CreateRectUnder(std::move(name), parent, offset, LocalRectOf(parent).Size()).Add<engine::Text>();
    text.SetAlignment(anchor);
    return text;
}

engine::Ref<engine::Image> CreateImageUnder(std::string name, SceneObject& parent, engine::Vec2 offset,
                                            engine::Vec2 size) {
    return CreateRectUnder(std::move(name), parent, offset, size).Add<engine::Image>();
}

}  // namespace Vantor::UserInterface::GUIUtils
