/*
 * Adds the player control components and their helper types to the engine's type registry in one
 * call. Some of them live in Vantor and others at global scope; the using directive inside the
 * function lets both be written without a prefix.
 */
#include "player/register.h"

#include "player/control/auto_aim_helper.h"
#include "player/control/auto_fire.h"
#include "player/control/camera_fov_handler.h"
#include "player/control/camera_move.h"
#include "player/control/camera_physics_handler.h"
#include "player/control/camera_view_control.h"
#include "player/control/hands_control.h"
#include "player/control/item_controller.h"
#include "player/control/older_guns.h"
#include "player/control/player_audio.h"
#include "player/control/player_body.h"
#include "player/control/player_camera.h"
#include "player/control/player_death.h"
#include "player/control/player_input_pc.h"
#include "player/control/player_movement.h"
#include "player/control/player_vitals.h"
#include "player/control/sniper_aids.h"

void RegisterControlTypes(engine::TypeRegistry& types) {
    using namespace Vantor;
    types.Add<Humanoid, Player, PlayerMovement, PlayerInput_PC, PlayerAudio, PlayerDeath, PlayerVitals>();
    types.Add<PlayerCamera, CameraFOVHandler, CameraPhysicsHandler, CameraPhysicsPreset>();
    types.Add<CameraViewControl, AutoAimHelper, AimAssistZone, AutoFireGun, AimAutoShoot>();
    types.Add<ItemController, EquipmentEnabler, PlayerBody, DamageScreen>();
    types.Add<RifleZoomer, SniperShootTunnel, ShootTimeController, RiffleCameraOffset>();
    // Registered under a name other than its own. The leading :: selects the Gun at global scope,
    // whatever the using directive brings in from Vantor.
    types.AddAs<::Gun>("OlderGun");
    types.Add<Minigun, QueuedFireGun, SniperRifle, GunManager, BulletImpact, TraumaInducer, UpscaleMovement>();
    types.Add<CameraMove, CameraMoveSettings, AimAssist, HandsControl>();
}
