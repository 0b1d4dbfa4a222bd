#pragma once
#include "engine/scene/component.h"
#include "player/equipment/equipment_model_handler.h"

namespace engine {
class Animator;
}

namespace Vantor::Equipment {

class EquipmentHandler;

struct FPArmsInfo {
    static void Describe(engine::Type<FPArmsInfo>& type);

    std::string Name;
    EquipmentSkin LeftArm;
    EquipmentSkin RightArm;
};

/// The one pair of first-person arms that holds every item.
class FPArmsHandler : public engine::Component {
public:
    static void Describe(engine::Type<FPArmsHandler>& type);

    void Wake() override;

    engine::Ref<engine::Animator> Animator() const { return m_Animator; }
    /// Wears the pair after `selectedArmsIndex`, which it advances.
    void UpdateArms(int& selectedArmsIndex);
    /// Wears the pair of that name, if there is one.
    void Wear(const std::string& name);
    /// Draws the arms with the field of view of the item they hold.
    void UpdateFOV();

private:
    void PutOn(const FPArmsInfo& arms);

    engine::Ref<engine::Animator> m_Animator;
    engine::Ref<EquipmentHandler> m_EquipmentHandler;
    std::string m_FovProperty = "_FOV";
    engine::Ref<engine::SkinnedMeshRenderer> m_LeftArm;
    engine::Ref<engine::SkinnedMeshRenderer> m_RightArm;
    std::vector<FPArmsInfo> m_FPArms;
};

}  // namespace Vantor::Equipment
