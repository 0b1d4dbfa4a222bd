/*
 * Opens the Range scene, looks up the player and the holster and lets a second pass before each
 * test. Tests then act through simulated keys, with game time running while a key is down, and
 * read what the HUD shows.
 */
#pragma once
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "player/control/player.h"
#include "player/items/inventory.h"
#include "support/test_game.h"

/// The shipped test range, played through the keyboard and the pointer.
class Range : public testing::Test {
protected:
    using Key = engine::Key;

    Range() {
        game.OpenScene("Range");
        player = game.Find<Vantor::Player>();
        holster = player->Inventory()->GetContainerWithName("Holster");
        game.RunSeconds(1);
    }

    void Hold(Key key, float seconds = 0.05f) {
        game.Input().KeyDown(key);
        game.RunSeconds(seconds);
        game.Input().KeyUp(key);
        // Gives the game frames in which to notice the release before the test checks anything.
        game.RunFrames(2);
    }

    /// Returns once the item is ready for use.
    void PressDigit(int digit) {
        // Sends the typed character as well as the key, as a real keyboard does. The cast below
        // needs a digit from 0 to 9.
        game.Input().Send({.kind = engine::InputEvent::Kind::Text, .text = std::to_string(digit)});
        Hold(static_cast<Key>(static_cast<int>(Key::Digit0) + digit));
        game.RunSeconds(0.8f);
    }

    std::string Held() const { return player->EquippedItem.Get() ? player->EquippedItem.Get()->Name() : "nothing"; }

    /// These take a path below the HUD, from any depth.
    template <class T>
    static T& Hud(const std::string& path) {
        return *TestGame::Object("Hud/**/" + path).Get<T>();
    }
    static std::string TextOf(const std::string& path) { return Hud<engine::Text>(path).GetText(); }
    static float AlphaOf(const std::string& path) { return Hud<engine::CanvasGroup>(path).Alpha(); }

    // Declared first, so it is destroyed after the references into its scene.
    TestGame game;
    engine::Ref<Vantor::Player> player;
    engine::Ref<Vantor::Items::ItemContainer> holster;
};
