/*
 * Adds the device components to the type registry: sound and start-up first, then the test aids.
 */
#include "services/register.h"

#include "services/device/sound_management.h"
#include "services/device/startup_aids.h"
#include "services/device/test_aids.h"

void RegisterDeviceTypes(engine::TypeRegistry& types) {
    types.Add<SoundManagement, MusicSwitcher, FPSLimiter, SocialSdkInit>();
    types.Add<LagSimulation, ClickItem, CrossTest, ToDisable, DisablerTest>();
}
