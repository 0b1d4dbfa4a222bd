/*
 * Measures what a frame costs during one spot's fight, either as a playtest goes through it or
 * with a crowd of a set size added. `SpotWatch` reads the state of the fight from the spot's
 * trigger, and both ways lean on it: `PlayFight` to choose the frames it measures and to stop,
 * `CrowdFight` to end the playtest once the fight begins and then run the frames itself.
 */
#include "bench/fight.h"

#include "bench/heap_count.h"
#include "engine/content/template.h"
#include "engine/core/library_time.h"
#include "engine/render/window.h"
#include "engine/scene/scenes.h"
#include "level/ai/ai_entity.h"
#include "level/director/wave_trigger.h"
#include "level/enemies/body.h"
#include "player/control/player_body.h"
#include "playtest/playtest.h"

using namespace engine;

namespace {

constexpr uint64_t kSimulatedSeeds[] = {1, 2, 3};
constexpr uint64_t kDrawnSeed = 1;
constexpr int kCrowdSeed = 1;
constexpr float kCrowdWarmUpSeconds = 3;  // The last of them has come out of cover by then.
constexpr int kCrowdFrames = 180;
constexpr int kCrowdRounds = 5;        // One round's median moves by a third or more with the machine's load.
constexpr float kCrowdSpacing = 0.9f;  // Metres between neighbours.
constexpr float kUnhurtHealth = 1e6;   // The crowd would otherwise end the level at once.

/// Follows the spot's trigger through a playtest.
class SpotWatch {
public:
    explicit SpotWatch(const Spot& spot) : _spot(spot) {}

