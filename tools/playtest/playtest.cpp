/*
 * Plays the game from start screen to result by a chosen policy, using only pointer input. Run
 * picks the policy, whose steps are built from TapIfShown, Wait and PlayLevel, and all of these
 * advance the game through Step. Results come back the other way: events raised during a frame set
 * _outcome, and the loops here watch it. Step also feeds the photographers, hashes the state and
 * notices a standstill. Failure and EndedEarly unwind from any depth to Run, which still completes
 * the report.
 */
#include "playtest/playtest.h"

#include <fmt/core.h>

#include "engine/platform/advert_view.h"
#include "engine/render/camera.h"
#include "engine/ui/interface.h"
#include "foundation/shell/economics.h"
#include "foundation/shell/event_manager.h"
#include "foundation/shell/level_management.h"
#include "level/director/game_process.h"
#include "level/feedback/enemy_counter.h"
#include "level/hostages/hostage.h"
#include "player/control/player_body.h"
#include "playtest/monkey.h"

using namespace engine;

namespace {

constexpr int kTriesForEachLevel = 3;
constexpr float kSecondsToBeStuck = 120;
constexpr int kFramesBetweenChecks = 30;
constexpr float kSecondsBetweenTaps = 0.4f;
constexpr float kSecondsToReadScreen = 1.5f;

constexpr std::string_view kPlayButton = "**/Menus/Start/Play";
constexpr std::string_view kQuickUpgradeButton = "**/Menus/Start/Quick/**/Buy";
constexpr std::string_view kReviveButton = "**/Menus/Lose/**/Revive";
constexpr std::string_view kAdvertCloseButton = "Advert/**/Close";
constexpr std::string_view kPauseButton = "**/Level/Pause/Button";
constexpr std::string_view kResumeButton = "**/Level/Pause/Screen/Resume";

struct WayOn {
    std::string_view button;
    const char* screen;
};

/// The buttons that lead to the next start screen, the most inviting first.
constexpr WayOn kWaysOn[] = {
    {kAdvertCloseButton, "advert"},
    {"**/Menus/Cases/Prize/Collect", "prize"},
    {"**/Menus/Unlock/**/Continue", "unlock"},
    {"**/Menus/Cases/Body/Open", "cases"},
    {"**/Menus/Cases/**/Back", "cases"},
    {"**/Menus/Win/**/Collect", "win"},
    {"**/Menus/Lose/**/Restart", "lose"},
};

/// The policy can't reach its end.
class Failure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The plan asked to stop here.
struct EndedEarly {};

// Empty when there is no such button or it has no point to tap. An advert not yet watched blocks
// each path, so the loops that look for a button simply go on waiting.
std::optional<Vec2> TapPointOf(std::string_view path) {
    // Closed early, an advert gives no reward.
    if (const auto advert = FindInScene<AdvertScreen>(); advert && !advert->IsWatched()) return {};
    const Ref<SceneObject> button = FindObject(path);
    return button ? Interface::TapPoint(*button) : std::nullopt;
}

/// Passes over `tried` when there is any other: a button may be there and yet do nothing.
const WayOn* FindWayOn(const WayOn* tried) {
    // The first match wins, so the order of the table is the priority. Entries are told apart by
    // address, so `tried` must point into the table.
    for (const WayOn& way : kWaysOn) {
        if (&way != tried && TapPointOf(way.button)) return &way;
    }
    // The same button is tried again only when nothing else is on offer.
    return tried && TapPointOf(tried->button) ? tried : nullptr;
}

int Balance() { return Economics::Instance() ? Economics::Instance()->Currency() : 0; }

int Health() {
    const Ref<PlayerBody> body = FindInScene<PlayerBody>();
    return body ? body->Health().currentValue : 0;
}

bool IsHostageNear() {
    constexpr float kNear = 25;
    // IsFightOn comes first because it makes sure of the main camera used in the lambda.
    return Gunner::IsFightOn() && std::ranges::any_of(FindAllInScene<Hostage>(), [](Ref<Hostage> hostage) {
               return Distance(hostage->Object().Position(), Camera::Main()->Object().Position()) < kNear;
           });
}

// Folds the raw bytes of a value into the hash. The type must have no padding and no pointers, or
// equal states would give different hashes. Multiplying after each byte makes the order count too.
template <class Plain>
void Mix(uint64_t& hash, const Plain& value) {
    constexpr uint64_t kPrime = 0x100000001B3;
    for (const std::byte byte : std::as_bytes(std::span(&value, 1)))
        hash = (hash ^ static_cast<uint8_t>(byte)) * kPrime;
}

}  // namespace

