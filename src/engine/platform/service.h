#pragma once
#include "engine/scene/application.h"
#include "engine/scene/system.h"

namespace engine {

/// What the platform provides for an outside service, or else the run's built-in one.
template <class Interface, class BuiltIn>
Interface& ProvidedOr() {
    Interface* provided = Outside<Interface>();
    return provided ? *provided : Use<BuiltIn>();
}

}  // namespace engine
