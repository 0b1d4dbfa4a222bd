/*
 * Matches clip tracks to numbered channels, one for each bone and kind or component field, and
 * mixes values through them. Sample fills a layer's pose, Overlay lays it over one begun by
 * FillWithRest, and Write puts the result into the scene. Bone values are relative to the rest
 * taken at binding, while property values are absolute. Bind may append channels: old indices stay
 * valid, but poses and masks made before it are then too short.
 */
#include "engine/animation/rig.h"

#include "engine/core/log.h"

namespace engine {

void ChannelSample::Accumulate(const ChannelSample& other, float share) {
    const float added = other.weight * share;
    if (added <= 0) return;
    if (weight <= 0) {
        *this = {other.value, other.rotation, added};
        return;
    }
    // A running average: 2 at weight 0.5, then 4 at weight 0.5, gives 3 at weight 1. The weight
    // must grow before the division. It stays below 1 where only some clips move the channel, and
    // Overlay uses it as opacity.
    weight += added;
    value = Lerp(value, other.value, added / weight);
    rotation = Lerp(rotation, other.rotation, added / weight);
}

BoundClip Rig::Bind(Ref<AnimationClip> clip) {
    BoundClip bound{clip};
    // Goes from the clip down through those it lies over, so the upper clip claims a channel first
    // and the check for a bound channel drops the lower track.
    for (; clip; clip = clip->Over()) {
        const auto bind = [&](const Keyframes& keys, const Channel& channel) {
            if (keys.IsEmpty() || !channel.bone) return;
            const size_t index = IndexOf(channel);
            if (std::ranges::count(bound.tracks, index, &BoundClip::Track::channel) > 0) return;
            bound.tracks.push_back({.keys = &keys, .length = clip->Length(), .channel = index});
        };
        for (const AnimationClip::Track& track : clip->Tracks()) {
            const Ref<SceneObject> bone = Bone(track.bone);
            if (!bone) continue;
            bind(track.position, {.bone = bone, .kind = Kind::Position, .rest = bone->LocalPosition()});
            // The rest position goes along for ReseatJoints.
            bind(track.rotation, {.bone = bone,
                                  .kind = Kind::Rotation,
                                  .rest = bone->LocalPosition(),
                                  .restRotation = bone->LocalRotation()});
            bind(track.scale, {.bone = bone, .kind = Kind::Scale, .rest = bone->LocalScale()});
            if (!track.property.empty()) bind(track.values, PropertyChannel(*bone, track.property));
        }
    }
    return bound;
}

std::vector<bool> Rig::Mask(std::span<const std::string> bones) {
    std::vector<bool> mask(_channels.size(), bones.empty());
    for (const std::string& name : bones) {
        const Ref<SceneObject> top = Bone(name);
        // A name that finds no bone selects nothing, but the mask still starts out empty rather
        // than full.
        for (size_t i = 0; top && i < _channels.size(); ++i) mask[i] = mask[i] || _channels[i].bone->IsWithin(*top);
    }
    return mask;
}

void Rig::Sample(BoundClip& bound, float progress, float weight, RigPose& pose) const {
    if (!bound.clip || weight <= 0) return;
    // Looping progress wraps, 2.25 to 0.25; otherwise the clip holds its first or last moment.
    const float share = bound.clip->Loops() ? Repeat(progress, 1) : Clamp01(progress);
    for (BoundClip::Track& track : bound.tracks) {
        // Each track is scaled by its own clip's length: halfway through a clip of 2 seconds laid
        // over one of 3, their tracks are read at 1 and 1.5.
        const Vec3 value = track.keys->At(share * track.length, track.nextKey);
        const bool turns = _channels[track.channel].kind == Kind::Rotation;
        // Rotation keys are Euler angles, turned into quaternions here so that the mixing is done
        // on those.
        pose[track.channel].Accumulate({value, turns ? Quat::Euler(value) : Quat(), 1}, weight);
    }
}

void Rig::FillWithRest(RigPose& pose) const {
    pose.assign(_channels.size(), {.weight = 1});
    for (size_t i = 0; i < _channels.size(); ++i) {
        // A scale is a factor, so one leaves it unchanged; a property has no neutral value and
        // starts from its rest.
        if (_channels[i].kind == Kind::Scale) pose[i].value = Vec3::One();
        if (_channels[i].kind == Kind::Property) pose[i].value = _channels[i].rest;
    }
}

void Rig::Overlay(const RigPose& layer, const std::vector<bool>& mask, bool additive, RigPose& pose) const {
    for (size_t i = 0; i < _channels.size(); ++i) {
        const ChannelSample& top = layer[i];
        if (top.weight <= 0 || !mask[i]) continue;
        ChannelSample& below = pose[i];
        if (_channels[i].kind == Kind::Rotation) {
            // The added turn is multiplied on the right, so it applies in the frame of the pose
            // below.
            below.rotation = Lerp(below.rotation, additive ? below.rotation * top.rotation : top.rotation, top.weight);
        } else {
            const Vec3 sum = _channels[i].kind == Kind::Scale ? below.value * top.value : below.value + top.value;
            below.value = Lerp(below.value, additive ? sum : top.value, top.weight);
        }
    }
}

void Rig::Write(const RigPose& pose) const {
    for (size_t i = 0; i < _channels.size(); ++i) {
        const Channel& channel = _channels[i];
        if (!channel.bone) continue;
        switch (channel.kind) {
            case Kind::Position:
                channel.bone->SetLocalPosition(channel.rest + pose[i].value);
                break;
            case Kind::Rotation:
                channel.bone->SetLocalRotation(channel.restRotation * pose[i].rotation);
                break;
            case Kind::Scale:
                channel.bone->SetLocalScale(channel.rest * pose[i].value);
                break;
            case Kind::Property:
                WriteProperty(channel, pose[i].value.x);
                break;
        }
    }
}

void Rig::ReseatJoints() const {
    for (const Channel& channel : _channels) {
        // The root is left alone, as putting it back would undo any move made since binding.
        if (channel.kind == Kind::Rotation && channel.bone && channel.bone != _root)
            channel.bone->SetLocalPosition(channel.rest);
    }
}

Ref<SceneObject> Rig::Bone(const std::string& name) {
    const auto [entry, isNew] = _bones.try_emplace(name);
    // A failed search is remembered too, so a missing bone is looked for only once. The empty name
    // means the root.
    if (isNew) entry->second = name.empty() ? _root : _root->Find("**/" + name);
    return entry->second;
}

Rig::Channel Rig::PropertyChannel(SceneObject& bone, const std::string& name) {
    for (const auto& component : bone.Components()) {
        const TypeInfo& type = component->DescribedType();
        const std::string prefix = type.Name() + '.';
        // Names have the form type, dot, field. A component that matches the type but lacks a
        // usable field is passed over for the next one.
        if (!name.starts_with(prefix)) continue;
        Property property{*component};
        // The cast to void* gives the start of the whole object, wherever its Component base lies
        // within it.
        type.ForEachField(dynamic_cast<void*>(component.get()), [&](const FieldInfo& field, void* value) {
            if (name.compare(prefix.size(), name.npos, field.name) != 0) return;
            if (field.codec == &kCodecOf<float>) property.number = static_cast<float*>(value);
            if (field.codec == &kCodecOf<bool>) property.flag = static_cast<bool*>(value);
        });
        if (!property.number && !property.flag) continue;
        // Clips that name the same field must share one entry, since IndexOf tells property
        // channels apart by this index.
        const auto known = std::ranges::find_if(_properties, [&](const Property& other) {
            return other.number == property.number && other.flag == property.flag;
        });
        // Taken before push_back, which may invalidate `known`; at the end it is already the index
        // of the new entry.
        const auto index = static_cast<uint16_t>(known - _properties.begin());
        if (known == _properties.end()) _properties.push_back(property);
        Channel channel{.bone = bone, .kind = Kind::Property, .property = index};
        channel.rest.x = property.number ? *property.number : *property.flag;
        return channel;
    }
    LogError("{} has no float or bool field \"{}\" to animate", bone.Path(), name);
    // Without a bone, the channel is dropped by Bind.
    return {.kind = Kind::Property};
}

void Rig::WriteProperty(const Channel& channel, float value) const {
    const Property& property = _properties[channel.property];
    if (!property.component) return;
    const bool on = value >= 0.5f;
    // The exchange writes the value and yields the old one, so OnEdited runs only on a real
    // change. A mixed flag counts as on from 0.5.
    const bool changed =
        property.number ? std::exchange(*property.number, value) != value : std::exchange(*property.flag, on) != on;
    if (changed) property.component->OnEdited();
}

size_t Rig::IndexOf(const Channel& channel) {
    const auto found = std::ranges::find_if(_channels, [&](const Channel& known) {
        return known.kind == channel.kind && known.bone == channel.bone && known.property == channel.property;
    });
    // A known channel keeps its first rest, so binding another clip later, with the bones already
    // moved, doesn't shift it.
    if (found != _channels.end()) return found - _channels.begin();
    _channels.push_back(channel);
    return _channels.size() - 1;
}

}  // namespace engine