std::string Playtest::Report::ToJson() const {
    // The hash is written as text, since many JSON readers keep numbers as doubles and would lose
    // the low bits of 64.
    return Json::Object()
        .Set("levels_won", levelsWon)
        .Set("levels_lost", levelsLost)
        .Set("frames", frames)
        .Set("errors", errors)
        .Set("state_hash", fmt::format("{:016x}", stateHash))
        .Dump();
}

Playtest::Playtest(VirtualGame& game, Plan plan)
    : _game(game),
      _plan(std::move(plan)),
      _gunner(game.Input(), _plan.seed),
      _photographer(game, _plan.shotsFolder),
      _sheets(game, _plan.sheetsFolder) {
    // Two events lead here, and the exchange counts a loss once even if both are raised for it. A
    // loss after a revive counts anew, as the revive sets the outcome back.
    const auto lose = [this] {
        if (std::exchange(_outcome, Outcome::Lost) != Outcome::Lost) ++_report.levelsLost;
    };
    EventManager::onLevelWon.Add(this, [this] {
        _outcome = Outcome::Won;
        ++_report.levelsWon;
    });
    EventManager::onDiedWithLevelEnd.Add(this, lose);
    EventManager::onLevelLost.Add(this, lose);
    EventManager::onHostageDied.Add(this, [this] { _hostageDied = true; });
    EventManager::onLevelStarted.Add(this, [this] { _outcome = Outcome::Undecided; });
    EventManager::onReviveWithLevelContinue.Add(this, [this] { _outcome = Outcome::Undecided; });
}

Playtest::Report Playtest::Run() {
    // Starts the standstill timer at the present, wherever the clock stands by now.
    _standingSince = Time::RealNow();
    _game.OpenScene(_plan.firstScene.empty() ? Scenes::NameAt(0) : _plan.firstScene);
    try {
        switch (_plan.policy) {
            case Policy::Win:
                WinLevels();
                break;
            case Policy::Idle:
                StartLevel();
                Expect(PlayLevel(Manner::Idle), Outcome::Lost);
                break;
            case Policy::Hostage:
                LoseByShootingHostage();
                break;
            case Policy::Revive:
                LoseReviveAndWin();
                break;
            case Policy::Monkey:
                LetMonkeyPlay();
                break;
        }
    } catch (const Failure& failure) {
        _report.failure = failure.what();
        // No frame is run after this, so the picture must be taken without a delay.
        _photographer.Shoot("failure");
    } catch (const EndedEarly&) {
    }
    // An exception may have left PlayLevel with the finger still down.
    _gunner.LiftFinger();
    // Takes in what happened since the last regular check.
    HashState();
    _report.errors = static_cast<int>(_game.Errors().size());
    return _report;
}

void Playtest::WinLevels() {
    for (int tries = 1; _report.levelsWon < _plan.levels; ++tries) {
        StartLevel();
        // The loop adds 1 afterwards, so a win restarts the count at 1 and only losses in a row
        // add up: the third one throws.
        if (PlayLevel(Manner::Fight) == Outcome::Won) tries = 0;
        if (tries == kTriesForEachLevel) throw Failure(fmt::format("lost {} three times", Scenes::ActiveName()));
    }
    // Sees the last win through its prizes and screens, so a game that hangs there fails the run.
    ReachStartScreen();
}

void Playtest::LoseByShootingHostage() {
    while (!_hostageDied) {
        // Bounds the search: once more levels have ended than there are scenes, it gives up.
        if (_report.levelsWon + _report.levelsLost > Scenes::Count()) throw Failure("found no hostage to shoot");
        StartLevel();
        PlayLevel(Manner::ShootHostage);
    }
    _photographer.Shoot("hostage-down", 0.7f);
    // Longer than the delay of the picture above, so that it is taken before the run ends.
    Wait(kSecondsToReadScreen);
}

