/*
 * Runs a simulated game with an armed player and checks how held items are chosen, drawn, swapped,
 * aimed, swayed and dressed in skins. Most tests act through the player's own actions and values,
 * let frames pass, then read the result from the handler, the holster or the scene. Simulated time
 * matters throughout, since a selection takes effect over several frames. The last tests need no
 * armed player, so they build their own small scenes from JSON for the slot selection, the light
 * effect and the outlined materials.
 */
#include "armed_player.h"
#include "engine/render/light.h"
#include "engine/render/renderer.h"
#include "player/equipment/equipment_physics_handler.h"
#include "player/equipment/light_effect.h"
#include "player/equipment/material_changer.h"

using namespace Vantor::Equipment;
using engine::Vec3;

namespace {

class EquipmentTest : public ArmedPlayer {
protected:
    // Goes through the save loader, so a test can set serialized fields by their saved names on a
    // component that is already in the scene.
    template <class T>
    static void Edit(T& target, std::string_view json) {
        engine::FromSaveJson(engine::Json::Parse(json), target);
    }
    // Counts the items found under the handler's object. The tests expect 1 with a whole holster
    // carried, so items that are put away must not turn up here.
    size_t ShownItems() const { return handler->Object().GetAllInChildren<EquipmentItem>().size(); }
    // Measures the held item in the space of the use transform, so turning or moving the player
    // does not count as movement of the weapon. In the result x is the sideways offset and y the
    // height.
    Vec3 GripInView() const {
        return handler->ItemUseTransform()->InverseTransformPoint(handler->EquipmentItem()->Object().Position());
    }
};

TEST_F(EquipmentTest, AChangePutsOneItemAwayThenDrawsTheNextBeforeItCanBeUsed) {
    game.RunSeconds(0.5f);
    EXPECT_EQ(Held(), "Revolver");
    EXPECT_FALSE(player->EquipItem.Try(handler->Item(), false)) << "it is held already";

    game.Find<EquipmentSelection>()->TrySelectSlot(kPistol);
    // The old weapon is refused as soon as another slot is selected, before any part of the change
    // has been seen.
    EXPECT_FALSE(UseOnce());
    EXPECT_NEAR(SecondsUntil([&] { return Held() == "Pistol"; }), 0.2f, 1.5f * kFrame);
    // This wait starts when the pistol appears, so the pistol fires about 0.2 + 0.35 = 0.55 s
    // after the selection. The predicate really tries to shoot on each poll and ends at the first
    // success.
    EXPECT_NEAR(SecondsUntil([&] { return UseOnce(); }), 0.35f, 1.5f * kFrame);
    EXPECT_EQ(ShownItems(), 1u);
}

TEST_F(EquipmentTest, KeysTheWheelAndArrivalsSelectButAnUpgradeDoesNot) {
    EquipmentSelection& selection = *game.Find<EquipmentSelection>();
    Edit(selection, R"({"m_SelectByDigits": true, "m_EnableScrolling": true})");
    auto& holster = *selection.HolsterContainer();
    Gun& revolver = Draw(kRevolver);

    // Digit 3 brings the assault rifle, although slot index 3 is the shotgun in a later test, so a
    // digit is not the slot index it selects.
    game.Input().KeyDown(engine::Key::Digit3);
    game.Input().Send({.kind = engine::InputEvent::Kind::Text, .text = "3"});
    game.RunSeconds(0.4f);
    EXPECT_EQ(Held(), "AssaultRifle");

    const auto shotgun = holster[kShotgun].Item();
    holster.RemoveItem(shotgun);
    // The value stays set and is seen again on each frame. Two frames, -0.22 in all, leave the
    // selection alone, and the third, making -0.33, moves it by one step.
    player->ScrollValue.Set(-0.11f);
    game.RunFrames(2);
    EXPECT_EQ(selection.CurrentSelectionIndex(), kAssaultRifle);
    game.RunFrames();
    EXPECT_EQ(selection.CurrentSelectionIndex(), kKnife) << "one step, over the empty slot";
    // Without this reset the wheel would go on turning and move the selection during the checks
    // below.
    player->ScrollValue.Set(0);

    holster.AddItem(shotgun);
    // Changes the revolver after the shotgun has arrived. If a change to a carried item also
    // selected it, the revolver would be in hand at the end.
    revolver.ChangeAmmoManually(3);
    game.RunSeconds(0.3f);
    EXPECT_EQ(Held(), "Shotgun");
}

TEST_F(EquipmentTest, ASwapDropsTheHeldItemAndPutsTheNewOneInItsSlot) {
    Draw(kPistol);
    game.RunSeconds(0.5f);
    const auto smg = Vantor::Items::Item::Create("SMG");
    // The refused item is tried first, so the swap that follows also shows that a refusal leaves
    // the pistol and its slot as they were.
    EXPECT_FALSE(player->SwapItem.Try(Vantor::Items::Item::Create("Bolt")));
    ASSERT_TRUE(player->SwapItem.Try(smg));
    game.RunFrames(2);
    EXPECT_EQ(Held(), "Smg");
    EXPECT_EQ(Carried("Pistol"), 0);
    EXPECT_EQ(game.Find<EquipmentSelection>()->HolsterContainer()->GetPositionOfItem(smg), kPistol);
}

TEST_F(EquipmentTest, DeathEmptiesTheHandsAndARespawnFillsThemAgain) {
    // One cartridge leaves room for a reload to start, and still lets the revolver fire after the
    // respawn.
    Draw(kRevolver).ChangeAmmoManually(1);
    player->Reload.TryStart();
    player->Death.Send();
    // No frame has run since the death was sent, so the item must be gone and the reload stopped
    // within that call.
    EXPECT_EQ(ShownItems(), 0u);
    EXPECT_FALSE(player->Reload.Active());
    EXPECT_FALSE(UseOnce());

    player->Respawn.Send();
    game.RunSeconds(0.6f);
    EXPECT_EQ(ShownItems(), 1u);
    EXPECT_TRUE(UseOnce());
}

TEST_F(EquipmentTest, AimingCentresTheWeaponAndSlowsThePlayerUntilAReloadEndsIt) {
    // The magazine must not be full, because a full one would refuse the reload further down.
    Draw(kPistol).ChangeAmmoManually(5);
    EXPECT_GT(GripInView().x, 0.05f);
    ASSERT_TRUE(player->Aim.TryStart());
    game.RunSeconds(1);
    EXPECT_NEAR(GripInView().x, 0, 0.015f);
    EXPECT_FLOAT_EQ(player->MovementSpeedFactor.Get(), 0.6f);

    ASSERT_TRUE(player->Reload.TryStart());
    // Starting the reload has to end the aim at once and bring the speed factor back from 0.6 to
    // 1. Aiming stays refused while the reload runs.
    EXPECT_FALSE(player->Aim.Active());
    EXPECT_FALSE(player->Aim.TryStart());
    EXPECT_EQ(player->MovementSpeedFactor.Get(), 1);

    Draw<EquipmentItem>(kKnife);
    EXPECT_FALSE(player->Aim.TryStart());
}

TEST_F(EquipmentTest, TheWeaponBobsWhileWalkingAndDipsOnLanding) {
    const Gun& gun = Draw(kPistol);
    const auto sidewaysSwing = [&] {
        // The box starts as a single point at the present grip. Starting from zero would add the
        // weapon's resting offset to the swing.
        engine::Bounds swept{GripInView(), GripInView()};
        for (int frame = 0; frame < 120; ++frame) {
            game.RunFrames();
            // The box only grows, so its x size after 120 frames is the distance between the
            // leftmost and rightmost grip.
            swept = swept.Including(GripInView());
        }
        return swept.Size().x;
    };
    EXPECT_LT(sidewaysSwing(), 0.008f);

    const float height = GripInView().y;
    player->FallImpact.Send(10);
    // The dip is read soon after the impact, before the weapon has had long to come back up.
    game.RunSeconds(0.1f);
    EXPECT_LT(GripInView().y, height - 0.01f);

    player->MoveInput.Set({0, 2});
    EXPECT_GT(sidewaysSwing(), 0.015f);

    // The input is cleared first, so the wide swing can come from the previewed state alone and
    // not from walking.
    player->MoveInput.Set({});
    handler->EPhysicsHandler()->SetStateToVisualize(&gun.EPhysics()->RunState, 4);
    EXPECT_GT(sidewaysSwing(), 0.03f) << "a previewed state walks on the spot";
}

TEST_F(EquipmentTest, SkinsAreWornInTurnAndDrawnWithTheItemsFieldOfView) {
    game.Add(R"({"name": "Toy", "components": {
        "SkinnedMeshRenderer": {}, "EquipmentPhysics": {},
        "EquipmentItem": {"m_GeneralInfo": {"EquipmentModel": {"m_EquipmentModel": ".", "m_FPModelSettings": {
            "TargetFOV": 33, "SkinIDProperty": "Ammo", "Skins": [
                {"SharedMesh": "weapons/knife/model", "SharedMaterials": [{}]},
                {"SharedMesh": "weapons/medkit/model", "SharedMaterials": [{}]}]}}}}}})");
    EquipmentItem& toy = *game.Find<EquipmentItem>("Toy");
    const auto worn = [&] { return game.Find<engine::MeshRenderer>("Toy")->SharedMesh()->AssetPath(); };
    const auto item = Vantor::Items::Item::Create("Pistol");

    // Ties the model to the item whose "Ammo" property holds the skin index. It has to come before
    // UpdateSkin, which reads and writes that property.
    toy.EModel().UpdateSkinIDProperty(item.get());
    toy.EModel().UpdateMaterialsFov();
    EXPECT_EQ(worn(), "weapons/medkit/model") << "an index beyond the list is the last skin";
    // Steps on from the last skin, so the index wraps round to 0. The new index is stored in the
    // item, as the property check shows.
    toy.EModel().UpdateSkin();
    EXPECT_EQ(worn(), "weapons/knife/model");
    EXPECT_EQ(item->GetProperty("Ammo")->Integer(), 0);
    EXPECT_EQ(toy.EModel().GetMaterialFOV(), 33);

    // The JSON gives Toy no children, so a Pivot found afterwards was made by these calls. The
    // item goes first because the physics is initialised with it.
    toy.Initialize(*handler);
    game.Find<EquipmentPhysics>("Toy")->Initialize(toy);
    EXPECT_TRUE(toy.Object().Find("Pivot"));
}

