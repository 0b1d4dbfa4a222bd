#pragma once
#include "engine/content/type_registry.h"

/// Registers the types of every folder of this layer.
void RegisterFoundationLayer(engine::TypeRegistry& types);

void RegisterFrameworkTypes(engine::TypeRegistry& types);
void RegisterShellTypes(engine::TypeRegistry& types);
