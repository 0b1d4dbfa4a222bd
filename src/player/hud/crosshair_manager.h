#pragma once
#include "player/hud/crosshair.h"
#include "player/hud/ui_manager.h"

namespace Vantor::UserInterface {

/// Gives the crosshair the held item's look, and opens and colours it by what the player is doing.
class UI_CrosshairManager : public UserInterfaceBehaviour {
public:
    static void Describe(engine::Type<UI_CrosshairManager>& type);

    void OnPostAttachment() override;
    void PhysicsStep() override;

    void EnableCanvas(bool enable) { m_Crosshair->EnableCrosshair(enable); }

private:
    void OnHeldItemChanged(engine::Ref<Equipment::EquipmentItem> item);
    void OnItemUsed();
    void OnAimStart();
    float StateScale() const;
    engine::Color ColorFor(const Equipment::EquipmentItem& item) const;

    engine::Ref<UI_Crosshair> m_Crosshair;
    std::vector<engine::Ref<UI_CrosshairInfo>> m_CrosshairsInfo;  ///< By crosshair id.
    engine::Ref<UI_Crosshair> m_Hitmarker;
    engine::Ref<UI_CrosshairInfo> m_HitmarkerInfo;

    engine::Ref<UI_CrosshairInfo> m_CurrentCrosshairInfo;
};

}  // namespace Vantor::UserInterface
