/*
 * Gathers the folders' registrations, so that one call covers the whole layer.
 */
#include "meta/register.h"

void RegisterMetaLayer(engine::TypeRegistry& types) {
    RegisterEconomyTypes(types);
    RegisterShopTypes(types);
    RegisterArmouryTypes(types);
    RegisterCaseTypes(types);
    RegisterCustomisationTypes(types);
    RegisterUiKitTypes(types);
}
