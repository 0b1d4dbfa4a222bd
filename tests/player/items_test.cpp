/*
 * Checks the item system on a database of three items written to a temporary folder: lookups and
 * ids, properties that report changes, stacking, container limits and the inventory on top of
 * them. The fixture writes the content files before it builds the game that reads them, so a test
 * can name Gun, Club and Shell at once. Some tests use containers alone; the last works through an
 * Inventory that spreads a request over its containers and relays their changes.
 */
#include <filesystem>
#include <fstream>
#include <set>

#include "player/items/inventory.h"
#include "player/items/item_database.h"
#include "support/test_game.h"

using namespace Vantor::Items;
using testing::ElementsAre;

namespace {

/// A game whose content is nothing but a small database, or not even that.
class Items : public testing::Test {
protected:
    // Called from the initialiser of `game`, so the files exist before the game starts. Each
    // stream is a temporary that closes at the end of its statement, which puts the text on disk
    // in time.
    TestGame::Options ContentWith(std::string_view database) {
        std::filesystem::create_directory(folder.Path() + "/items");
        std::ofstream(folder.Path() + "/game.json") << R"({"scenes": ["Unused"]})";
        std::ofstream(folder.Path() + "/items/database.json") << database;
        return {.contentFolder = folder.Path()};
    }

    static std::vector<int> Counts(ItemContainer& container) {
        std::vector<int> counts;
        for (const ItemSlot& slot : container) counts.push_back(slot.HasItem() ? slot.Item()->CurrentStackSize() : 0);
        return counts;
    }

    // Must stay declared before `game`: members are built in this order, and the initialiser of
    // `game` writes into the folder.
    TemporaryFolder folder;
    // Gun and Club both ask for id 7 and Shell names none, so loading has to hand out ids.
    TestGame game{ContentWith(
        R"({"type": "ItemDatabase", "m_ItemProperties": [{"Name": "Ammo", "Type": "Integer"}], "m_Categories": [
        {"m_Name": "Guns", "m_Items": [
            {"m_Name": "Gun", "m_Id": 7, "m_Properties": [
                {"m_Name": "Ammo", "m_Type": "Integer", "m_UseRandomValue": true, "m_RandomValueRange": [1, 3]}, {"m_Name": "Takes", "m_Type": "ItemId"}]},
            {"m_Name": "Club", "m_Id": 7}]},
        {"m_Name": "Supplies", "m_Items": [{"m_Name": "Shell", "m_StackSize": 10}]}]})")};
};

TEST_F(Items, EveryKindGetsAnIdOfItsOwnByWhichItIsFound) {
    ASSERT_THAT(ItemDatabase::GetItemNamesFull(), ElementsAre("Guns/Gun", "Guns/Club", "Supplies/Shell"));
    EXPECT_EQ(ItemDatabase::GetItemByName("Gun")->Id(), 7);
    for (int index = 0; index < ItemDatabase::GetItemCount(); ++index) {
        const ItemInfo* kind = ItemDatabase::GetItemAtIndex(index);
        EXPECT_NE(kind->Id(), 0);
        // Finding the same kind again by its id proves that no two share one: had Club kept 7, one
        // of the two lookups would return the other kind.
        EXPECT_EQ(ItemDatabase::GetItemById(kind->Id()), kind);
        EXPECT_EQ(ItemDatabase::IndexOfItem(kind->Id()), index);
    }
    // An index past the end gives the last item, while a negative property index and unknown names
    // find nothing.
    EXPECT_EQ(ItemDatabase::GetItemAtIndex(99)->Name(), "Shell");
    EXPECT_EQ(ItemDatabase::GetPropertyByName("Ammo"), ItemDatabase::GetPropertyAtIndex(0));
    EXPECT_FALSE(ItemDatabase::GetPropertyAtIndex(-1));
    EXPECT_FALSE(ItemDatabase::GetRandomItemFromCategory("Hats"));
    EXPECT_FALSE(Item::Create("Hat"));
}

TEST_F(Items, WithoutADatabaseLookupsComplainAndAnInventoryDisablesItself) {
    std::filesystem::remove(folder.Path() + "/items/database.json");
    game.Restart();
    EXPECT_FALSE(ItemDatabase::GetItemByName("Gun"));
    game.Add(R"({"components": {"Inventory": {}}})");
    EXPECT_FALSE(game.Find<Vantor::Inventory>()->IsEnabled());
    EXPECT_THAT(game.TakeErrors(), ElementsAre("No item database asset found in the Resources folder!",
                                               "No ItemDatabase found, this storage component will be disabled!"));
}

TEST_F(Items, APropertyReportsOnlyRealChangesOfItsOwnTypeAndOnlyToItsOwnItem) {
    std::set<int> drawn;
    // The upper end of the range [1, 3] is left out, so only 1 and 2 come up; forty draws make it
    // very unlikely that one of them is missed.
    for (int i = 0; i < 40; ++i) drawn.insert(Item::Create("Gun")->GetProperty("Ammo")->Integer());
    EXPECT_THAT(drawn, ElementsAre(1, 2));

    const ItemPtr gun = Item::Create("Gun");
    Item copy(gun->Info(), 1, gun->Properties());
    int changes = 0;
    gun->PropertyChanged.AddListener(&game, [&] { ++changes; });
    gun->GetProperty("Ammo")->SetInteger(30);
    gun->GetProperty("Ammo")->SetInteger(30);
    // Ignored, since the property holds an integer: the value stays 30. The repeated 30 is not
    // reported either, and the copy has properties of its own, which leaves one change.
    gun->GetProperty("Ammo")->SetFloat(5);
    copy.GetProperty("Ammo")->SetInteger(9);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(gun->GetProperty("Ammo")->Integer(), 30);

    gun->GetProperty("Takes")->SetItemId(20'000'000);
    EXPECT_EQ(gun->GetProperty("Takes")->ItemId(), 9'999'999);
}

