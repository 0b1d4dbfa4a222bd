#pragma once
#include <functional>
#include <string>

#include "harness/virtual_game.h"
#include "playtest/contact_sheets.h"
#include "playtest/gunner.h"
#include "playtest/photographer.h"

/// Plays the whole game, from its first scene and through its menus, by pointer input alone.
class Playtest : public engine::Tracked {
public:
    enum class Policy {
        Win,      ///< Wins the levels, trying each at most three times and buying upgrades between them.
        Idle,     ///< Starts a level and never fires, until it is lost.
        Hostage,  ///< Shoots a hostage, playing on until it meets one.
        Revive,   ///< Stands idle until the loss, revives, and wins.
        Monkey,
    };

    struct Plan {
        Policy policy = Policy::Win;
        int levels = 1;
        int frames = 3600;  ///< For the monkey.
        uint64_t seed = 1;
        std::string firstScene = {};    ///< Empty for the first of the build order.
        std::string shotsFolder = {};   ///< Empty for no pictures.
        std::string sheetsFolder = {};  ///< Empty for no sheets of the views' switches.
        bool printsProgress = false;
        bool toursScreens = false;  ///< Before the last level, opens each screen that the start screen leads to.
        std::function<void()> beforeFrame = {};
        std::function<void()> afterFrame = {};
        /// Asked after each frame: true ends the run there, as if the policy had reached its end.
        std::function<bool()> endsEarly = {};
    };

    struct Report {
        int levelsWon = 0;
        int levelsLost = 0;
        int64_t frames = 0;
        int errors = 0;
        uint64_t stateHash = 0;  ///< Over transforms, health and balance, all through the run.
        std::string failure;     ///< Why the policy didn't reach its end; empty when it did.

        bool Passed() const { return failure.empty() && errors == 0; }
        std::string ToJson() const;
    };

    Playtest(VirtualGame& game, Plan plan);

    Report Run();

private:
    enum class Manner { Fight, Idle, ShootHostage };
    enum class Outcome { Undecided, Won, Lost };

    void WinLevels();
    void LoseByShootingHostage();
    void LoseReviveAndWin();
    void LetMonkeyPlay();

    /// Taps through whatever screens lead to the next start screen, and from there into the level.
    void StartLevel();
    void ReachStartScreen();
    void BuyUpgrades();
    void TourScreens();
    void ShowPause();
    Outcome PlayLevel(Manner manner);
    void Expect(Outcome outcome, Outcome wanted) const;

    bool TapIfShown(std::string_view path);
    void Wait(float seconds);
    void Step();
    void CheckProgress();
    void HashState();

    VirtualGame& _game;
    Plan _plan;
    Report _report;
    Gunner _gunner;
    Photographer _photographer;
    ContactSheets _sheets;
    Outcome _outcome = Outcome::Undecided;
    bool _hostageDied = false;
    std::string _standing;  ///< The scene and how far it has got.
    float _standingSince = 0;
};
