#pragma once
#include "engine/content/type_registry.h"

/// Every type that the game's content may name.
const engine::TypeRegistry& GameTypes();
