#pragma once
#include "support/test_game.h"

/// A game whose menus are worked by the pointer. Paths start below the level's menus.
class MenusGame : public TestGame {
public:
    MenusGame() : TestGame({.framesPerSecond = 25}) {}

    /// Launches into a level without enemies or scenery, on the saves there are, with `extra` objects beside it.
    void EnterEmptyLevel(std::string_view extra = "{}");

    bool CanPress(std::string_view path) const;
    bool IsShown(std::string_view path) const;
    std::string TextOf(std::string_view path) const;
    /// Waits until it can be tapped, taps it, and lets a transition finish. Throws if it never can.
    void Press(std::string_view path);
    /// Sits through the advert that is about to show, and closes it.
    void WatchAdvert();

    static void SaveBalance(int amount);
    static void SaveRunningLevel(int level);
    static int Balance();
    /// A save file's content, on one line.
    std::string Saved(const std::string& key) const;
    /// What is in the analytics file, each event as `name key=value ...` with its values in JSON.
    std::vector<std::string> ReportedEvents() const;

private:
    void TapWhenPossible(const std::string& scenePath);
};
