#pragma once
#include "engine/content/type_registry.h"

/// Registers the types of every folder of this layer.
void RegisterLevelLayer(engine::TypeRegistry& types);

void RegisterDirectorTypes(engine::TypeRegistry& types);
void RegisterRouteTypes(engine::TypeRegistry& types);
void RegisterAiTypes(engine::TypeRegistry& types);
void RegisterEnemyTypes(engine::TypeRegistry& types);
void RegisterHostageTypes(engine::TypeRegistry& types);
void RegisterFeedbackTypes(engine::TypeRegistry& types);
