#include "player/register.h"

#include "player/hud/message_displayer.h"
#include "player/hud/ui_manager.h"

void RegisterHudTypes(engine::TypeRegistry& types) {
    using namespace Vantor::UserInterface;
    types.Add<UIManager, Vantor::UI_MessageDisplayer>();
}
