/*
 * Holds whether an outfit piece is locked, owned or worn, and keeps that state in the save system
 * under a key made from its body part and index. Use, Release and Disable guard on the current
 * state, then save, then raise events, so listeners find the new state in memory and in the save.
 * Loading, unlocking and clearing change or read the state without raising events. WearItem turns
 * the equip events into the wearable interface's own event, and CustomItemsSettings resets or
 * unlocks whole lists of pieces.
 */
#include "meta/customisation/custom_item.h"

#include <fmt/core.h>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "foundation/shell/save_system.h"

void CustomItem::PreviewObject::Describe(engine::Type<PreviewObject>& type) {
    type.Field<&PreviewObject::mesh>("mesh")
        .Field<&PreviewObject::material>("material")
        .Field<&PreviewObject::positionOffset>("positionOffset")
        .Field<&PreviewObject::rotation>("rotation")
        .Field<&PreviewObject::scale>("scale");
}

// The state is left out of the fields, as it comes from the player's save through Load and not
// from the asset.
void CustomItem::Describe(engine::Type<CustomItem>& type) {
    type.Field<&CustomItem::ID>("ID")
        .Field<&CustomItem::Title>("Title")
        .Field<&CustomItem::Preview>("Preview")
        .Field<&CustomItem::description>("description")
        .Field<&CustomItem::_bodyPart>("_bodyPart")
        .Field<&CustomItem::_index>("_index")
        .Operation<&CustomItem::Unlock>("Unlock")
        .Operation<&CustomItem::Use>("Use")
        .Operation<&CustomItem::Release>("Release")
        .Operation<&CustomItem::Disable>("Disable");
}

void CustomItem::Initialize() {
    // With no management instance the models are skipped, but the state still loads, so a cell can
    // show the piece.
    if (const auto models = CharacterCustomizerManagement::Instance()) models->AddItem(*this);
    Load();
}

void CustomItem::Use() {
    // A locked piece can't be put on, and a second call on a worn one does nothing.
    if (_state != State::NotEquipped) return;
    // Set before the models are called, so that anything asking during Equip already sees the
    // piece as worn.
    _state = State::Equipped;
    if (const auto models = CharacterCustomizerManagement::Instance()) models->Equip(_bodyPart, _index);
    Save();
    OnEquipped.Raise(*this);
    OnStateChanged.Raise(State::Equipped);
}

void CustomItem::Release() {
    if (_state == State::Locked) return;
    if (const auto models = CharacterCustomizerManagement::Instance()) models->SetDefault(_bodyPart);
    Disable();
}

void CustomItem::Disable() {
    // Lets repeated calls through harmlessly: only the first one, on a worn piece, saves and
    // raises events.
    if (_state != State::Equipped) return;
    Save(State::NotEquipped);
    OnUnequipped.Raise(*this);
    OnStateChanged.Raise(State::NotEquipped);
}

// A piece that has no save starts as Locked.
void CustomItem::Load() { _state = Saves::SaveSystem::Load(SaveKey(), State::Locked); }

void CustomItem::Save() const { Saves::SaveSystem::Save(_state, SaveKey()); }

void CustomItem::Save(State state) {
    _state = state;
    Save();
}

void CustomItem::Clear() const { Saves::SaveSystem::Clear(SaveKey()); }

std::string CustomItem::SaveKey() const {
    // Neither ID nor Title is part of the key. Two pieces with the same body part and index would
    // share one save, and renaming the enumerator or moving the index loses the saved state.
    return fmt::format("customize_item_{0}_{1}", engine::EnumName(_bodyPart), _index);
}

void WearItem::Characteristic::Describe(engine::Type<Characteristic>& type) {
    type.Field<&Characteristic::characteristicType>("characteristicType").Field<&Characteristic::value>("value");
}

void WearItem::Describe(engine::Type<WearItem>& type) {
    type.Base<CustomItem>().Field<&WearItem::WearCharacteristics>("WearCharacteristics");
}

WearItem::WearItem() {
    // OnEquipped and OnUnequipped are raised before OnStateChanged, so wearers hear of the change
    // before the cells do.
    OnEquipped.Add(this, [this] { OnWornChanged.Raise(true); });
    OnUnequipped.Add(this, [this] { OnWornChanged.Raise(false); });
}

std::vector<IWearable::Bonus> WearItem::Bonuses() const {
    std::vector<Bonus> bonuses;
    // Entries for the same stat stay separate here; adding them up is left to the caller.
    for (const auto& [stat, value] : WearCharacteristics) bonuses.push_back({stat, value});
    return bonuses;
}

void ExtendedCustomItem::Describe(engine::Type<ExtendedCustomItem>& type) {
    type.Base<CustomItem>()
        .Field<&ExtendedCustomItem::UseSprite>("UseSprite")
        .Field<&ExtendedCustomItem::Sprites>("Sprites")
        .Field<&ExtendedCustomItem::SpriteSelection>("SpriteSelection")
        .Field<&ExtendedCustomItem::SpriteSelectionIndex>("SpriteSelectionIndex")
        .Field<&ExtendedCustomItem::SpriteSize>("SpriteSize");
}

void CustomItemsSettings::Describe(engine::Type<CustomItemsSettings>& type) {
    type.Base<ScriptableSetting>()
        .Field<&CustomItemsSettings::_items>("_items")
        .Field<&CustomItemsSettings::_testAvailableItems>("_testAvailableItems");
}

void CustomItemsSettings::ClearSaves() {
    for (const auto& item : _items) {
        item->Clear();
        // Clear only removes the save. Without this the piece would still count as owned or worn
        // in memory.
        item->Default();
    }
}

void CustomItemsSettings::SetDefaultSetup() {
    // Unlock also saves, and takes a piece that was worn back to NotEquipped.
    for (const auto& item : _testAvailableItems) item->Unlock();
}