TEST(EquipmentSelectionTest, ASlotChosenBeforeTheSelectionStartsIsKept) {
    TestGame game;
    game.Add(R"([{"components": {"PoolingManager": {}}}, {"template": "player/player"}])");
    EquipmentSelection& selection = *game.Find<EquipmentSelection>();
    constexpr int kShotgunSlot = 3;
    // No frame has run yet, so this choice is made before the selection starts. Its start must not
    // replace the choice with a default slot.
    selection.TrySelectSlot(kShotgunSlot);
    game.RunSeconds(1);
    EXPECT_EQ(game.Find<EquipmentHandler>()->EquipmentItem()->Object().Name(), "Shotgun");
    EXPECT_EQ(selection.HolsterContainer()->SelectedSlot.Get(), kShotgunSlot);
}

TEST(LightEffectTest, APulseFadesOutByItselfAndAPlainLightShinesUntilStopped) {
    TestGame game;
    game.Add(R"([
        {"name": "Flash", "components": {"Light": {}, "LightEffect": {"m_Intensity": 2, "m_FadeOutTime": 0.2,
            "m_Pulse": {"Enabled": true, "Duration": 0.4, "IntensityAmplitude": 0.5}}}},
        {"name": "Lamp", "components": {"Light": {}, "LightEffect": {"m_PlayOnAwake": true, "m_FadeInTime": 0.4}}}])");
    const auto flash = game.Find<engine::Light>("Flash");
    const auto lamp = game.Find<engine::Light>("Lamp");
    EXPECT_FALSE(flash->IsEnabled());

    game.Find<Vantor::LightEffect>("Flash")->Play(false);
    game.RunSeconds(0.2f);
    // Halfway through the 0.4 s pulse it is at its peak, 2 * (1 + 0.5) = 3. The lamp is halfway
    // through its 0.4 s fade towards 1, which gives 0.5.
    EXPECT_NEAR(flash->Intensity(), 3, 0.05f);
    EXPECT_NEAR(lamp->Intensity(), 0.5f, 0.05f);

    // At 0.7 s the flash is past its 0.4 s pulse and 0.2 s fade, so it has gone out without a call
    // to Stop.
    game.RunSeconds(0.5f);
    EXPECT_FALSE(flash->IsEnabled());
    EXPECT_EQ(lamp->Intensity(), 1);
    game.Find<Vantor::LightEffect>("Lamp")->Stop(false);
    EXPECT_FALSE(lamp->IsEnabled());
}

