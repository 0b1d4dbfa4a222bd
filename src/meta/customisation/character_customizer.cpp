/*
 * Dresses character models by switching objects on and off, one slot for each body part that has
 * one. A change shows the chosen object, clears the slot it conflicts with, and then disables the
 * other known pieces of that part, so objects and pieces stay in step. The management class
 * repeats each call on its customizers. Pieces have to be made known through AddItem before a
 * change can disable them.
 */
#include "meta/customisation/character_customizer.h"

#include "engine/render/renderer.h"
#include "foundation/framework/editable_list.h"
#include "meta/customisation/custom_item.h"

using Vantor::Extensions::IndexIsValid;

void CharacterCustomizer::Item::Describe(engine::Type<Item>& type) {
    type.Field<&Item::defaultItem>("defaultItem")
        .Field<&Item::list>("list")
        .Field<&Item::conflictParts>("conflictParts");
}

void CharacterCustomizer::Item::Enable(int index) const {
    // An index outside the list returns before anything is touched, so the default object is not
    // hidden with nothing to replace it.
    if (!IndexIsValid(list, index)) return;
    if (defaultItem) defaultItem->SetActive(false);
    for (int i = 0; i < std::ssize(list); ++i) list[i]->SetActive(i == index);
}

void CharacterCustomizer::Item::SetDefault() const {
    DisableAll();
    if (defaultItem) defaultItem->SetActive(true);
}

void CharacterCustomizer::Item::DisableAll() const {
    for (const auto& object : list) object->SetActive(false);
}

void CharacterCustomizer::Item::ChangeMaterial(int index, engine::Ref<engine::Material> material) const {
    if (IndexIsValid(list, index)) list[index]->Get<engine::Renderer>()->SetSharedMaterial(material);
}

void CharacterCustomizer::Describe(engine::Type<CharacterCustomizer>& type) {
    type.Field<&CharacterCustomizer::_shirts>("_shirts")
        .Field<&CharacterCustomizer::_boots>("_boots")
        .Field<&CharacterCustomizer::_caps>("_caps")
        .Field<&CharacterCustomizer::_headsets>("_headsets")
        .Field<&CharacterCustomizer::_helmets>("_helmets")
        .Field<&CharacterCustomizer::_pants>("_pants")
        .Field<&CharacterCustomizer::_backpack>("_backpack")
        .Field<&CharacterCustomizer::_initialize>("_initialize")
        .Field<&CharacterCustomizer::_itemsData>("_itemsData")
        .Operation<&CharacterCustomizer::Default>("Default")
        .Operation<&CharacterCustomizer::SetDefault>("SetDefault")
        .Operation<&CharacterCustomizer::AssignMaterials>("AssignMaterials");
}

void CharacterCustomizer::Start() {
    if (!_initialize) return;
    // The defaults go on first and the equipped pieces over them. If two equipped pieces conflict,
    // the later one in the list can take off the earlier.
    Default();
    for (const auto& item : _itemsData) {
        item->Initialize();
        if (item->IsEquipped()) Change(item->BodyPart(), item->Index());
    }
}

void CharacterCustomizer::Default() {
    for (const Item* slot : {&_shirts, &_boots, &_caps, &_headsets, &_helmets, &_pants, &_backpack}) slot->SetDefault();
}

void CharacterCustomizer::AddItem(CustomItem& item) {
    // A piece is kept once however often it is announced, so one pass of TakeOff does not reach it
    // twice.
    if (std::ranges::find(_items, engine::Ref(item)) == _items.end()) _items.push_back(item);
}

// If helmets name Cap as their conflict, putting one on hides the cap objects and disables the
// known cap pieces. A part without a slot shows nothing, but its other pieces are still disabled.
void CharacterCustomizer::Change(BodyPart bodyPart, int index) {
    if (const Item* slot = SlotOf(bodyPart)) {
        slot->Enable(index);
        Disable(slot->conflictParts);
    }
    TakeOff(bodyPart, index);
}

void CharacterCustomizer::SetDefault(BodyPart bodyPart) {
    if (const Item* slot = SlotOf(bodyPart)) {
        slot->SetDefault();
        // Going back to the default clears the conflicting part as well, just as wearing a piece
        // does.
        Disable(slot->conflictParts);
    }
    TakeOff(bodyPart);
}

// Does not follow the cleared slot's own conflict, so two parts may name each other without
// calling back and forth endlessly. The default object is not brought back either.
void CharacterCustomizer::Disable(BodyPart bodyPart) {
    if (const Item* slot = SlotOf(bodyPart)) slot->DisableAll();
    TakeOff(bodyPart);
}

// Puts each listed piece's preview material on its object without showing that object, yet the
// conflicting part is cleared as if it were worn.
void CharacterCustomizer::AssignMaterials() {
    for (const auto& item : _itemsData) {
        const Item* slot = SlotOf(item->BodyPart());
        if (!slot) continue;
        slot->ChangeMaterial(item->Index(), item->Preview.material);
        Disable(slot->conflictParts);
    }
}

// A new part with a slot needs a row here and a place in Default's list; without the row, its
// changes would reach no objects.
const CharacterCustomizer::Item* CharacterCustomizer::SlotOf(BodyPart bodyPart) const {
    const std::pair<BodyPart, const Item*> slots[] = {{BodyPart::Shirt, &_shirts},     {BodyPart::Pants, &_pants},
                                                      {BodyPart::Boot, &_boots},       {BodyPart::Cap, &_caps},
                                                      {BodyPart::Headset, &_headsets}, {BodyPart::Helmet, &_helmets},
                                                      {BodyPart::Backpack, &_backpack}};
    for (const auto& [part, slot] : slots) {
        if (part == bodyPart) return slot;
    }
    return nullptr;
}

// With exceptIndex 2, piece 2 stays and the part's others are disabled. An empty exceptIndex
// differs from every number, so then none is spared.
void CharacterCustomizer::TakeOff(BodyPart bodyPart, std::optional<int> exceptIndex) {
    // By index: a piece's listeners may make more pieces known.
    for (size_t i = 0; i < _items.size(); ++i) {
        if (_items[i]->BodyPart() == bodyPart && _items[i]->Index() != exceptIndex) _items[i]->Disable();
    }
}

void CharacterCustomizerManagement::Describe(engine::Type<CharacterCustomizerManagement>& type) {
    type.Field<&CharacterCustomizerManagement::_customizers>("_customizers");
}

void CharacterCustomizerManagement::WakeAsInstance() {
    // Inactive models are included, so a hidden one is dressed by the time it is shown. The search
    // runs once, on waking, and does not pick up models added later.
    if (_customizers.empty()) _customizers = engine::FindAllInScene<CharacterCustomizer>(engine::Inactive::Include);
}

void CharacterCustomizerManagement::AddItem(CustomItem& item) {
    for (const auto& customizer : _customizers) {
        // An entry may be empty, for instance once its model has been destroyed, and is then
        // passed over.
        if (customizer) customizer->AddItem(item);
    }
}

// One index goes to all models, so their lists must share the same order. A model whose list is
// too short keeps its objects for that part.
void CharacterCustomizerManagement::Equip(CharacterCustomizer::BodyPart bodyPart, int index) {
    for (const auto& customizer : _customizers) {
        if (customizer) customizer->Change(bodyPart, index);
    }
}

void CharacterCustomizerManagement::SetDefault(CharacterCustomizer::BodyPart bodyPart) {
    for (const auto& customizer : _customizers) {
        if (customizer) customizer->SetDefault(bodyPart);
    }
}
