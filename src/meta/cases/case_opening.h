#pragma once
#include "foundation/framework/singleton.h"

/// The most cases, keys or openings that a record counts.
constexpr int kLargestCaseCount = 100'000'000;

/// The wallet of keys, which also remembers the key boxes that have been taken.
class CaseOpening : public SceneSingleton<CaseOpening> {
public:
    struct SaveData {
        static void Describe(engine::Type<SaveData>& type);

        std::vector<std::string> openedBoxNames = {};
        int keyCount = 0;
    };

    static constexpr std::string_view SAVE_KEY = "keys";

    static void Describe(engine::Type<CaseOpening>& type);

    void Start() override { OnKeyCountChanged.Raise(KeyCount()); }
    void OnEnabled() override;
    void OnDisabled() override;

    int KeyCount() const { return _saveData.keyCount; }
    void AddFreeKey(int count) { SetKeyCount(int64_t{KeyCount()} + count); }
    void RemoveKeys(int count) { SetKeyCount(int64_t{KeyCount()} - count); }

    bool HasOpened(const std::string& boxName) const;
    /// Records the box as taken. Despite the name, no key is added.
    void AddKey(const std::string& boxName, int amount);
    /// The same, if and when this scene's level is won.
    void AddKeyAfterWin(const std::string& boxName);

    /// Cases are switched off in this scene.
    bool IsDisabled() const { return _isDisabled; }
    void MakeDisabledAll() { _isDisabled = true; }
    void ResetKeys() {}
    void Clear();

    engine::Event<int> OnKeyCountChanged;

private:
    void WakeAsInstance() override;
    void SetKeyCount(int64_t count);
    void RunAfterWinActions();

    SaveData _saveData;
    bool _isDisabled = false;
    int _demoInitialKeyCount = 0;
    std::vector<std::function<void()>> _afterWinActions;
};
