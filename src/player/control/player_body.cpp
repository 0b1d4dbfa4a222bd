/*
 * Keeps the player's health and shield and shows them as text, sliders and screen flashes. Damage
 * comes from bullet contacts or direct calls, wears down the shield first and passes the rest to
 * health; reaching 0 health sends the death event. Outfit pieces raise the maxima: Wake counts
 * those already worn, and the subscriptions made in OnEnabled follow later changes. Whenever a
 * maximum is set or an outfit changes, the stats concerned are refilled.
 */
#include "player/control/player_body.h"

#include "engine/content/template.h"
#include "engine/core/log.h"
#include "engine/physics/contact.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "foundation/shell/event_manager.h"
#include "foundation/shell/vibration.h"
#include "player/control/wearable.h"
#include "player/damage/enemy_bullet.h"

namespace {
// From an alpha of 1, a flash lasts about 0.83 seconds.
constexpr float kFlashFadePerSecond = 1.2f;
constexpr engine::Color kShieldFlash(0, 0, 1.2f);
constexpr float kHitEffectSeconds = 0.7f;
}  // namespace

void DamageScreen::Describe(engine::Type<DamageScreen>& type) {
    type.Field<&DamageScreen::DamageImage>("DamageImage")
        .Required()
        .Operation<&DamageScreen::StartRedEffect>("StartRedEffect")
        .Operation<&DamageScreen::StartBlueEffect>("StartBlueEffect");
}

void DamageScreen::StartRedEffect() { Run(Flash(engine::Color::Red())); }
void DamageScreen::StartBlueEffect() { Run(Flash(kShieldFlash)); }

// Draws one step a frame, so the fade follows real time. The image is enabled only while it fades;
// otherwise an invisible picture would go on covering the screen.
engine::Routine DamageScreen::Flash(engine::Color color) {
    DamageImage->SetEnabled(true);
    for (float alpha = 1; alpha > 0; alpha -= kFlashFadePerSecond * engine::Time::Delta()) {
        DamageImage->SetColor(color.WithAlpha(alpha));
        co_await engine::NextFrame();
    }
    DamageImage->SetEnabled(false);
}

int PlayerBody::Value::Bonus() const {
    int sum = 0;
    for (const AdditionalValue& additional : additionalMaxValues) sum += additional.value;
    return sum;
}

void PlayerBody::Value::AddAdditionalValue(AdditionalValue additional) {
    // Makes adding repeatable: a piece counted in Wake and reported as worn again doesn't raise
    // the maximum twice. It also means that a piece gives each stat one bonus at most.
    if (std::ranges::count(additionalMaxValues, additional.id, &AdditionalValue::id) > 0) return;
    additionalMaxValues.push_back(std::move(additional));
}

void PlayerBody::Value::RemoveAdditionalValue(std::string_view id) {
    std::erase_if(additionalMaxValues, [id](const AdditionalValue& additional) { return additional.id == id; });
}

void PlayerBody::Value::UpdateCurrent() {
    // Bonuses may be negative and pull the maximum below 0, but the current value stops there.
    currentValue = std::max(MaximalValue(), 0);
    OnValuesChanged.Raise();
}

void PlayerBody::Value::ChangeValues(int value) {
    maximalValue = value;
    UpdateCurrent();
}

int PlayerBody::Value::ChangeCurrentValue(int delta) {
    // With 3 left and a delta of -5, the sum is -2: the current value becomes 0 and -2 is returned
    // for the caller to pass on. A loss that fits returns 0.
    const int changed = currentValue + delta;
    currentValue = std::max(changed, 0);
    OnValuesChanged.Raise();
    return std::min(changed, 0);
}

void PlayerBody::Describe(engine::Type<PlayerBody>& type) {
    type.Field<&PlayerBody::_damageScreen>("_damageScreen")
        .Field<&PlayerBody::_effect>("_effect")
        .Field<&PlayerBody::_healthText>("_healthText")
        .Field<&PlayerBody::_shieldText>("_shieldText")
        .Field<&PlayerBody::_healthSlider>("_healthSlider")
        .Field<&PlayerBody::_shieldSlider>("_shieldSlider")
        .Field<&PlayerBody::_wearItems>("_wearItems")
        .Operation<&PlayerBody::GetDamage>("GetDamage")
        .Operation<&PlayerBody::UpgradeHealth>("UpgradeHealth")
        .Operation<&PlayerBody::UpgradeShield>("UpgradeShield")
        .Operation<&PlayerBody::Revive>("Revive");
}