TEST(LightEffectTest, AStopEndsAFadeInAndAPlayEndsAFadeOut) {
    TestGame game;
    game.Add(
        R"({"name": "Lamp", "components": {"Light": {}, "LightEffect": {"m_FadeInTime": 0.4, "m_FadeOutTime": 0.4}}})");
    Vantor::LightEffect& effect = *game.Find<Vantor::LightEffect>("Lamp");
    const auto lamp = game.Find<engine::Light>("Lamp");
    effect.Play(true);
    game.RunSeconds(0.2f);
    effect.Stop(true);
    game.RunSeconds(0.1f);
    // The fade-out starts from the level reached and runs at the full-range rate: 0.5 - 0.1 / 0.4
    // = 0.25. Starting from 1 would give 0.75 here.
    EXPECT_NEAR(lamp->Intensity(), 0.25f, 0.05f) << "on its way out from half";

    effect.Play(false);
    // Longer than the whole fade-out, so a fade still running after Play would have switched the
    // lamp off by now.
    game.RunSeconds(0.5f);
    EXPECT_TRUE(lamp->IsEnabled());
    EXPECT_EQ(lamp->Intensity(), 1);
}

TEST(MaterialChangerTest, ObjectsOfOneMaterialShareItsOutlinedCopy) {
    TestGame game;
    // The final brace closes the object that the loop opens together with the name.
    const std::string components = R"("components": {"MaterialChanger": {"m_EnableOutline": true},
        "MeshRenderer": {"mesh": "weapons/knife/model", "materials": ["player/first_person"]}}})";
    // A already wears its outlined copy when B is added, so B has to find that copy instead of
    // making a second one.
    for (const std::string name : {"A", "B"}) {
        game.Add(R"({"name": ")" + name + "\", " + components);
        game.Find<Vantor::MaterialChanger>(name)->SetMaterialWithEffects();
    }
    const auto material = [&](const char* name) { return game.Find<engine::MeshRenderer>(name)->SharedMaterial(); };
    EXPECT_EQ(material("A"), material("B"));
    EXPECT_EQ(material("A")->Name(), "first_person_WithEffects");
    EXPECT_FLOAT_EQ(material("A")->GetFloat("_OutlineWidth"), 0.0065f);

    // Going back must restore the plain material, whose width is still 0. This would fail if the
    // outline had been written into the original and not into a copy.
    game.Find<Vantor::MaterialChanger>("A")->SetDefaultMaterial();
    EXPECT_EQ(material("A")->GetFloat("_OutlineWidth"), 0);
}

}  // namespace
