#pragma once
#include "meta/customisation/custom_item.h"

class PlayerBody;

namespace engine {
class Text;
}

/// Shows what some pieces add up to, a line for each kind of bonus.
class WearCharacteristicsView : public engine::Component {
public:
    struct CharacteristicView {
        static void Describe(engine::Type<CharacteristicView>& type);

        WearItem::CharacteristicType characteristicType = WearItem::CharacteristicType::Health;
        engine::Ref<engine::SceneObject> viewObject;
        engine::Ref<engine::Text> title;
    };

    static void Describe(engine::Type<WearCharacteristicsView>& type);
    /// Green with a plus sign above 0, otherwise red.
    static std::string GetValueText(int value);

    /// With `stateOnly`, only worn pieces count.
    void UpdateView(const std::vector<engine::Ref<WearItem>>& items, bool stateOnly);
    void EnableView(const CharacteristicView& view, const WearItem::Characteristic& sum);
    void DisableView(const CharacteristicView& view) { view.viewObject->SetActive(false); }

private:
    std::vector<CharacteristicView> _views;
};

/// Shows the player's health and shield, with what the outfit adds to each.
class PlayerCharacteristicsView : public engine::Component {
public:
    static void Describe(engine::Type<PlayerCharacteristicsView>& type);

    void OnEnabled() override;
    void OnDisabled() override;

private:
    void Show();

    engine::Ref<PlayerBody> _playerBody;  ///< When left empty: the scene's, if it has one.
    WearCharacteristicsView::CharacteristicView _healthView, _shieldView;
};
