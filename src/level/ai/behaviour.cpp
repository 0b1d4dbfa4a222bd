/*
 * Runs an enemy's behaviours as a chain. Activate waits out a delay before Begin raises the start
 * event, calls the hook and starts the sub-behaviours; Deactivate mirrors this, then waits again
 * before ActivateNext picks a successor. The deaths and revivals of player and hostage pause and
 * resume the chain while the component is enabled. Both delays are kept as tweens so that they can
 * be held, resumed or killed.
 */
#include "level/ai/behaviour.h"

#include <utility>

#include "engine/core/random.h"
#include "foundation/shell/event_manager.h"
#include "level/ai/enemy_delay.h"

using namespace engine;

namespace {

constexpr double kTicksPerSecond = 1e7;

/// The clock is mixed into the stream instead of replacing it, so a run still follows from its
/// seed, and enemies that choose in the same frame don't all choose alike.
void StirRandomWithClock() {
    // The cast goes through 64 bits because the tick count is far too large for 32, and converting
    // such a double directly would be undefined. The low 32 bits that remain repeat about every
    // 429 seconds.
    const auto ticks = static_cast<uint32_t>(static_cast<uint64_t>(Time::UtcSeconds() * kTicksPerSecond));
    // The upper half comes from the current stream and the lower from the clock, so two calls
    // within one tick can still get different seeds.
    Random().Seed(uint64_t{Random().Bits()} << 32 | ticks);
}

}  // namespace

void SubBehaviour::SubBehaviourStruct::Describe(Type<SubBehaviourStruct>& type) {
    type.Field<&SubBehaviourStruct::onActivated>("onActivated")
        .Field<&SubBehaviourStruct::onDeactivated>("onDeactivated");
}

void SubBehaviour::Describe(Type<SubBehaviour>& type) {
    type.Field<&SubBehaviour::_subBehaviourStruct>("_subBehaviourStruct")
        .Operation<&SubBehaviour::Activate>("Activate")
        .Operation<&SubBehaviour::Deactivate>("Deactivate");
}

void Behaviour::PausePlayEvents::Describe(Type<PausePlayEvents>& type) {
    type.Field<&PausePlayEvents::onPaused>("onPaused").Field<&PausePlayEvents::onPlayed>("onPlayed");
}

void Behaviour::BehaviourStruct::Describe(Type<BehaviourStruct>& type) {
    type.Field<&BehaviourStruct::onBehaviourStarted>("onBehaviourStarted")
        .Field<&BehaviourStruct::onBehaviourFinished>("onBehaviourFinished")
        .Field<&BehaviourStruct::pausePlayEvents>("pausePlayEvents")
        .Field<&BehaviourStruct::delayBefore>("delayBefore")
        .Field<&BehaviourStruct::delayAfter>("delayAfter")
        .Field<&BehaviourStruct::nextBehaviourInvokeType>("nextBehaviourInvokeType")
        .Field<&BehaviourStruct::randomizeType>("randomizeType")
        .Field<&BehaviourStruct::invokeNextBehaviour>("invokeNextBehaviour")
        .Field<&BehaviourStruct::nextBehaviours>("nextBehaviours")
        .Field<&BehaviourStruct::subBehaviours>("subBehaviours");
}

void Behaviour::Describe(Type<Behaviour>& type) {
    type.Field<&Behaviour::_behaviour>("_behaviour")
        .Operation<&Behaviour::Activate>("Activate")
        .Operation<&Behaviour::Deactivate>("Deactivate")
        .Operation<&Behaviour::SetupAsFinite>("SetupAsFinite")
        .Operation<&Behaviour::Pause>("Pause")
        .Operation<&Behaviour::Play>("Play");
}

void Behaviour::OnEnabled() {
    EventManager::onHostageDied.Add(this, &Behaviour::Pause);
    EventManager::onPlayerDied.Add(this, &Behaviour::Pause);
    EventManager::onHostageRevive.Add(this, &Behaviour::Play);
    EventManager::onPlayerRevive.Add(this, &Behaviour::Play);
}

void Behaviour::OnDisabled() {
    EventManager::onHostageDied.Remove(this, &Behaviour::Pause);
    EventManager::onPlayerDied.Remove(this, &Behaviour::Pause);
    EventManager::onHostageRevive.Remove(this, &Behaviour::Play);
    EventManager::onPlayerRevive.Remove(this, &Behaviour::Play);
}

