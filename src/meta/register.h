#pragma once
#include "engine/content/type_registry.h"

/// Registers the types of every folder of this layer.
void RegisterMetaLayer(engine::TypeRegistry& types);

void RegisterEconomyTypes(engine::TypeRegistry& types);
void RegisterShopTypes(engine::TypeRegistry& types);
void RegisterArmouryTypes(engine::TypeRegistry& types);
void RegisterCaseTypes(engine::TypeRegistry& types);
void RegisterCustomisationTypes(engine::TypeRegistry& types);
void RegisterUiKitTypes(engine::TypeRegistry& types);
