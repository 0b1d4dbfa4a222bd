/*
 * Adds the HUD's component classes to the type registry. Parts that are mere fields of a
 * component, such as UI_Slot::Transition, have a Describe of their own but aren't in these lists.
 */
#include "player/register.h"

#include "player/hud/ammo_view.h"
#include "player/hud/container_interface.h"
#include "player/hud/crosshair_manager.h"
#include "player/hud/damage_gui.h"
#include "player/hud/death_fades.h"
#include "player/hud/heals_info.h"
#include "player/hud/hotbar.h"
#include "player/hud/interaction_prompt.h"
#include "player/hud/item_wheel.h"
#include "player/hud/message_displayer.h"
#include "player/hud/pause_menu.h"
#include "player/hud/vitals_bars.h"
#include "player/hud/weapon_info.h"

void RegisterHudTypes(engine::TypeRegistry& types) {
    using namespace Vantor::UserInterface;
    types.Add<UIManager, Panel, UI_WeaponInfo, ActiveAmmoView, ActiveImageView>();
    types.Add<UI_Crosshair, UI_CrosshairInfo, UI_CrosshairManager>();
    types.Add<UI_Slot, UI_SlotGroup, UI_ItemSlotInterface, UI_ItemContainerInterface, UI_Hotbar, UI_ItemWheel,
              UI_WheelSlot>();
    // The using directive covers Vantor::UserInterface alone, so the message displayer, one
    // namespace further out, needs its qualified name.
    types.Add<UI_PlayerVitals, UI_PlayerDeath, UI_ScreenFader, UI_DamageGUI, UI_HealsInfo, UI_PlayerInteraction,
              Vantor::UI_MessageDisplayer>();
    types.AddAs<PauseMenu>("FrameworkPauseMenu");  // The levels have a pause menu of their own.
}
