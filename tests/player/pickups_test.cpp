/*
 * Plays item pickups the way a player would: a test hangs an item in front of the eyes, presses
 * keys and reads the outcome from the HUD, the inventory and the scene. Offer places the item and
 * lets time pass, so its label can be checked right after the call. The reference it returns
 * doubles as a probe, because it turns false once the pickup has been destroyed.
 */
#include "engine/content/template.h"
#include "player/items/item_pickup.h"
#include "range.h"

using testing::ElementsAre;

namespace {

class Pickups : public Range {
protected:
    /// Hanging in the air two metres from the eyes, that many degrees to the right.
    engine::Ref<engine::SceneObject> Offer(std::string_view kind, float degrees = 0, int count = 1) {
        // The place is worked out from the fixed point (0, 1.7, 0), not from the player, so it
        // lies straight ahead only while the player has not moved. With 0 degrees it is (0, 1.7,
        // 2).
        const engine::Vec3 place =
            engine::Vec3(0, 1.7f, 0) + engine::Quat::Euler(0, degrees, 0) * engine::Vec3(0, 0, 2);
        // Being kinematic keeps the item from falling during the wait below.
        game.Add(fmt::format(
            R"({{"name": "Offer", "template": "props/pickups/{}", "position": [{}, {}, {}], "set": {{"RigidBody.kinematic": true, "ItemPickup.m_ItemCount": {}}}}})",
            kind, place.x, place.y, place.z, count));
        game.RunSeconds(0.3f);
        return game.Object("Offer");
    }

