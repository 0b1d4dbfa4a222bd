/*
 * Keeps track of which environment holds by the order in which they were enabled. The newest is at
 * the back of the RenderWorld's list, and disabling it lets the one before it hold again.
 */
#include "engine/render/environment.h"

#include "engine/render/render_world.h"
#include "engine/scene/scenes.h"

namespace engine {

void Environment::Describe(Type<Environment>& type) {
    type.Field<&Environment::sky>("sky")
        .Field<&Environment::backdrop>("backdrop")
        .Field<&Environment::ambientMode>("ambientMode")
        .Field<&Environment::ambientIntensity>("ambientIntensity")
        .Field<&Environment::ambientSky>("ambientSky")
        .Field<&Environment::ambientEquator>("ambientEquator")
        .Field<&Environment::ambientGround>("ambientGround")
        .Field<&Environment::shadowDistance>("shadowDistance")
        .Range(1, 500)
        .Field<&Environment::fog>("fog")
        .Field<&Environment::fogColor>("fogColor")
        .Field<&Environment::fogStart>("fogStart")
        .Field<&Environment::fogEnd>("fogEnd");
}

Environment& Environment::Current() {
    const std::vector<Environment*>& enabled = Use<RenderWorld>().environments;
    if (!enabled.empty()) return *enabled.back();
    // Covers callers that ask before the scene's own environment has been enabled; without this
    // step they would add a second one. Only when the search fails too is an object created, so
    // this call can change the scene.
    if (const auto aboutToBeEnabled = FindInScene<Environment>()) return *aboutToBeEnabled;
    return SceneObject::Create("Environment").Add<Environment>();
}

void Environment::OnEnabled() { Use<RenderWorld>().environments.push_back(this); }
void Environment::OnDisabled() { std::erase(Use<RenderWorld>().environments, this); }

}  // namespace engine
