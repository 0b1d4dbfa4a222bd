#pragma once
#include "engine/scene/scene_object.h"

namespace engine {
class Image;
class Text;
enum class Alignment;
}  // namespace engine

/// Interface elements made by code, centred `offset` from their parent's pivot.
namespace Vantor::UserInterface::GUIUtils {

/// As large as its parent.
engine::Ref<engine::Text> CreateTextUnder(std::string name, engine::SceneObject& parent, engine::Alignment anchor,
                                          engine::Vec2 offset);
engine::Ref<engine::Image> CreateImageUnder(std::string name, engine::SceneObject& parent, engine::Vec2 offset,
                                            engine::Vec2 size);

}  // namespace Vantor::UserInterface::GUIUtils