void Behaviour::Activate() {
    if (_isActivated) return;
    // Set before the delay and not in Begin, so a second Activate during the wait is ignored.
    _isActivated = true;
    _delayBeforeTween = EnemyDelay(*this, _behaviour.delayBefore.Random(), [this] { Begin(); });
}

void Behaviour::Begin() {
    _behaviour.onBehaviourStarted.Raise();
    OnActivate();
    ActivateAll(_behaviour.subBehaviours);
}

void Behaviour::Deactivate() {
    if (!_isActivated) return;
    if (_isPaused) {
        // While paused, the request is only noted and the behaviour stays activated. If it may
        // invoke a next one, Play carries the request out.
        _deactivateOnPlay = true;
        return;
    }
    _isActivated = false;
    _behaviour.onBehaviourFinished.Raise();
    OnDeactivate();
    DeactivateAll(_behaviour.subBehaviours);
    _delayAfterTween = EnemyDelay(*this, _behaviour.delayAfter.Random(), [this] { ActivateNext(); });
}

void Behaviour::ActivateNext() {
    // The chain ends here when no successor is wanted or listed; this also keeps the remainder by
    // the list's size, used below, from dividing by zero.
    if (!_behaviour.invokeNextBehaviour || _behaviour.nextBehaviours.empty()) return;
    // With randomizeType set, a random draw decides each time between the two ways of choosing,
    // and nextBehaviourInvokeType is not consulted.
    const bool atRandom = _behaviour.randomizeType
                              ? Random().Range(0, 2) == 1
                              : _behaviour.nextBehaviourInvokeType == NextBehaviourInvokeType::Random;
    _behaviour.nextBehaviours[atRandom ? TakeNextAtRandom() : TakeNextInTurn()]->Activate();
}

size_t Behaviour::TakeNextInTurn() {
    // Returns the stored index and moves it on in one step: with 3 behaviours, a stored 2 is
    // returned and 0 is stored.
    return std::exchange(_lastBehaviourIndex, (_lastBehaviourIndex + 1) % _behaviour.nextBehaviours.size());
}

size_t Behaviour::TakeNextAtRandom() {
    StirRandomWithClock();
    const size_t count = _behaviour.nextBehaviours.size();
    // The remainder keeps the stored index within the list: with 3 behaviours, a draw of 2 stores
    // 0.
    _lastBehaviourIndex = (Random().Index(count) + 1) % count;
    return Random().Index(count);
}

void Behaviour::Pause() {
    _isPaused = true;
    // Without a successor the delays are killed instead of held, and neither the event nor the
    // hook follows. The qualified name makes sure that this class's own version runs, even if a
    // subclass overrides it.
    if (!_behaviour.invokeNextBehaviour) return Behaviour::CancelDelays();
    _delayBeforeTween.Pause();
    _delayAfterTween.Pause();
    _behaviour.pausePlayEvents.onPaused.Raise();
    Paused();
}

void Behaviour::Play() {
    _isPaused = false;
    if (!_behaviour.invokeNextBehaviour) return Behaviour::CancelDelays();
    _delayBeforeTween.Resume();
    _delayAfterTween.Resume();
    // By now _isPaused must be false, or Deactivate would only note the request again. The
    // exchange clears the note first, so it is carried out once. As the delays have already been
    // resumed, the closing delay that Deactivate starts runs on normally.
    if (std::exchange(_deactivateOnPlay, false)) Deactivate();
    _behaviour.pausePlayEvents.onPlayed.Raise();
    Played();
}

void Behaviour::CancelDelays() {
    _delayBeforeTween.Kill();
    _delayAfterTween.Kill();
}

void Behaviour::SetupDelays(MinMaxFloat before, MinMaxFloat after) {
    // A delay that is already running keeps its length; the new ranges count from the next
    // Activate or Deactivate, where the values are drawn.
    _behaviour.delayBefore = before;
    _behaviour.delayAfter = after;
}

// The callback is taken by value so that it lives in the routine's frame and outlasts the wait,
// whatever happens to the caller's copy.
Routine Behaviour::DelayedFunction(float delay, std::function<void()> callback) {
    co_await Seconds(delay);
    callback();
}

void Behaviour::ActivateAll(const SubBehaviours& subBehaviours) {
    for (const Ref<SubBehaviour>& subBehaviour : subBehaviours) subBehaviour->Activate();
}

void Behaviour::DeactivateAll(const SubBehaviours& subBehaviours) {
    for (const Ref<SubBehaviour>& subBehaviour : subBehaviours) subBehaviour->Deactivate();
}
