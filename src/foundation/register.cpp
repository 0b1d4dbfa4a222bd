/*
 * Registers the layer's types by handing one registry to each folder's function.
 */
#include "foundation/register.h"

void RegisterFoundationLayer(engine::TypeRegistry& types) {
    RegisterFrameworkTypes(types);
    RegisterShellTypes(types);
}
