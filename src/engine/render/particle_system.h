#pragma once
#include "engine/core/curve.h"
#include "engine/core/random.h"
#include "engine/scene/component.h"

namespace engine {

class MeshRenderer;
class QuadBatch;

/// The pictures that particles are drawn with.
enum class ParticleShape { Glow, Disc, Puff, Square, Shard, Star, Ring, Flame };

/// One kind of particle in an effect. A `Vec2` is a range, from which each particle draws its value.
struct ParticleEmitter {
    enum class Facing { Camera, Velocity, Forward };

    static void Describe(Type<ParticleEmitter>& type);

    int burst = 0;    ///< Particles at the start.
    float rate = 0;   ///< Particles a second, for the system's duration.
    float delay = 0;  ///< Seconds.
    Vec2 lifetime = {1, 1};

    Vec3 offset;
    Vec3 volume;  ///< The radii of the ellipsoid in which particles are born.
    Vec3 direction = Vec3::Forward();
    float spread = 0;  ///< Degrees from `direction`; 180 is every way.
    Vec2 speed;
    float drag = 0;      ///< Per second.
    float gravity = 0;   ///< As a share of the world's; negative rises.
    bool local = false;  ///< Particles move with the object.

    ParticleShape shape = ParticleShape::Glow;
    Facing facing = Facing::Camera;
    Vec2 size = {0.2f, 0.2f};
    Curve sizeOverLife = Curve::Constant(1);
    float stretch = 1;         ///< Length over width.
    float spin = 0;            ///< At most, in degrees a second.
    Gradient color;            ///< Over a particle's life.
    std::vector<Color> tints;  ///< Each particle takes one.
    float additive = 0;        ///< 0 covers what is behind it, 1 only adds light.
};

/// An effect made of emitters. A particle's path is a formula of its age, so that a frame only has
/// to add and retire particles.
class ParticleSystem : public Component {
public:
    enum class WhenDone { Stay, Deactivate, Destroy };

    static void Describe(Type<ParticleSystem>& type);

    void Wake() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void AfterFrame() override;

    /// From the beginning, together with the systems below it. Living particles stay.
    void Play();
    /// Ends emission, here and below; living particles finish their lives.
    void Stop();
    /// Emitting, or with particles alive.
    bool IsPlaying() const { return _emitting || !_particles.empty(); }
    int ParticleCount() const { return static_cast<int>(_particles.size()); }

    void SetDuration(float seconds) { _duration = seconds; }
    float StartSpeedMultiplier() const { return _startSpeedMultiplier; }
    void SetStartSpeedMultiplier(float multiplier) { _startSpeedMultiplier = multiplier; }
    /// Particles are born on that renderer's surface instead of in their emitter's volume.
    void SetShapeRenderer(Ref<MeshRenderer> renderer);

    /// Adds its particles, as seen from `eye`.
    void AddQuads(QuadBatch& batch, const Pose& eye) const;
    /// That of the nearest mesh above it, so that a flash stays on a first-person gun's
    /// muzzle; 0 when the camera's own holds.
    float OwnFieldOfView() const;

private:
    struct Particle {
        Vec3 origin, velocity;
        float age, lifetime, size, angle, spin;
        Color tint;
        size_t emitter;
    };

    template <class Action>
    void ForEachInTree(Action action);
    void Begin();
    void Emit(float from, float to);
    void AddParticle(size_t emitterIndex);
    Vec3 PointOnShapeRenderer();
    void Finish();

    std::vector<ParticleEmitter> _emitters;
    float _duration = 0;  ///< Seconds for which emitters keep their rate.
    bool _looping = false;
    bool _playOnEnable = true;
    WhenDone _whenDone = WhenDone::Stay;
    TimeBase _timeBase = TimeBase::Game;
    float _startSpeedMultiplier = 1;
    Ref<MeshRenderer> _shapeRenderer;

    std::vector<Particle> _particles;
    RandomStream _random;
    float _time = 0;  ///< Since it began to play.
    bool _emitting = false;
    bool _beginning = false;  ///< Its first particles are due, once the frame has put it in place.
};

}  // namespace engine
