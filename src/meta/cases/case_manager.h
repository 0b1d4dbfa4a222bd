#pragma once
#include "engine/tween/tween.h"
#include "foundation/framework/singleton.h"
#include "foundation/shell/scriptable_setting.h"
#include "meta/ui-kit/bounce_button.h"

class CaseReel;

namespace engine {
class Material;
class Renderer;
class Text;
}  // namespace engine

/// Keeps the player's cases, drives the screen that lists them, and rolls what an opened one gives.
class CaseManager : public SceneSingleton<CaseManager> {
public:
    struct CaseType {
        enum class Rarity { Common, Rare, Legendary };

        static void Describe(engine::Type<CaseType>& type);

        Rarity rarity;
        int necessaryKeyCount;
    };
    using Rarity = CaseType::Rarity;

    static constexpr CaseType CommonCase = {Rarity::Common, 1};
    static constexpr CaseType RareCase = {Rarity::Rare, 2};
    static constexpr CaseType LegendaryCase = {Rarity::Legendary, 3};
    /// By rarity.
    static constexpr std::array kCaseTypes = {CommonCase, RareCase, LegendaryCase};

    /// One view of the list.
    struct Case {
        static void Describe(engine::Type<Case>& type);

        CaseType caseType = CommonCase;
        int caseCount = 0;
        engine::Ref<engine::Text> rarityText, amountText;
        engine::Ref<engine::Renderer> renderer;
        engine::Ref<engine::Material> mainMaterial, notAvailableMaterial;
    };

    struct SaveCaseData {
        static void Describe(engine::Type<SaveCaseData>& type);
        /// A saved rarity that is none of ours goes to the nearest one, rather than the whole save being lost.
        void Read(const engine::Reader& reader);

        Rarity rarity = Rarity::Common;
        int caseCount = 0;
    };

    struct SaveData {
        static void Describe(engine::Type<SaveData>& type);

        /// With one entry for each rarity, in their order, and every number in range.
        SaveData Repaired() const;

        std::vector<SaveCaseData> cases = {};
        int openCount = 0;
        int openUntilItemCount = 0;  ///< Openings since the last item.
    };

    /// The roll that the reel plays out.
    struct OpenCaseData {
        enum class Predict { Random, Money, Item };

        float itemMoneyRatio = 0;  ///< The share of the strip's cells that show items.
        Predict prediction = Predict::Random;
        int moneyCount = 0;
        Rarity rarity = Rarity::Common;
    };

    static constexpr std::string_view SAVE_KEY = "cases";

    static void Describe(engine::Type<CaseManager>& type);
    /// In lower case, as analytics names it.
    static std::string ReportedName(Rarity rarity);

    void Start() override;
    void OnEnabled() override;
    void OnDisabled() override;

    int OverallCaseCount() const { return _overallCaseCount; }
    engine::Color GetColorByRarity(Rarity rarity) const;

    void AddCase(Rarity rarity) { ChangeCount(rarity, 1); }
    void WasteCase(Rarity rarity) { ChangeCount(rarity, -1); }

    /// Opens the selected case, if there is one and the keys suffice.
    void Open();
    /// Shows the screen on a case that has just been won.
    void OpenConcrete(Rarity rarity);
    void GetKeyAds();
    void ScrollNext();
    void ScrollPrev();

    void UpdateData();
    void UpdateView();
    void Save() const;
    void Load();

    engine::Event<> onOpenConcrete;
    engine::Event<int> OnCaseCountChanged;  ///< With the total.

private:
    using BounceButton = Usable::BounceButton::Scripts::BounceButton;

    void WakeAsInstance() override { Load(); }
    void ChangeCount(Rarity rarity, int change);
    void ScrollTo(int index, float seconds);
    OpenCaseData Roll(Rarity rarity) const;
    void GiveAdvertKeys();

    engine::Ref<CaseReel> _caseReel;
    std::vector<Case> _cases;
    engine::Color _commonColor, _rareColor, _legendaryColor;
    engine::Ref<engine::RectTransform> _scrollRect;
    int _scrollOffset = 0;  ///< Pixels from one view to the next.
    float _scrollDuration = 0;
    engine::Ease _scrollEase = engine::kDefaultEase;
    engine::Ref<engine::Text> _keyCountText;
    engine::Ref<BounceButton> _openButton, _addKeysButton;
    std::vector<engine::Ref<engine::SceneObject>> _hideObjects, _showObjects;
    engine::Ref<engine::SceneObject> _previousArrow, _nextArrow;  ///< Shown only where they lead somewhere.
    int _adsGainKEyCount = 5;

    engine::Tween _scrollTween;
    int _scrollIndex = 0;
    SaveData _saveData;
    int _overallCaseCount = 0;
    bool _openedConcrete = false;
};

/// Wipes the records of cases and keys, or fills them for testing.
class CaseDataManagement : public ScriptableSetting {
public:
    static void Describe(engine::Type<CaseDataManagement>& type);

    void ClearSaves() override;
    void SetDefaultSetup() override;

private:
    int _testKeyCount = 3;
    std::vector<CaseManager::SaveCaseData> _testCases;
};
