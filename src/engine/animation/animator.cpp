/*
 * Plays animator controllers on scene objects. `AnimationSystem` holds the enabled animators and
 * advances each of them in turn; an animator moves its layers on, builds a pose in the buffer that
 * the system shares out, writes it to its objects and finally sends the clip events it collected.
 * The link to the objects, kept in `Playback`, is made lazily by `Prepared` and undone by
 * `SetController`, so code that needs layers or the rig has to go through `Prepared` first.
 */
#include "engine/animation/animator.h"

#include "engine/animation/layer_player.h"
#include "engine/content/binding.h"
#include "engine/core/log.h"
#include "engine/scene/system.h"

namespace engine {
namespace {

constexpr size_t kUsualEventsInAFrame = 4;

// An entry without a replacement is skipped, so a later entry for the same clip can still take
// effect.
Ref<AnimationClip> Replaced(Ref<AnimationClip> clip, std::span<const ClipOverride> overrides) {
    for (const ClipOverride& entry : overrides) {
        if (entry.original == clip && entry.replacement) return entry.replacement;
    }
    return clip;
}

// Climbs from the sender through its parents and stops at the first object with a matching
// operation. If none has one, the event is dropped without a message.
void Send(const AnimationClip::Event& event, SceneObject& sender) {
    for (Ref<SceneObject> object = sender; object; object = object->Parent()) {
        if (const auto binding = Binding::Find(*object, event.call, event.with)) return binding->Invoke();
    }
}

}  // namespace

/// Advances the enabled animators, in the order in which they were enabled.
class AnimationSystem : public System {
public:
    void Add(Animator& animator) { _animators.push_back(animator); }
    // Leaves an empty slot and doesn't erase, because an animator may be disabled while
    // `AdvanceRest` walks the list, and a shift would make it skip a neighbour.
    void Remove(Animator& animator) { std::ranges::replace(_animators, &animator, nullptr); }

    void Animate() override {
        // The one place where slots are removed, just before the count restarts, so no position in
        // the list is still in use.
        std::erase(_animators, nullptr);
        _advancedCount = 0;
        AdvanceRest(true);
    }

    /// Those enabled late in the frame would otherwise be drawn once in their rest pose.
    void EndFrame() override { AdvanceRest(false); }

    /// Where each animator in turn builds the pose it then writes: one for all keeps a crowd's
    /// posing in the cache.
    RigPose& Pose() { return _pose; }

private:
    void AdvanceRest(bool timePasses) {
        // The size is read anew each time, so animators added during the walk get their turn too.
        // The count outlives the call: if `Animate` handled 5 and 2 more are enabled afterwards,
        // `EndFrame` takes up at index 5 and poses just those 2, with no time passing.
        while (_advancedCount < _animators.size()) {
            // A copy, since an animator enabled meanwhile may make the list reallocate.
            const Ref<Animator> animator = _animators[_advancedCount++];
            if (animator.Identity().IsAlive()) Guarded(animator.Identity(), [&] { animator->Advance(timePasses); });
        }
    }

    std::vector<Ref<Animator>> _animators;
    size_t _advancedCount = 0;
    RigPose _pose;
};

/// The controller at work on this animator's objects. It is bound to them when first needed.
struct Animator::Playback {
    // The rig must exist before any clip is bound, because `bind` goes through it. The
    // controller's overrides apply first and the animator's own to their result: with A to B in
    // the controller and B to C here, A plays as C.
    void Bind(SceneObject& root, const AnimatorController& controller) {
        rig.emplace(root);
        const LayerPlayer::Binder bind = [&](Ref<AnimationClip> clip) {
            return rig->Bind(Replaced(Replaced(clip, controller.Overrides()), overrides));
        };
        stance = bind(controller.Stance());
        for (const AnimatorController::Layer& layer : controller.Layers()) {
            // The number of layers built so far is the index of the one being added.
            layers.emplace_back(layer, controller.FirstState(layers.size()), parameters, bind);
        }
        for (LayerPlayer& layer : layers) layer.FitTo(*rig);
        events.reserve(kUsualEventsInAFrame);
    }

    // Puts the objects back into their rest pose before letting go of the rig, so the next
    // controller doesn't start from the last one's pose. Dropping the rig is what makes `Prepared`
    // bind again.
    void Unbind() {
        if (!rig) return;
        // It may be called while another animator writes the shared pose.
        RigPose pose;
        rig->FillWithRest(pose);
        rig->Write(pose);
        layers.clear();
        rig.reset();
    }

    void Pose() {
        RigPose& pose = Use<AnimationSystem>().Pose();
        rig->FillWithRest(pose);
        // Only the channels that the stance keys give up their rest weight; the others keep the
        // rest pose beneath the layers.
        for (const BoundClip::Track& track : stance.tracks) pose[track.channel].weight = 0;
        rig->Sample(stance, stanceProgress, 1, pose);
        for (LayerPlayer& layer : layers) layer.LayOver(*rig, pose);
        rig->Write(pose);
    }