void Playtest::LoseReviveAndWin() {
    StartLevel();
    if (_photographer.IsWorking()) ShowPause();
    // Standing idle is how this policy loses.
    Expect(PlayLevel(Manner::Idle), Outcome::Lost);
    while (!TapPointOf(kReviveButton)) Wait(kSecondsBetweenTaps);
    Wait(kSecondsBetweenTaps);  // The screen's fade-in.
    _photographer.Shoot("lose");
    // The event of the revive ends this loop by setting the outcome back to undecided.
    while (_outcome == Outcome::Lost) {
        if (FindInScene<AdvertScreen>()) _photographer.Shoot("rewarded-advert", 1);
        // Closing goes first, so that a watched advert is put away before the button behind it is
        // tried again.
        if (!TapIfShown(kAdvertCloseButton)) TapIfShown(kReviveButton);
        Wait(kSecondsBetweenTaps);
    }
    // Goes on in the same level, without a StartLevel, and the outcome is undecided again by now.
    Expect(PlayLevel(Manner::Fight), Outcome::Won);
}

/// Pauses the fight for the photographer's sake, and goes on.
void Playtest::ShowPause() {
    while (!TapIfShown(kPauseButton)) Wait(kSecondsBetweenTaps);
    Wait(kSecondsBetweenTaps);
    _photographer.Shoot("pause");
    while (!TapIfShown(kResumeButton)) Wait(kSecondsBetweenTaps);
}

void Playtest::LetMonkeyPlay() {
    Monkey monkey(_game.Input(), _plan.seed);
    while (_report.frames < _plan.frames) {
        monkey.Act();
        // Random play makes no steady progress, so the standstill timer is set back in each frame
        // and can't fail the run.
        _standingSince = Time::RealNow();
        Step();
        if (Balance() < 0) throw Failure("the balance is below 0");
    }
    // The monkey pressed on its own account, and the gunner's LiftFinger releases only what the
    // gunner pressed.
    _game.Input().Release();
}

void Playtest::StartLevel() {
    ReachStartScreen();
    BuyUpgrades();
    _photographer.Shoot("start");
    const bool tours = _plan.toursScreens || _photographer.IsWorking();
    // Only before the last level of the plan: with three to win, once two are won. Losing that
    // level brings the tour again.
    if (tours && _report.levelsWon + 1 == _plan.levels) TourScreens();
    while (!TapIfShown(kPlayButton)) Wait(kSecondsBetweenTaps);
    // Without this the outcome of the previous level could still stand, and PlayLevel would return
    // at once.
    _outcome = Outcome::Undecided;
    // Only planned here. It is taken during the frames of PlayLevel.
    _photographer.Shoot("ride", 2.2f);
}

void Playtest::ReachStartScreen() {
    const WayOn* tried = nullptr;
    while (!TapPointOf(kPlayButton)) {
        // Something was found, so the screen gets time to settle. The search is then repeated,
        // because another button may have appeared or this one gone.
        if (FindWayOn(tried)) Wait(kSecondsToReadScreen);
        if (const WayOn* way = FindWayOn(tried)) {
            _photographer.Shoot(way->screen);
            TapIfShown(way->button);
            if (way->button.ends_with("Open")) _photographer.Shoot("reel", kSecondsToReadScreen);
            // Remembered so that the next round prefers another button, which keeps one that does
            // nothing from holding up the loop.
            tried = way;
        }
        Wait(kSecondsBetweenTaps);
    }
    Wait(kSecondsBetweenTaps);
}

void Playtest::BuyUpgrades() {
    // Until a tap buys nothing; a balance may be as large as an int goes.
    for (int64_t before = int64_t{Balance()} + 1; Balance() < before;) {
        // With 500 the loop starts from 501. A purchase that leaves 350 goes round again, since
        // 350 < 500, and a tap that leaves 350 unchanged ends it, as does a missing button.
        before = Balance();
        if (TapIfShown(kQuickUpgradeButton)) Wait(kSecondsBetweenTaps);
    }
}

/// Opens each screen that the start screen leads to.
void Playtest::TourScreens() {
    const Ref<SceneObject> ways = FindObject("**/Menus/Start/Ways");
    for (int i = 0; ways && i < ways->ChildCount(); ++i) {
        // A button here bears the name of the screen it opens, and the path of that screen's Back
        // button is built from it.
        const std::string& name = ways->Child(i).Name();
        if (!TapIfShown(ways->Child(i).Path())) continue;
        Wait(kSecondsToReadScreen);
        _photographer.Shoot(name);
        TapIfShown(fmt::format("**/Menus/{}/**/Back", name));
        // Needed before the next button can be tapped, and it also deals with whatever else has
        // come up in the meantime.
        ReachStartScreen();
    }
}

