/*
 * Gathers the types of six layers into one registry on the first call and returns that same object
 * ever after; the language runs a local static's initialiser only once, even across threads.
 */
#include "app/game_types.h"

#include "engine/register.h"
#include "foundation/register.h"
#include "level/register.h"
#include "meta/register.h"
#include "player/register.h"
#include "services/register.h"

const engine::TypeRegistry& GameTypes() {
    static const engine::TypeRegistry all = [] {
        engine::TypeRegistry types;
        engine::RegisterEngineLayer(types);
        RegisterFoundationLayer(types);
        RegisterPlayerLayer(types);
        RegisterLevelLayer(types);
        RegisterServicesLayer(types);
        RegisterMetaLayer(types);
        return types;
    }();
    return all;
}