    // Null for an index out of range, and for every index while nothing is bound.
    LayerPlayer* Layer(int index) { return index >= 0 && index < std::ssize(layers) ? &layers[index] : nullptr; }

    AnimatorParameters parameters;
    std::vector<ClipOverride> overrides;
    std::optional<Rig> rig;
    BoundClip stance;
    float stanceProgress = 0;
    std::vector<LayerPlayer> layers;
    LayerPlayer::Events events;
    bool released = false;  ///< It was switched off while its objects stayed in the scene.
};

void Animator::Describe(Type<Animator>& type) {
    type.Field<&Animator::_controller>("controller")
        .Field<&Animator::_speed>("speed")
        .Field<&Animator::_realTime>("realTime")
        .Operation<&Animator::PlayNamed>("Play")
        .Operation<&Animator::TriggerNamed>("SetTrigger");
}

// Defined here, as is the destructor, because `unique_ptr` needs the complete `Playback`, which
// the header only declares.
Animator::Animator() : _playback(std::make_unique<Playback>()) {}
Animator::~Animator() = default;

void Animator::OnEnabled() {
    // The flag is cleared even when there is no rig, so it counts for one enabling only.
    if (std::exchange(_playback->released, false) && _playback->rig) _playback->rig->ReseatJoints();
    Use<AnimationSystem>().Add(*this);
}

void Animator::OnDisabled() {
    Use<AnimationSystem>().Remove(*this);
    // If the object is still active, only this component was switched off, and its states and
    // triggers are kept for its return. If the object itself left the scene, the triggers are
    // dropped and the layers reset.
    _playback->released = Object().IsActive();
    if (_playback->released) return;
    _playback->parameters.DropTriggers();
    for (LayerPlayer& layer : _playback->layers) layer.Reset();
}

void Animator::SetController(Ref<AnimatorController> controller, std::span<const ClipOverride> overrides) {
    // Comes before the new overrides and controller are stored; they take effect at the next
    // binding. Parameters other than triggers keep their values.
    _playback->Unbind();
    _playback->parameters.DropTriggers();
    _playback->overrides.assign(overrides.begin(), overrides.end());
    _controller = controller;
}

void Animator::SetFloat(AnimatorName parameter, float value) { _playback->parameters.Set(parameter, value); }
void Animator::SetTrigger(AnimatorName parameter) { _playback->parameters.Trigger(parameter); }
float Animator::GetFloat(AnimatorName parameter) const { return _playback->parameters.Get(parameter); }

void Animator::Play(std::string_view state, int layer, float progress) {
    // An index is found only in an existing layer, so the layer pointer can't be null here.
    if (const auto index = FindState(state, layer)) Prepared().Layer(layer)->Jump(*index, progress);
}

void Animator::CrossFade(std::string_view state, float fraction, int layer) {
    if (const auto index = FindState(state, layer)) Prepared().Layer(layer)->CrossFade(*index, fraction);
}

std::string_view Animator::CurrentStateName(int layer) const {
    const LayerPlayer* player = Prepared().Layer(layer);
    return player ? player->CurrentState().name : std::string_view();
}

std::string_view Animator::CurrentClipName(int layer) const {
    const LayerPlayer* player = Prepared().Layer(layer);
    return player && player->CurrentClip() ? player->CurrentClip()->AssetName() : std::string_view();
}

// Without a controller there is nothing to bind and the layers stay empty, which callers see as a
// null layer.
Animator::Playback& Animator::Prepared() const {
    if (_controller && !_playback->rig) _playback->Bind(Object(), *_controller);
    return *_playback;
}

std::optional<size_t> Animator::FindState(std::string_view state, int layer) const {
    const LayerPlayer* player = Prepared().Layer(layer);
    const auto index = player ? player->Layer().Find(state) : std::nullopt;
    if (!index) LogWarning("{} has no state \"{}\" in layer {}", DebugName(), state, layer);
    return index;
}

void Animator::Advance(bool timePasses) {
    if (!_controller) return;
    Playback& playback = Prepared();
    // Zero seconds still runs the steps below, which is how an animator enabled late gets its pose
    // without moving on.
    const float seconds = timePasses ? _speed * (_realTime ? Time::RealDelta() : Time::Delta()) : 0;
    playback.events.clear();
    for (LayerPlayer& layer : playback.layers) layer.Advance(seconds, playback.events);
    // Waits until every layer has advanced, so that one trigger can start transitions in several
    // layers.
    playback.parameters.DropUsedTriggers();
    // Counted in lengths of the clip: half a second of a 2 second stance adds 0.25.
    if (playback.stance.clip) playback.stanceProgress += seconds / playback.stance.clip->Length();
    playback.Pose();
    // Last, because a receiver may do anything to this animator.
    for (size_t i = 0; i < playback.events.size(); ++i) Send(*playback.events[i], Object());
}

}  // namespace engine
