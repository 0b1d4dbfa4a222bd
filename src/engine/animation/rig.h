#pragma once
#include <map>
#include <span>

#include "engine/animation/animation_clip.h"
#include "engine/scene/component.h"

namespace engine {

/// The value of one channel, relative to its rest, and how much say the clips have in it.
struct ChannelSample {
    Vec3 value;     ///< An offset, a scale factor, or a property's value.
    Quat rotation;  ///< Instead of `value`, in a rotation channel.
    float weight = 0;

    /// Mixes in another value, in proportion to its weight.
    void Accumulate(const ChannelSample& other, float share);
};

/// A sample for each channel of a rig.
using RigPose = std::vector<ChannelSample>;

/// A clip whose tracks have been matched to the channels of one rig.
struct BoundClip {
    struct Track {
        const Keyframes* keys;  ///< Belongs to `clip` or a clip below it.
        float length;           ///< Of that clip.
        int nextKey = 0;        ///< Where the last search of `keys` ended.
        size_t channel;
    };

    Ref<AnimationClip> clip;
    std::vector<Track> tracks;
};

/// Everything that an animator's clips can change below it, as numbered channels.
class Rig {
public:
    explicit Rig(SceneObject& root) : _root(root) {}

    /// Adds the channels that the clip needs, taking their present values as their rest.
    BoundClip Bind(Ref<AnimationClip> clip);
    size_t ChannelCount() const { return _channels.size(); }
    /// Which channels lie at or below the named bones; all of them when none is named.
    std::vector<bool> Mask(std::span<const std::string> bones);

    /// Adds a clip to `pose`, `progress` lengths into it.
    void Sample(BoundClip& bound, float progress, float weight, RigPose& pose) const;
    void FillWithRest(RigPose& pose) const;
    /// Lays `layer` over `pose`, or adds it to it.
    void Overlay(const RigPose& layer, const std::vector<bool>& mask, bool additive, RigPose& pose) const;

    void Write(const RigPose& pose) const;
    /// Puts the bones that only ever turn back at their joints.
    void ReseatJoints() const;

private:
    enum class Kind : uint8_t { Position, Rotation, Scale, Property };

    /// The field of a component that a property channel sets, which is one of the two below.
    struct Property {
        Ref<Component> component;
        float* number = nullptr;
        bool* flag = nullptr;
    };

    /// Kept small: every frame reads every channel of every rig.
    struct Channel {
        Ref<SceneObject> bone;
        Kind kind = Kind::Position;
        uint16_t property = 0;  ///< Of a property channel, its place in `_properties`.
        Vec3 rest;              ///< A rotation channel keeps the bone's rest position here; a property its value in x.
        Quat restRotation;
    };

    Ref<SceneObject> Bone(const std::string& name);
    Channel PropertyChannel(SceneObject& bone, const std::string& name);
    void WriteProperty(const Channel& channel, float value) const;
    size_t IndexOf(const Channel& channel);

    Ref<SceneObject> _root;
    std::map<std::string, Ref<SceneObject>> _bones;
    std::vector<Channel> _channels;
    std::vector<Property> _properties;
};

}  // namespace engine
