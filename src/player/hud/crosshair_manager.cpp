/*
 * Drives the crosshair from the player's state. A change of the held item picks the info asset,
 * and each physics step then turns gait, aim and being airborne into a spring force and the
 * aimed-at target into a colour. Aiming and pausing fade the crosshair out and in.
 */
#include "player/hud/crosshair_manager.h"

#include "engine/physics/collider.h"
#include "player/damage/hitbox.h"
#include "player/equipment/equipment_item.h"

namespace Vantor::UserInterface {

void UI_CrosshairManager::Describe(engine::Type<UI_CrosshairManager>& type) {
    type.Field<&UI_CrosshairManager::m_Crosshair>("m_Crosshair")
        .Required()
        .Field<&UI_CrosshairManager::m_CrosshairsInfo>("m_CrosshairsInfo")
        .Field<&UI_CrosshairManager::m_Hitmarker>("m_Hitmarker")
        .Field<&UI_CrosshairManager::m_HitmarkerInfo>("m_HitmarkerInfo")
        .Operation<&UI_CrosshairManager::EnableCanvas>("EnableCanvas");
}

void UI_CrosshairManager::OnPostAttachment() {
    // An object that is inactive at this point hooks up no listeners, so its crosshair never gets
    // a look.
    if (!Object().IsActive()) return;
    if (m_Hitmarker) m_Hitmarker->EnableCrosshair(false);

    Vantor::Player& player = *Player();
    player.UseItem.AddListener(this, &UI_CrosshairManager::OnItemUsed);
    player.Aim.AddStartListener(this, &UI_CrosshairManager::OnAimStart);
    player.Aim.AddStopListener(this, [this] { EnableCanvas(true); });
    player.Pause.AddStartListener(this, [this] { EnableCanvas(false); });
    player.Pause.AddStopListener(this, [this] { EnableCanvas(true); });
    player.ActiveEquipmentItem.AddChangeListener(this, &UI_CrosshairManager::OnHeldItemChanged);
}

void UI_CrosshairManager::PhysicsStep() {
    // StateScale and ColorFor dereference both of these, so nothing runs until a first item has
    // chosen a look.
    if (!m_CurrentCrosshairInfo || !Player()) return;
    const engine::Vec2 force = engine::Vec2::One() * StateScale();
    m_Crosshair->AddSpringForce(force);
    // The hitmarker shares the opening force, but neither the colour nor the kick from using an
    // item.
    if (m_Hitmarker) m_Hitmarker->AddSpringForce(force);
    if (const auto item = Player()->ActiveEquipmentItem.Get()) m_Crosshair->ChangeColor(ColorFor(*item));
}

void UI_CrosshairManager::OnHeldItemChanged(engine::Ref<Equipment::EquipmentItem> item) {
    // Empty hands keep the last look and, as PhysicsStep skips the colour too, the last colour.
    if (!item || m_CrosshairsInfo.empty()) return;
    // Ids outside the list fall back to its ends: with three infos, 7 becomes 2 and -1 becomes 0.
    const int id = std::clamp(item->EInfo()->General.CrosshairID, 0, static_cast<int>(m_CrosshairsInfo.size()) - 1);
    if (id == m_Crosshair->CrosshairID()) return;
    m_CurrentCrosshairInfo = m_CrosshairsInfo[id];
    m_Crosshair->UpdateInfo(*m_CurrentCrosshairInfo, id);
}

void UI_CrosshairManager::OnItemUsed() {
    if (m_CurrentCrosshairInfo) m_Crosshair->AddSpringForce(m_CurrentCrosshairInfo->ScaleInfo.ItemUseScaleForce);
}

void UI_CrosshairManager::OnAimStart() {
    if (m_CurrentCrosshairInfo && !m_CurrentCrosshairInfo->GraphicsInfo.ShowWhenAiming) EnableCanvas(false);
}

float UI_CrosshairManager::StateScale() const {
    const Vantor::Player& player = *Player();
    const UI_CrosshairInfo::CrosshairScaleSettings& scales = m_CurrentCrosshairInfo->ScaleInfo;
    // The first match wins, so running beats crouching. Run and walk count only while the player
    // really moves; standing still with Run active falls through to the poses below.
    const auto byGait = [&] {
        if (player.Run.Active() && player.IsMoving()) return scales.RunScale;
        if (player.Crouch.Active()) return scales.CrouchScale;
        if (player.Prone.Active()) return scales.ProneScale;
        return player.Walk.Active() && player.IsMoving() ? scales.WalkScale : scales.IdleScale;
    };
    // The factors multiply: a walk scale of 10 with multiplier 2, airborne 1.5 and aiming 0.5
    // gives 15.
    float scale = byGait() * scales.ScaleMultiplier;
    if (!player.IsGrounded.Get()) scale *= scales.AirborneMultiplier;
    if (player.Aim.Active()) scale *= scales.AimScaleMultiplier;
    return scale;
}

engine::Color UI_CrosshairManager::ColorFor(const Equipment::EquipmentItem& item) const {
    const UI_CrosshairInfo::CrosshairGfxSettings& look = m_CurrentCrosshairInfo->GraphicsInfo;
    // Checked first, so an item that cannot be used shows its own colour even over an entity.
    if (!item.CanBeUsed()) return look.UnusableColor;
    const std::optional<RaycastInfo>& sight = Player()->RaycastInfo.Get();
    // The ray may have hit nothing, or have no collider, so each is tested before the next is
    // read. An entity counts only if the collider's own object has a Hitbox.
    return sight && sight->Collider && sight->Collider->Object().Get<Hitbox>() ? look.OnEntityColor : look.NormalColor;
}

}  // namespace Vantor::UserInterface
