#pragma once
#include "engine/content/asset.h"
#include "foundation/shell/scriptable_setting.h"
#include "meta/customisation/character_customizer.h"
#include "player/control/wearable.h"

namespace engine {
class Material;
class Mesh;
class Sprite;
}  // namespace engine

/// An outfit piece, and whether the player owns and wears it. Every change is saved at once.
class CustomItem : public engine::Asset {
public:
    enum class State { Locked, NotEquipped, Equipped };

    /// How the piece is shown in a cell.
    struct PreviewObject {
        static void Describe(engine::Type<PreviewObject>& type);

        engine::Ref<engine::Mesh> mesh;
        engine::Ref<engine::Material> material;
        engine::Vec3 positionOffset;
        engine::Vec3 rotation;
        engine::Vec3 scale = engine::Vec3::One();
    };

    static void Describe(engine::Type<CustomItem>& type);

    /// The player's body asks for worn pieces before any screen has initialised them.
    void OnEdited() override { Load(); }

    CharacterCustomizer::BodyPart BodyPart() const { return _bodyPart; }
    int Index() const { return _index; }
    State ItemState() const { return _state; }
    bool IsEquipped() const { return _state == State::Equipped; }

    /// Makes it known to the character models, and loads it.
    virtual void Initialize();

    void Unlock() { Save(State::NotEquipped); }
    /// Puts an owned piece on, in place of whatever it conflicts with.
    void Use();
    /// Takes it off the models too.
    void Release();
    /// Marks a worn piece as taken off.
    void Disable();
    /// Locks it in memory only.
    void Default() { _state = State::Locked; }

    void Load();
    void Save() const;
    void Save(State state);
    void Clear() const;

    std::string ID;
    std::string Title;
    PreviewObject Preview;
    std::string description;

    engine::Event<State> OnStateChanged;
    engine::Event<CustomItem&> OnEquipped, OnUnequipped;

private:
    std::string SaveKey() const;

    CharacterCustomizer::BodyPart _bodyPart = CharacterCustomizer::BodyPart::None;
    int _index = 0;  ///< Its place in the body part's list of models.
    State _state = State::Locked;
};

/// A piece that strengthens the player while it is worn.
class WearItem : public CustomItem, public IWearable {
public:
    using CharacteristicType = Stat;

    struct Characteristic {
        static void Describe(engine::Type<Characteristic>& type);

        CharacteristicType characteristicType = CharacteristicType::Health;
        float value = 0;
    };

    static void Describe(engine::Type<WearItem>& type);

    WearItem();

    std::string WearId() const override { return ID; }
    bool IsWorn() override { return IsEquipped(); }
    std::vector<Bonus> Bonuses() const override;

    std::vector<Characteristic> WearCharacteristics;
};

/// A piece that can be shown as a flat picture.
class ExtendedCustomItem : public CustomItem {
public:
    enum class SpriteSelectionMode { Index, Random };

    static void Describe(engine::Type<ExtendedCustomItem>& type);

    bool UseSprite = false;
    std::vector<engine::Ref<engine::Sprite>> Sprites;
    SpriteSelectionMode SpriteSelection = SpriteSelectionMode::Index;
    int SpriteSelectionIndex = 0;
    engine::Vec2 SpriteSize = engine::Vec2::One();
};

class CustomItemsSettings : public ScriptableSetting {
public:
    static void Describe(engine::Type<CustomItemsSettings>& type);

    void ClearSaves() override;
    void SetDefaultSetup() override;

private:
    std::vector<engine::Ref<CustomItem>> _items, _testAvailableItems;
};
