#pragma once
#include "meta/cases/case_manager.h"

/// The win screen's gift: a key, a case, a case, and round again.
class KeyCaseObtaining : public engine::Component {
public:
    struct SaveData {
        static void Describe(engine::Type<SaveData>& type);

        int overallAttempts = -1;  ///< Cases given since the last key; -1 before the first.
        int caseAttempts = 0;      ///< The place in the cycle of rarities.
    };

    static constexpr std::string_view kSaveKey = "key_case_obtain";

    static void Describe(engine::Type<KeyCaseObtaining>& type);

    void Start() override;

    /// Gives the next gift, on the next frame.
    void Check() { RunTask(GiveNextFrame()); }
    /// The same, at once.
    void Give();
    bool HasGiven() const { return _given; }
    /// An older rule: always a case, its rarity by the level's number.
    void CheckOld();
    /// For the rest of the scene, a won case no longer opens the case screen.
    void CancelOpenCase() { _openCaseCancelled = true; }

    void ObtainKey();
    void ObtainCase();
    void Save() const;
    void Load();

    engine::Event<> onObtain;

private:
    engine::Routine GiveNextFrame();
    void GiveCase(CaseManager::Rarity rarity);
    void OfferToOpen(CaseManager::Rarity rarity, bool cancellable);

    engine::Ref<engine::Sprite> _commonCaseIcon, _rareCaseIcon, _legendaryCaseIcon, _keyIcon;
    engine::Ref<engine::Image> _obtainImage;
    engine::Ref<engine::Text> _title, _obtainTitle;
    float _openCaseDelay = 0.9f;  ///< Real seconds.
    int _level = 0;
    int _attempts = -1;
    int _caseAttempts = 0;
    bool _given = false;
    bool _openCaseCancelled = false;
};
