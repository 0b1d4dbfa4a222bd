/*
 * Describes animation clips to the content system and checks them once their fields are filled in.
 * `OnEdited` rejects a clip that contradicts itself and then prepares its keyframes for looping,
 * so that playback can rely on key and event times lying within the clip. Event calls are compared
 * with the type registry of the current application, which must therefore exist, with its types
 * registered, before a clip with events is checked.
 */
#include "engine/animation/animation_clip.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/scene/application.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

/// An event goes to whichever object near the sender answers, so only a name that no type answers to is surely a
/// mistake.
bool SomeTypeAnswers(std::string_view call) {
    const TypeRegistry& types = Application::Current().Types();
    const auto answers = [](const TypeInfo& type, std::string_view name) {
        return type.FindOperation(name) || (type.isComponent && name == "SetEnabled");
    };
    // The last dot divides type from operation, so "a.B.Play" asks the type "a.B" for "Play". A
    // call without a dot may match the scene object or any named type.
    if (const size_t dot = call.rfind('.'); dot != std::string_view::npos) {
        const TypeInfo* type = types.Find(call.substr(0, dot));
        return type && answers(*type, call.substr(dot + 1));
    }
    return TypeOf<SceneObject>().FindOperation(call) ||
           std::ranges::any_of(types.Named(), [&](const auto& entry) { return answers(*entry.second, call); });
}

}  // namespace

void AnimationClip::Track::Describe(Type<Track>& type) {
    type.Field<&Track::bone>("bone")
        .Field<&Track::property>("property")
        .Field<&Track::position>("position")
        .Field<&Track::rotation>("rotation")
        .Field<&Track::scale>("scale")
        .Field<&Track::values>("values")
        .Field<&Track::linear>("linear");
}

void AnimationClip::Event::Describe(Type<Event>& type) {
    type.Field<&Event::time>("time").Field<&Event::call>("call").Field<&Event::with>("with");
}

void AnimationClip::Describe(Type<AnimationClip>& type) {
    type.Field<&AnimationClip::_length>("length").Range(0.001, 3600);
    type.Field<&AnimationClip::_loop>("loop")
        .Field<&AnimationClip::_over>("over")
        .Field<&AnimationClip::_tracks>("tracks")
        .Field<&AnimationClip::_events>("events");
}

void AnimationClip::OnEdited() {
    // Follows the whole chain and not just the next clip: if A lies over B and B over A, the walk
    // from A comes back to A and is refused.
    for (Ref<AnimationClip> below = _over; below; below = below->_over) {
        if (below == this) throw ContentError("a clip can't lie over itself");
    }
    for (Track& track : _tracks) {
        // The two sides differ exactly when one of the pair is present without the other.
        if (track.property.empty() != track.values.IsEmpty()) {
            throw ContentError(
                fmt::format("the track of \"{}\" needs both a property and values, or neither", track.bone));
        }
        for (Keyframes* keys : {&track.position, &track.rotation, &track.scale, &track.values}) {
            if (keys->LastTime() > _length)
                throw ContentError(fmt::format("\"{}\" has a key after the clip's end", track.bone));
            // Must follow the length check, since a looping clip joins its keys over its full
            // length. One that plays once passes 0 instead.
            keys->Join(_loop ? _length : 0, track.linear);
        }
    }
    for (const Event& event : _events) {
        // Both ends are allowed: in a clip of 2 seconds, events at 0 and at 2 pass.
        if (event.time < 0 || event.time > _length)
            throw ContentError(fmt::format("the event \"{}\" lies outside the clip", event.call));
        if (!SomeTypeAnswers(event.call))
            throw ContentError(fmt::format("no type has an operation \"{}\"", event.call));
    }
}

void ClipOverride::Describe(Type<ClipOverride>& type) {
    type.Field<&ClipOverride::original>("original").Field<&ClipOverride::replacement>("replacement");
}

}  // namespace engine