Playtest::Outcome Playtest::PlayLevel(Manner manner) {
    const float start = Time::RealNow();
    const int level = LevelManagement::RunningLevel();
    // Nothing in the loop changes the outcome directly: the events handled in the constructor do,
    // in the course of a Step.
    while (_outcome == Outcome::Undecided) {
        // Decided anew in each frame, so it fights the enemies until a hostage comes near.
        const bool hostage = manner == Manner::ShootHostage && IsHostageNear();
        const auto seconds = static_cast<float>(_game.Clock().FrameTime());
        // Comes before Step, so that the frame about to run sees this input.
        if (manner != Manner::Idle) _gunner.Act(hostage ? Gunner::Prey::Hostage : Gunner::Prey::Enemies, seconds);
        Step();
    }
    _gunner.LiftFinger();
    // One more frame, in which the game sees the finger lifted.
    Step();
    if (_plan.printsProgress) {
        fmt::print("level {:2} {:22} {} after {:4.1f} s, health {:3}, balance {}{}\n", level, Scenes::ActiveName(),
                   _outcome == Outcome::Won ? "won " : "lost", Time::RealNow() - start, Health(), Balance(),
                   _outcome == Outcome::Lost && Health() > 0 ? " (a hostage died)" : "");
    }
    return _outcome;
}

void Playtest::Expect(Outcome outcome, Outcome wanted) const {
    if (outcome != wanted)
        throw Failure(fmt::format("{} was {}", Scenes::ActiveName(), outcome == Outcome::Won ? "won" : "lost"));
}

bool Playtest::TapIfShown(std::string_view path) {
    const std::optional<Vec2> point = TapPointOf(path);
    if (!point) return false;
    _game.Input().Press(*point);
    // Press and release each get a frame of their own, or the game would never see the finger
    // down.
    Step();
    _game.Input().Release();
    Step();
    return true;
}

void Playtest::Wait(float seconds) {
    // Rounds up to whole frames: 0.05 s at 30 frames a second takes 2. It goes through Step and
    // not RunSeconds, so that hooks, pictures and checks work while waiting.
    for (double waited = 0; waited < seconds; waited += _game.Clock().FrameTime()) Step();
}

void Playtest::Step() {
    if (_plan.beforeFrame) _plan.beforeFrame();
    _game.RunFrames();
    if (_plan.afterFrame) _plan.afterFrame();
    // Thrown before the frame is photographed or counted.
    if (_plan.endsEarly && _plan.endsEarly()) throw EndedEarly();
    _photographer.Watch();
    _sheets.Watch();
    // The count goes up in each frame, while the checks below run in every thirtieth.
    if (++_report.frames % kFramesBetweenChecks != 0) return;
    HashState();
    CheckProgress();
}

void Playtest::CheckProgress() {
    // Describes progress as text, so that any change in it shows as a different string. Something
    // added here also counts as progress.
    std::string standing =
        fmt::format("{} after {} wins and {} losses", Scenes::ActiveName(), _report.levelsWon, _report.levelsLost);
    if (GameProcess::Instance() && EnemyCounter::Instance()) {
        standing += fmt::format(", {} spots reached, {} enemies left", GameProcess::Instance()->CurrentTargetIndex,
                                EnemyCounter::Instance()->CurrentEnemiesCount());
    }
    // Only a change restarts the timer. The same scene, results, spot and number of enemies for
    // more than 120 s is a standstill.
    if (std::exchange(_standing, standing) != standing) _standingSince = Time::RealNow();
    if (Time::RealNow() - _standingSince > kSecondsToBeStuck) throw Failure("stuck in " + standing);
}

// Adds to the running hash and doesn't start afresh, so a difference at one check carries on into
// the final value even if the states later agree.
void Playtest::HashState() {
    for (SceneObject* root : Scenes::Roots()) {
        root->ForEachInTree([this](const SceneObject& object) {
            // Inactive objects are left out, so switching one on or off changes the hash too.
            if (object.IsActive()) Mix(_report.stateHash, Pose{object.LocalPosition(), object.LocalRotation()});
        });
    }
    Mix(_report.stateHash, Health());
    Mix(_report.stateHash, Balance());
}
