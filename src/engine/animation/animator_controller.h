#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/animation/animator_name.h"

namespace engine {

/// Layers of states that play clips, and the transitions between them; see docs/content/animation.md.
class AnimatorController : public Asset {
public:
    static constexpr float kDefaultFadeSeconds = 0.15f;

    /// A test of one parameter.
    struct Condition {
        enum class Test { Equal, Unequal, Less, Greater };

        /// "Name", "!Name", or "Name > 0.5" and the like.
        void Read(const Reader& reader);
        bool Holds(float value) const;

        AnimatorName parameter;
        Test test = Test::Unequal;
        float operand = 0;
    };

    struct Transition {
        static void Describe(Type<Transition>& type);

        std::vector<std::string> from;  ///< Empty: any state.
        std::string to;
        std::vector<Condition> when;
        float exitTime = 0;                    ///< The share of the state that must have played.
        float duration = kDefaultFadeSeconds;  ///< Seconds.
    };

    struct BlendPoint {
        static void Describe(Type<BlendPoint>& type);

        Ref<AnimationClip> clip;
        Vec2 at;  ///< The values of the blend parameters at which it plays alone.
    };

    struct State {
        static void Describe(Type<State>& type);

        std::string name;
        Ref<AnimationClip> clip;
        std::vector<std::string> blendBy;
        std::vector<BlendPoint> blend;
        float speed = 1;
        std::string speedParameter;
        std::string next;
        float fade = kDefaultFadeSeconds;  ///< Seconds of the fade into `next`.
    };

    struct Layer {
        static void Describe(Type<Layer>& type);

        /// The state's index.
        std::optional<size_t> Find(std::string_view state) const;

        std::vector<State> states;
        std::vector<Transition> transitions;
        std::vector<std::string> mask;  ///< Bones, each with all below it. Empty: every bone.
        bool additive = false;
    };

    static void Describe(Type<AnimatorController>& type);

    void OnEdited() override;

    const std::vector<Layer>& Layers() const { return _layers; }
    const std::vector<ClipOverride>& Overrides() const { return _overrides; }
    /// The clip that supplies what the first layer's state doesn't key.
    Ref<AnimationClip> Stance() const { return _stance; }
    size_t FirstState(size_t layer) const;

private:
    std::vector<Layer> _layers;
    std::vector<ClipOverride> _overrides;
    Ref<AnimationClip> _stance;
    std::string _start;  ///< The first layer's first state, if not the one listed first.
};

}  // namespace engine
