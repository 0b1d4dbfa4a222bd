/*
 * Lists each light in the RenderWorld while it is enabled.
 */
#include "engine/render/light.h"

#include "engine/render/render_world.h"

namespace engine {

void Light::Describe(Type<Light>& type) {
    type.Field<&Light::_kind>("kind")
        .Field<&Light::_color>("color")
        .Field<&Light::_intensity>("intensity")
        .Field<&Light::_range>("range")
        .Field<&Light::_shadows>("shadows");
}

void Light::OnEnabled() { Use<RenderWorld>().lights.push_back(this); }
// Erasing keeps the others' order, on which the choice of sun depends.
void Light::OnDisabled() { std::erase(Use<RenderWorld>().lights, this); }

}  // namespace engine
