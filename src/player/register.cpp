/*
 * Passes one registry through the register functions of the layer's folders, one after another.
 */
#include "player/register.h"

void RegisterPlayerLayer(engine::TypeRegistry& types) {
    RegisterControlTypes(types);
    RegisterEquipmentTypes(types);
    RegisterWeaponTypes(types);
    RegisterDamageTypes(types);
    RegisterSurfaceTypes(types);
    RegisterItemTypes(types);
    RegisterHudTypes(types);
}
