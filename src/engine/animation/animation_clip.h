#pragma once
#include <string>
#include <vector>

#include "engine/animation/keyframes.h"
#include "engine/content/asset.h"

namespace engine {

/// Keyed motion of named bones, relative to their rest pose; see docs/content/animation.md.
class AnimationClip : public Asset {
public:
    struct Track {
        static void Describe(Type<Track>& type);

        std::string bone;
        std::string property;  ///< "Type.field", which `values` set.
        Keyframes position, rotation, scale, values;
        bool linear = false;
    };

    /// The call of a described operation at a moment of the clip.
    struct Event {
        static void Describe(Type<Event>& type);

        float time = 0;
        std::string call;
        Json with;
    };

    static void Describe(Type<AnimationClip>& type);

    void OnEdited() override;

    /// Seconds.
    float Length() const { return _length; }
    bool Loops() const { return _loop; }
    const std::vector<Track>& Tracks() const { return _tracks; }
    const std::vector<Event>& Events() const { return _events; }
    /// The clip that supplies what this one doesn't key.
    Ref<AnimationClip> Over() const { return _over; }

private:
    float _length = 1;
    bool _loop = false;
    Ref<AnimationClip> _over;
    std::vector<Track> _tracks;
    std::vector<Event> _events;
};

/// Plays one clip in the place of another.
struct ClipOverride {
    static void Describe(Type<ClipOverride>& type);

    Ref<AnimationClip> original;
    Ref<AnimationClip> replacement;  ///< Empty: the original stays.
};

}  // namespace engine