    static std::vector<std::string> Messages() {
        std::vector<std::string> lines;
        for (const auto& text : TestGame::Object("Hud/**/Messages").GetAllInChildren<engine::Text>())
            lines.push_back(text->GetText());
        return lines;
    }
};

TEST_F(Pickups, TheTargetIsWhatIsNearTheCentreAndInSight) {
    // At 20 degrees the item hangs about 0.68 m off the line of sight and is not targeted; the 12
    // degrees used below mean about 0.42 m and are.
    Offer("medkit", 20)->Destroy();
    EXPECT_FALSE(player->RaycastInfo.Get());
    game.RunFrames();

    const auto medkit = Offer("medkit", 12);
    EXPECT_EQ(TextOf("Use/Label"), "TAKE MEDKIT");
    EXPECT_EQ(AlphaOf("Use"), 1);

    medkit->Get<Vantor::InteractiveObject>()->SetInteractionEnabled(false);
    game.RunSeconds(0.3f);
    EXPECT_FALSE(player->RaycastInfo.Get()) << "what can't be used is passed over";
    medkit->Get<Vantor::InteractiveObject>()->SetInteractionEnabled(true);
    game.RunSeconds(0.3f);
    ASSERT_TRUE(player->RaycastInfo.Get());

    // A thin wall halfway to the medkit: the item itself is unchanged, so only the blocked view
    // can clear the target.
    game.Add(R"({"position": [0, 1.7, 1], "components": {"BoxCollider": {"size": [2, 2, 0.1]}}})");
    game.RunSeconds(0.3f);
    EXPECT_FALSE(player->RaycastInfo.Get());
    EXPECT_EQ(AlphaOf("Use"), 0);
}

TEST_F(Pickups, SuppliesAreTakenByUseOrOnFootAndPostAMessageThatFades) {
    const auto medkit = Offer("medkit");
    Hold(Key::E);
    EXPECT_FALSE(medkit);
    EXPECT_EQ(TextOf("Heals/Count"), "x 4");

    const int spare = player->Inventory()->GetItemCount("Rifle Ammo");
    // Starts 1.3 m short of the ammo, so that half a second of walking forward passes over it
    // without the use key.
    player->Object().SetPosition(game.Object("Supplies/Rifle Ammo").Position() - engine::Vec3(0, 0, 1.3f));
    Hold(Key::W, 0.5f);
    EXPECT_EQ(player->Inventory()->GetItemCount("Rifle Ammo"), spare + 48);
    // Both messages are still up at this point and the older one comes first.
    EXPECT_THAT(Messages(), ElementsAre("PICKED UP <color=#FFC531>MEDKIT</color> X 1",
                                        "PICKED UP <color=#FFC531>RIFLE AMMO</color> X 48"));
    game.RunSeconds(3.2f);
    EXPECT_TRUE(Messages().empty());
}

TEST_F(Pickups, WhatDoesNotFitInTheStackStaysLyingAndTheMessageNamesWhatWasTaken) {
    const auto medkits = Offer("medkit", 0, 4);
    Hold(Key::E);
    // The player starts with three medkits and a stack holds five, so two of the four offered are
    // taken and two stay.
    EXPECT_EQ(TextOf("Heals/Count"), "x 5");
    ASSERT_TRUE(medkits);
    EXPECT_EQ(medkits->Get<Vantor::ItemPickup>()->ItemInstance()->CurrentStackSize(), 2);
    EXPECT_EQ(TextOf("Use/Label"), "TAKE MEDKIT x 2");

    // Nothing fits any more, so this press leaves the pickup as it is and adds only the refusal
    // below the earlier message.
    Hold(Key::E);
    EXPECT_TRUE(medkits);
    EXPECT_THAT(Messages(),
                ElementsAre("PICKED UP <color=#FFC531>MEDKIT</color> X 2", "<color=#FF4757>INVENTORY FULL</color>"));
}

TEST_F(Pickups, ALongPressSwapsAWeaponForTheHeldOne) {
    const auto crossbow = Offer("crossbow");
    const auto revolver = player->EquippedItem.Get();
    EXPECT_EQ(AlphaOf("Swap"), 1);
    // The default press of 0.05 seconds would count as a short one.
    Hold(Key::E, 0.6f);

    EXPECT_FALSE(crossbow);
    EXPECT_EQ(Held(), "Crossbow");
    // The crossbow takes over the slot of the revolver, which now lies in the scene as a pickup
    // holding the very same item instance.
    EXPECT_EQ((*holster)[0].Item()->Name(), "Crossbow");
    EXPECT_EQ(game.Find<Vantor::ItemPickup>("Revolver")->ItemInstance(), revolver);
    EXPECT_TRUE(Messages().empty());
}

TEST_F(Pickups, AWeaponIsNeverDestroyedWithoutBeingGiven) {
    player->EquipItem.Try(nullptr, true);
    const auto crossbow = Offer("crossbow");
    Hold(Key::E);
    EXPECT_TRUE(crossbow) << "empty hands, but the selected slot and all the others are taken";
    EXPECT_THAT(Messages(), ElementsAre("<color=#FF4757>INVENTORY FULL</color>"));

    (*holster)[3].SetItem(nullptr);
    // The same short press succeeds once a slot is free, and only then does the pickup disappear.
    Hold(Key::E);
    EXPECT_FALSE(crossbow);
    EXPECT_EQ((*holster)[3].Item()->Name(), "Crossbow");
}

TEST_F(Pickups, ADropIsRefusedRightAfterAnotherOneOrAnEquip) {
    Hold(Key::G);
    EXPECT_EQ(Held(), "nothing");
    const auto pistol = (*holster)[1].Item();
    EXPECT_FALSE(player->DropItem.Try(pistol));
    game.RunSeconds(0.6f);
    EXPECT_TRUE(player->DropItem.Try(pistol));

    // Lets the delay after the last drop run out, so the refusal below can only come from the
    // equip.
    game.RunSeconds(0.6f);
    const auto rifle = (*holster)[2].Item();
    ASSERT_TRUE(player->EquipItem.Try(rifle, false));
    game.RunSeconds(0.45f);
    EXPECT_FALSE(player->DropItem.Try(rifle)) << "it was only just drawn";
    // Makes 0.55 seconds since the equip; the limit lies between that and the 0.45 refused above.
    game.RunSeconds(0.1f);
    EXPECT_TRUE(player->DropItem.Try(rifle));
}

TEST_F(Pickups, TheSpawnersButtonScattersDifferentItemsOncePerDelay) {
    const auto count = [] { return engine::FindAllInScene<Vantor::ItemPickup>().size(); };
    const size_t before = count();
    player->Object().SetPosition(game.Object("**/Spawner/Button").Position().WithY(0.1f) - engine::Vec3(0, 0, 2.5f));
    game.RunFrames(3);
    EXPECT_EQ(TextOf("Use/Label"), "ORDER SUPPLIES");
    Hold(Key::E);
    // Falls within the delay of the first press, so four new pickups rather than eight are
    // expected.
    Hold(Key::E);
    game.RunSeconds(2);
    EXPECT_EQ(count(), before + 4);
}

}  // namespace
