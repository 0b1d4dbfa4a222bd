/*
 * Looks after each frame for conditions worth a picture and saves one for each name. Watch detects
 * them, Shoot records the name and plans the picture, and TakeDue saves those whose time has come.
 * The scene's index is part of the name, so the same moment is taken again in another scene but
 * not in a repeat of this one. Delays run on the game's real time, so they pass only as frames are
 * run.
 */
#include "playtest/photographer.h"

#include <fmt/core.h>

#include <filesystem>

#include "engine/scene/scenes.h"
#include "engine/ui/interface.h"
#include "harness/virtual_game.h"
#include "level/director/game_process.h"
#include "level/enemies/dismemberment.h"
#include "level/feedback/enemy_counter.h"
#include "level/feedback/enemy_pointers.h"
#include "level/feedback/kill_rewards.h"
#include "level/feedback/slow_motion_shot.h"
#include "playtest/gunner.h"

using namespace engine;

Photographer::Photographer(VirtualGame& game, std::string folder) : _game(game), _folder(std::move(folder)) {
    if (IsWorking()) std::filesystem::create_directories(_folder);
}

void Photographer::Watch() {
    if (!IsWorking()) return;
    const auto director = GameProcess::Instance();
    const auto counter = EnemyCounter::Instance();
    if (!director) Shoot("opening", 0.3f);  // The splash and the cut-scene.
    if (director && counter) {
        // The index in the name gives each spot a picture of its own.
        if (Gunner::IsFightOn() && !director->CanMove)
            Shoot(fmt::format("fight-{}", director->CurrentTargetIndex), 0.7f);
        // Fewer left than the counter's two lists hold, so somebody has fallen.
        if (counter->CurrentEnemiesCount() < std::ssize(counter->Entities) + std::ssize(counter->Enemies))
            Shoot("ragdoll", 0.45f);
        if (std::ranges::any_of(FindAllInScene<PointerIcon>(), [](auto icon) { return icon->IsShown(); }) &&
            Gunner::IsFightOn()) {
            Shoot("pointers", 0.3f);
        }
    }
    if (const auto headshots = HeadshotCounter::Instance(); headshots && headshots->Count() > 0)
        Shoot("headshot", 0.2f);
    if (const Ref<SceneObject> hand = FindObject("**/Hint/Hand"); hand && Interface::IsVisible(*hand)) Shoot("hint");
    if (const Ref<SceneObject> scope = FindObject("Level/Scope"); scope && scope->IsActive()) Shoot("scope", 0.3f);
    if (FindInScene<DestructedBody>()) Shoot("severed-limb", 0.25f);
    const auto shot = SlowMotionShot::Instance();
    const bool killShotOn = shot && shot->IsPlaying();
    if (killShotOn) Shoot("kill-shot", 0.9f);
    // The frame in which the held blow lands, and the view that the camera keeps after it.
    if (std::exchange(_killShotWasOn, killShotOn) && !killShotOn) {
        // Without a delay it is taken inside this call, and so shows this very frame.
        Shoot("kill-shot-end");
        Shoot("kill-shot-after", 0.5f);
    }
    // Shoot looks for due pictures only when it plans a new one. This call takes those whose delay
    // has run out since.
    TakeDue();
}

void Photographer::Shoot(const std::string& moment, float delay) {
    // A negative index is written as 0, as in "scene00-opening".
    const std::string name = fmt::format("scene{:02}-{}", std::max(Scenes::ActiveIndex(), 0), moment);
    // The name is noted when the picture is planned, not when it is taken, so a condition that
    // holds for many frames plans just one.
    if (!IsWorking() || !_seen.insert(name).second) return;
    _planned.push_back({name, Time::RealNow() + delay});
    TakeDue();
}

void Photographer::TakeDue() {
    std::erase_if(_planned, [this](const Planned& picture) {
        if (picture.time > Time::RealNow()) return false;
        // Saving happens inside the filter: a picture leaves the list as it is written. The number
        // counts in the order of taking, which the delays can make different from the order of
        // planning.
        _game.Screenshot().SavePng(fmt::format("{}/{:03}-{}.png", _folder, ++_taken, picture.name));
        return true;
    });
}