void PlayerBody::Wake() {
    for (const auto& item : _wearItems) {
        if (const auto piece = item.As<IWearable>(); piece && piece->IsWorn()) OnWearChanged(*piece, true);
    }
}

void PlayerBody::OnEnabled() {
    EventManager::onPlayerRevive.Add(this, &PlayerBody::Revive);
    for (const auto& item : _wearItems) {
        if (const auto piece = item.As<IWearable>()) {
            // The event tells only whether the piece is worn, not which one it is, so each
            // listener keeps its own copy of the reference.
            piece->OnWornChanged.Add(this, [this, piece](bool worn) { OnWearChanged(*piece, worn); });
        }
    }
}

void PlayerBody::OnDisabled() {
    // Undoes OnEnabled by owner. Without it, enabling the component again would subscribe
    // everything twice.
    EventManager::onPlayerRevive.RemoveAll(*this);
    for (const auto& item : _wearItems) {
        if (const auto piece = item.As<IWearable>()) piece->OnWornChanged.RemoveAll(*this);
    }
}

void PlayerBody::OnContactBegan(const engine::Contact& contact) {
    const engine::SceneObject& other = contact.Object();
    if (!other.Get<EnemyBullet>()) return;
    GetDamage(_defaultDamage);
    if (_effect) _effect->Instantiate(engine::Pose{other.Position()}).DestroyAfter(kHitEffectSeconds);
}

void PlayerBody::GetDamage(int value) {
    // Comes before the check for death, so hits on a dead player still vibrate.
    Vibration::VibrateMedium();
    // Keeps the death event to one for each death. Both maxima start at 0, so damage is also
    // ignored until health has been given a maximum and filled.
    if (_healthValue.currentValue == 0) return;

    // Read before the shield changes, so the hit that breaks it still flashes blue.
    const bool shielded = _shieldValue.currentValue > 0;
    // Damage of 10 against a shield of 3 and health of 50 empties the shield, which returns -7,
    // and leaves 43 health. When the shield takes it all, health gets a delta of 0.
    _healthValue.ChangeCurrentValue(shielded ? _shieldValue.ChangeCurrentValue(-value) : -value);
    if (_damageScreen) shielded ? _damageScreen->StartBlueEffect() : _damageScreen->StartRedEffect();
    ShowHealth();
    ShowShield();
    // Sent last, so listeners find the values and the display already at 0.
    if (_healthValue.currentValue == 0) EventManager::SendPlayerDie();
}

void PlayerBody::UpgradeHealth(float value) {
    // Sets the base alone, and outfit bonuses still come on top. Fractions are cut off: 99.9 gives
    // 99.
    _healthValue.ChangeValues(engine::TruncateToInt(value));
    ShowHealth();
}

void PlayerBody::UpgradeShield(float value) {
    _shieldValue.ChangeValues(engine::TruncateToInt(value));
    ShowShield();
}

void PlayerBody::Revive() {
    _healthValue.UpdateCurrent();
    _shieldValue.UpdateCurrent();
    ShowHealth();
    ShowShield();
}

void PlayerBody::OnWearChanged(const IWearable& piece, bool worn) {
    const std::string id = piece.WearId();
    for (const IWearable::Bonus& bonus : piece.Bonuses()) {
        // Anything that isn't a shield bonus counts towards health.
        Value& stat = bonus.stat == IWearable::Stat::Shield ? _shieldValue : _healthValue;
        if (worn) {
            stat.AddAdditionalValue({id, engine::TruncateToInt(bonus.value)});
        } else {
            stat.RemoveAdditionalValue(id);
        }
    }
    // The maxima have moved, so both stats are refilled and shown. Without this, taking a piece
    // off could leave more health than the new maximum.
    Revive();
    engine::Log("On {} {}", worn ? "Wear" : "Release", id);
}

void PlayerBody::Show(const Value& stat, engine::Ref<engine::Text> text, engine::Ref<engine::Slider> slider) {
    const int maximum = stat.MaximalValue();
    // Widened to 64 bits because a value above some 21 million times 100 would overflow an int.
    // The result is rounded down, so 45 of 60 shows 75% and 1 of 300 shows 0%. A maximum of 0 or
    // less shows 0% instead of dividing by it.
    if (text) text->SetText(fmt::format("{}%", maximum > 0 ? int64_t{stat.currentValue} * 100 / maximum : 0));
    if (slider) {
        slider->SetMaxValue(static_cast<float>(maximum));
        slider->SetValue(static_cast<float>(stat.currentValue));
    }
    OnValuesChanged.Raise();
}
