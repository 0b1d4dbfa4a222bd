#pragma once
#include "engine/content/type_registry.h"

/// Registers the types of every folder of this layer.
void RegisterServicesLayer(engine::TypeRegistry& types);

void RegisterAdvertTypes(engine::TypeRegistry& types);
void RegisterAnalyticsTypes(engine::TypeRegistry& types);
void RegisterRemoteTypes(engine::TypeRegistry& types);
void RegisterDeviceTypes(engine::TypeRegistry& types);