TEST_F(Items, StacksFillSlotBySlot) {
    const struct {
        const char* kind;
        bool oneStack;
        // `added` is what the second call returns. Eight shells and then five: two fill the first
        // stack to 10 and three open the next slot, five in all. With 99 asked, 2 + 10 + 10 = 22
        // fit; with one stack allowed, nine and then five add only 1.
        int first, second, added;
        std::vector<int> counts;
    } cases[] = {{"Shell", false, 8, 5, 5, {10, 3, 0}}, {"Shell", false, 8, 99, 22, {10, 10, 10}},
                 {"Shell", true, 9, 5, 1, {10, 0, 0}},  {"Club", false, 1, 5, 2, {1, 1, 1}},
                 {"Club", true, 1, 1, 0, {1, 0, 0}},    {"Hat", false, 1, 1, 0, {0, 0, 0}}};
    for (const auto& [kind, oneStack, first, second, added, counts] : cases) {
        ItemContainer bag("Bag", 3, nullptr, ItemContainerFlags::Storage, oneStack);
        bag.AddItem(kind, first);
        EXPECT_EQ(bag.AddItem(kind, second), added) << kind;
        EXPECT_EQ(Counts(bag), counts) << kind;
    }
}

TEST_F(Items, AContainerTakesOnlyWhatItAllowsAndTradesWhenFull) {
    ItemContainer rack("Rack", 1, nullptr, ItemContainerFlags::Holster, false, {"Guns"}, {"Ammo"});
    ItemContainer bag("Bag", 2, nullptr, ItemContainerFlags::Storage);
    const ItemPtr first = Item::Create("Gun"), second = Item::Create("Gun");
    EXPECT_FALSE(rack.AddItem(Item::Create("Shell")));
    EXPECT_FALSE(rack.AddItem(Item::Create("Club")));
    EXPECT_TRUE(rack.AddItem(first));

    bag[1].SetItem(second);
    // The rack is full, so the guns trade places: the second goes in and the first lands in the
    // slot that the second came from.
    EXPECT_TRUE(rack.AddOrSwap(bag, bag[1]));
    EXPECT_EQ(rack[0].Item(), second);
    EXPECT_EQ(bag.GetPositionOfItem(first), 1);
    EXPECT_EQ(bag.GetPositionOfItem(nullptr), -1);

    bag.SelectedSlot.Set(9);
    EXPECT_EQ(bag.SelectedSlot.Get(), 1);
}

TEST_F(Items, AnInventoryWorksThroughItsMatchingContainersInOrder) {
    using enum ItemContainerFlags;
    game.Add(R"({"components": {"Entity": {},
        "Inventory": {"m_InitialContainers": [{"m_Name": "Belt", "m_Flag": "Holster"}, {"m_Name": "Bag", "m_Flag": "Storage"}]},
        "StartupInventory": {"m_ItemContainersStartupItems": [
            {"Name": "Bag", "StartupItems": [{"GenerateMethod": "RandomFromCategory", "Category": "Supplies", "CountRange": [4, 4]}]}]}}})");
    game.RunFrames();
    Vantor::Inventory& inventory = *game.Find<Vantor::Inventory>();
    int changes = 0;
    inventory.ContainerChanged.AddListener(&game, [&] { ++changes; });
    {
        ItemContainer chest("Chest", 1, nullptr, Storage);
        inventory.AddContainer(chest, true);
        chest.AddItem("Shell", 10);
        EXPECT_GT(changes, 0);
        EXPECT_EQ(inventory.RemoveItemsWithName("Shell", 7, Holster), 0);
        // The bag started with four shells and gives them first; the other three come from the
        // chest, which keeps 10 - 3 = 7.
        EXPECT_EQ(inventory.RemoveItemsWithName("Shell", 7, Everything), 7);
        EXPECT_THAT(Counts(chest), ElementsAre(7));
    }
    EXPECT_EQ(inventory.GetItemCount("Shell"), 0) << "a container that has gone is forgotten";
    EXPECT_EQ(inventory.AddItem("Shell", 15, Everything), 10) << "by name, only the first is used";

    const ItemPtr gun = Item::Create("Gun");
    EXPECT_TRUE(inventory.AddItem(gun, Everything));
    changes = 0;
    gun->GetProperty("Ammo")->SetInteger(50);
    EXPECT_TRUE(inventory.RemoveItem(gun));
    gun->GetProperty("Ammo")->SetInteger(60);
    // One change for the property set while the gun was inside and one for its removal; after that
    // its properties no longer reach the inventory.
    EXPECT_EQ(changes, 2);
}

}  // namespace
