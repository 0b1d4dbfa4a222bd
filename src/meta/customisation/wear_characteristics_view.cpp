/*
 * Turns bonuses into coloured text lines. One view adds up the characteristics of the pieces it is
 * given and fills or hides a line for each kind; the other follows the player's body and rewrites
 * the health and shield lines whenever its values change. Both format a bonus through
 * GetValueText.
 */
#include "meta/customisation/wear_characteristics_view.h"

#include <fmt/core.h>

#include "engine/ui/text.h"
#include "player/control/player_body.h"

namespace {

// A current value of 120 with a bonus of 20 gives "Health: 120(+20)", with the +20 in green. A
// bonus of 0 leaves the brackets out.
std::string StatLine(std::string_view name, const PlayerBody::Value& stat) {
    const int bonus = stat.Bonus();
    return fmt::format("{0}: {1}{2}", name, stat.currentValue,
                       bonus == 0 ? "" : "(" + WearCharacteristicsView::GetValueText(bonus) + ")");
}

}  // namespace

void WearCharacteristicsView::CharacteristicView::Describe(engine::Type<CharacteristicView>& type) {
    type.Field<&CharacteristicView::characteristicType>("characteristicType")
        .Field<&CharacteristicView::viewObject>("viewObject")
        .Field<&CharacteristicView::title>("title");
}

void WearCharacteristicsView::Describe(engine::Type<WearCharacteristicsView>& type) {
    type.Field<&WearCharacteristicsView::_views>("_views");
}

std::string WearCharacteristicsView::GetValueText(int value) {
    // A negative number brings its own minus sign, so only the plus has to be added.
    return fmt::format("<color={0}>{1}{2}</color>", value > 0 ? "#4D994C" : "#C62618", value > 0 ? "+" : "", value);
}

void WearCharacteristicsView::UpdateView(const std::vector<engine::Ref<WearItem>>& items, bool stateOnly) {
    std::map<WearItem::CharacteristicType, float> sums;
    for (const auto& item : items) {
        if (stateOnly && !item->IsEquipped()) continue;
        // The map starts a new kind at 0, so several entries of one kind, in one piece or across
        // pieces, add up.
        for (const auto& bonus : item->WearCharacteristics) sums[bonus.characteristicType] += bonus.value;
    }
    for (const CharacteristicView& view : _views) {
        const auto sum = sums.find(view.characteristicType);
        // A kind that is present but adds up to 0 still gets its line; only a kind that no counted
        // piece has is hidden.
        sum == sums.end() ? DisableView(view) : EnableView(view, {sum->first, sum->second});
    }
}

void WearCharacteristicsView::EnableView(const CharacteristicView& view, const WearItem::Characteristic& sum) {
    view.title->SetText(fmt::format("{0}: {1}", engine::EnumName(sum.characteristicType),
                                    GetValueText(engine::TruncateToInt(sum.value))));
    view.viewObject->SetActive(true);
}

void PlayerCharacteristicsView::Describe(engine::Type<PlayerCharacteristicsView>& type) {
    type.Field<&PlayerCharacteristicsView::_playerBody>("_playerBody")
        .Field<&PlayerCharacteristicsView::_healthView>("_healthView")
        .Field<&PlayerCharacteristicsView::_shieldView>("_shieldView");
}

void PlayerCharacteristicsView::OnEnabled() {
    // Inactive objects are searched too, and the result is kept for the next time the view is
    // enabled.
    if (!_playerBody) _playerBody = engine::FindInScene<PlayerBody>(engine::Inactive::Include);
    if (!_playerBody) return;
    _playerBody->OnValuesChanged.Add(this, &PlayerCharacteristicsView::Show);
    // Fills the lines at once, as the event only comes with the next change.
    Show();
}

void PlayerCharacteristicsView::OnDisabled() {
    // The body may never have been found, or may be gone by now.
    if (_playerBody) _playerBody->OnValuesChanged.Remove(this, &PlayerCharacteristicsView::Show);
}

void PlayerCharacteristicsView::Show() {
    _healthView.title->SetText(StatLine("Health", _playerBody->Health()));
    _shieldView.title->SetText(StatLine("Shield", _playerBody->Shield()));
}
