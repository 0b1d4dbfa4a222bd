/*
 * Declares the layer's single entry point and the per-folder functions it calls, so a new folder
 * needs both a declaration here and a call in RegisterPlayerLayer.
 */
#pragma once
#include "engine/content/type_registry.h"

/// Registers the types of every folder of this layer.
void RegisterPlayerLayer(engine::TypeRegistry& types);

void RegisterControlTypes(engine::TypeRegistry& types);
void RegisterEquipmentTypes(engine::TypeRegistry& types);
void RegisterWeaponTypes(engine::TypeRegistry& types);
void RegisterDamageTypes(engine::TypeRegistry& types);
void RegisterSurfaceTypes(engine::TypeRegistry& types);
void RegisterItemTypes(engine::TypeRegistry& types);
void RegisterHudTypes(engine::TypeRegistry& types);
