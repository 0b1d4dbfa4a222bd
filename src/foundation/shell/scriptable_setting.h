#pragma once
#include "engine/content/asset.h"

/// A group of saved records that can be wiped or put back to their first state together.
class ScriptableSetting : public engine::Asset {
public:
    static void Describe(engine::Type<ScriptableSetting>& type);

    virtual void ClearSaves() = 0;
    virtual void SetDefaultSetup() = 0;
};

/// Wipes or resets several such groups at once.
class ScriptableSettingManager : public engine::Asset {
public:
    struct EnableSetting {
        static void Describe(engine::Type<EnableSetting>& type);

        bool enabled = false;
        engine::Ref<ScriptableSetting> setting;
    };

    static void Describe(engine::Type<ScriptableSettingManager>& type);

    std::vector<EnableSetting> Settings;

    void Clear();
    void Default();
};