    bool IsFighting() {
        // Until the trigger is found each call looks again, but only while the spot's scene is the
        // active one; before that the spot counts as not fighting.
        if (!_trigger && Scenes::ActiveName() == _spot.scene) {
            if (const Ref<SceneObject> object = FindObject(_spot.path)) _trigger = object->Get<WaveTrigger>();
        }
        const bool fighting = _trigger && _trigger->IsFighting();
        _wasFighting = _wasFighting || fighting;
        return fighting;
    }
    // `IsFighting` is false both before and after a fight, and `_wasFighting` tells the two apart.
    // While that flag is false the second half isn't evaluated, so this method never notices a
    // fight by itself: `PlayFight` calls `IsFighting` before each frame for that.
    bool IsCleared() { return _wasFighting && !IsFighting(); }
    Ref<WaveTrigger> Trigger() const { return _trigger; }

private:
    // A reference, so the spot must outlive the watch.
    const Spot& _spot;
    Ref<WaveTrigger> _trigger;
    bool _wasFighting = false;
};

/// Plays the spot's level until the spot is cleared, measuring each frame of the fight.
void PlayFight(const Spot& spot, uint64_t seed, bool drawn, Fight& fight) {
    VirtualGame game({.seed = seed});
    SpotWatch watch(spot);
    Stopwatch frameWatch;
    bool fighting = false;
    double libraryBefore = 0;
    int64_t allocationsBefore = 0;

    const Playtest::Plan plan{
        .seed = seed,
        .firstScene = spot.scene,
        .beforeFrame =
            [&] {
                // The lookup comes before the readings and the stopwatch restarts last, which
                // keeps this bookkeeping out of the frame's figures.
                fighting = watch.IsFighting();
                libraryBefore = LibraryTime::Seconds();
                allocationsBefore = heapAllocations;
                frameWatch.Restart();
            },
        .afterFrame =
            [&] {
                // The flag was read before the frame, so the frame that ends the fight is measured
                // and the one that starts it is not.
                if (!fighting) return;
                // Both differences are taken before `Draw`, so drawing adds to the milliseconds
                // but not to the allocations or the library time.
                const auto allocations = static_cast<double>(heapAllocations - allocationsBefore);
                const double libraryMilliseconds = (LibraryTime::Seconds() - libraryBefore) * 1000;
                if (drawn) {
                    const DrawStats stats = game.Window().Draw();
                    fight.heaviest.drawCalls = std::max(fight.heaviest.drawCalls, stats.drawCalls);
                    fight.heaviest.triangles = std::max(fight.heaviest.triangles, stats.triangles);
                }
                fight.milliseconds.Add(frameWatch.Milliseconds());
                fight.heapAllocations.Add(allocations);
                fight.libraryMilliseconds += libraryMilliseconds;
            },
        .endsEarly = [&] { return watch.IsCleared(); },
    };
    if (drawn) game.Window();  // Opened before the fight, as the game's window is.
    Playtest(game, plan).Run();
}

// Ring r has 8r places, and the centre is left out because the first enemy stands there. Place 10
// passes the 8 of ring 1 and is place 2 of ring 2, whose 16 places make 4 to an edge: edge 0,
// along 2, so {-2, -2} + {2, 0} = {0, -2}, which is 1.8 m away.
Vec3 CrowdOffset(int place) {
    // Rings of a square grid round the first enemy, nearest first.
    for (int ring = 1;; ++ring) {
        const int side = 2 * ring + 1, inRing = side * side - (side - 2) * (side - 2);
        if (place < inRing) {
            // Each edge stops one short of the next corner, where the next edge begins, so no
            // place is given twice.
            const int edge = place / (inRing / 4), along = place % (inRing / 4);
            const Vec2 corner[] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
            const Vec2 step[] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
            const Vec2 at = corner[edge] * static_cast<float>(ring) + step[edge] * static_cast<float>(along);
            return Vec3(at.x, 0, at.y) * kCrowdSpacing;
        }
        place -= inRing;
    }
}

/// Adds gunmen round the spot's own enemies, and sends them into the fight.
void AddCrowd(VirtualGame& game, const WaveTrigger& trigger, int count) {
    // Adding anyone needs at least one entity still there, as the places are dealt out modulo the
    // number of anchors.
    std::vector<Vec3> anchors;
    for (const Ref<AIEntity>& entity : trigger.Entities) {
        if (entity) anchors.push_back(entity->Object().Position());
    }
    const Vec3 player = FindInScene<PlayerBody>()->Object().Position();
    const Ref<Template> gunman = Assets::Load<Template>("enemies/gunman");
    std::vector<Ref<AIEntity>> crowd;
    for (int i = 0; i < count; ++i) {
        // Dealt to the anchors in turn: with 3 of them, enemy 7 goes to anchor 1 (7 % 3) at its
        // place 2 (7 / 3).
        const Vec3 at = anchors[i % anchors.size()] + CrowdOffset(i / static_cast<int>(anchors.size()));
        const Vec3 facing = player - at;
        SceneObject& enemy = gunman->Instantiate({at, Quat::Look({facing.x, 0, facing.z})});
        crowd.push_back(enemy.GetInChildren<AIEntity>());
    }
    game.RunFrames();  // That starts them; only then do they take orders.
    for (const Ref<AIEntity>& entity : crowd) entity->Peek();
}

// Counts over the whole scene and not just the spot, so enemies elsewhere lower the number that
// `CrowdFight` adds.
int LiveEnemies() {
    return static_cast<int>(std::ranges::count_if(FindAllInScene<AIEntity>(), [](const Ref<AIEntity>& entity) {
        return entity->Body() && !entity->Body()->IsDied();
    }));
}

Crowded CrowdFight(const Spot& spot, int enemies) {
    VirtualGame game({.seed = kCrowdSeed});
    SpotWatch watch(spot);
    Playtest(game, {.seed = kCrowdSeed, .firstScene = spot.scene, .endsEarly = [&] { return watch.IsFighting(); }})
        .Run();
    FindInScene<PlayerBody>()->UpgradeHealth(kUnhurtHealth);
    // Tops the scene up to the wanted number: with 4 alive and 100 wanted, 96 are added, and none
    // when enough are alive already. Using the trigger relies on the playtest having ended through
    // `IsFighting`, which is true only once it is found.
    AddCrowd(game, *watch.Trigger(), enemies - LiveEnemies());
    game.RunSeconds(kCrowdWarmUpSeconds);

    Samples milliseconds;
    for (int frame = 0; frame < kCrowdFrames; ++frame) {
        const Stopwatch frameWatch;
        game.RunFrames();
        milliseconds.Add(frameWatch.Milliseconds());
    }
    return {LiveEnemies(), milliseconds.Median()};
}

}  // namespace

Fight SimulateFight(const Spot& spot) {
    Fight fight;
    for (const uint64_t seed : kSimulatedSeeds) PlayFight(spot, seed, false, fight);
    return fight;
}

Fight DrawFight(const Spot& spot) {
    Fight fight;
    PlayFight(spot, kDrawnSeed, true, fight);
    return fight;
}

CrowdComparison CompareCrowds(const Spot& spot, int fewEnemies, int manyEnemies) {
    CrowdComparison comparison;
    Samples few, many;
    // The two sizes alternate so that a change in the machine's load falls on both. The enemy
    // counts kept are those of the last round, while the times are replaced below by the medians
    // over the rounds.
    for (int round = 0; round < kCrowdRounds; ++round) {
        comparison.few = CrowdFight(spot, fewEnemies);
        comparison.many = CrowdFight(spot, manyEnemies);
        few.Add(comparison.few.milliseconds);
        many.Add(comparison.many.milliseconds);
    }
    comparison.few.milliseconds = few.Median();
    comparison.many.milliseconds = many.Median();
    return comparison;
}
