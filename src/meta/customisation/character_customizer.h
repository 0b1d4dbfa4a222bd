#pragma once
#include "foundation/framework/singleton.h"

class CustomItem;

namespace engine {
class Material;
}

/// Dresses one character model.
class CharacterCustomizer : public engine::Component {
public:
    /// The names are part of save keys. `None`, `Outfit` and `Goggle` have no slot.
    enum class BodyPart { None, Shirt, Pants, Boot, Cap, Headset, Helmet, Outfit, Backpack, Goggle };

    /// The objects of one body part.
    struct Item {
        static void Describe(engine::Type<Item>& type);

        /// Does nothing for an index outside the list.
        void Enable(int index) const;
        void SetDefault() const;
        /// Leaves the default object as it is.
        void DisableAll() const;
        void ChangeMaterial(int index, engine::Ref<engine::Material> material) const;

        engine::Ref<engine::SceneObject> defaultItem;
        std::vector<engine::Ref<engine::SceneObject>> list;  ///< By piece index.
        BodyPart conflictParts = BodyPart::None;             ///< What wearing something here takes off.
    };

    static void Describe(engine::Type<CharacterCustomizer>& type);

    void Start() override;

    void Default();
    void AddItem(CustomItem& item);
    void Change(BodyPart bodyPart, int index);
    void SetDefault(BodyPart bodyPart);
    void Disable(BodyPart bodyPart);
    void AssignMaterials();

private:
    /// Null for a part without one.
    const Item* SlotOf(BodyPart bodyPart) const;
    void TakeOff(BodyPart bodyPart, std::optional<int> exceptIndex = {});

    Item _shirts, _boots, _caps, _headsets, _helmets, _pants, _backpack;
    bool _initialize = false;
    std::vector<engine::Ref<CustomItem>> _itemsData;
    std::vector<engine::Ref<CustomItem>> _items;  ///< Those it has been told of.
};

/// Passes outfit changes on to every character model.
class CharacterCustomizerManagement : public SceneSingleton<CharacterCustomizerManagement> {
public:
    static void Describe(engine::Type<CharacterCustomizerManagement>& type);

    void AddItem(CustomItem& item);
    void Equip(CharacterCustomizer::BodyPart bodyPart, int index);
    void SetDefault(CharacterCustomizer::BodyPart bodyPart);

private:
    void WakeAsInstance() override;

    std::vector<engine::Ref<CharacterCustomizer>> _customizers;  ///< When left empty: all in the scene.
};
