#pragma once
#include <string_view>

#include "engine/content/reader.h"

namespace engine {

class Component;

/// What content's paths and type names lead to. A miss is reported at the reader's place.
SceneObject& ResolveObject(const Reader& reader, std::string_view path);

/// By "Type" or "Type#2": on the object itself, or else the only one below it.
Component& ResolveComponent(const Reader& reader, SceneObject& object, std::string_view typeName);

}  // namespace engine
