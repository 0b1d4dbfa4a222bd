/*
 * Applies one operation, clearing saves or restoring defaults, to a list of settings in list
 * order. Each entry carries its own switch, which both operations obey.
 */
#include "foundation/shell/scriptable_setting.h"

void ScriptableSetting::Describe(engine::Type<ScriptableSetting>& type) {
    type.Operation<&ScriptableSetting::ClearSaves>("ClearSaves")
        .Operation<&ScriptableSetting::SetDefaultSetup>("SetDefaultSetup");
}

void ScriptableSettingManager::EnableSetting::Describe(engine::Type<EnableSetting>& type) {
    type.Field<&EnableSetting::enabled>("enabled").Field<&EnableSetting::setting>("setting");
}

void ScriptableSettingManager::Describe(engine::Type<ScriptableSettingManager>& type) {
    type.Field<&ScriptableSettingManager::Settings>("Settings")
        .Operation<&ScriptableSettingManager::Clear>("Clear")
        .Operation<&ScriptableSettingManager::Default>("Default");
}

void ScriptableSettingManager::Clear() {
    for (const EnableSetting& entry : Settings) {
        // The switch is tested first, so the reference of a disabled entry is never followed.
        if (entry.enabled) entry.setting->ClearSaves();
    }
}

// Calls only `SetDefaultSetup`; wiping what was saved is left to `Clear`.
void ScriptableSettingManager::Default() {
    for (const EnableSetting& entry : Settings) {
        if (entry.enabled) entry.setting->SetDefaultSetup();
    }
}
