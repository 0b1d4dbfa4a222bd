/*
 * Emits, ages and draws particles. A particle stores only how it started and how old it is; where
 * it is now is worked out afresh by `Fly` whenever quads are made, so nothing adds up errors from
 * frame to frame. `Begin` sets the clock back, and `AfterFrame` then ages, removes and emits until
 * the system runs dry and `Finish` is called. Systems are listed in the `RenderWorld` while they
 * are enabled.
 */
#include "engine/render/particle_system.h"

#include "engine/render/particle_atlas.h"
#include "engine/render/quad_batch.h"
#include "engine/render/render_world.h"
#include "engine/render/renderer.h"

namespace engine {
namespace {

constexpr float kGravity = 9.81f;
// For each system; it bounds the memory set aside as well as what is emitted.
constexpr size_t kMostParticles = 1000;

struct Flight {
    Vec3 travelled, velocity;
};

/// Under a steady pull and a drag that grows with the speed.
Flight Fly(Vec3 startVelocity, Vec3 pull, float drag, float time) {
    // With hardly any drag the formula below would divide by almost 0, so this is the plain
    // parabola.
    if (drag < 0.01f) return {startVelocity * time + pull * (time * time / 2), startVelocity + pull * time};
    const Vec3 finalVelocity = pull / drag;
    const float left = std::exp(-drag * time);
    // The velocity nears `finalVelocity` exponentially. Starting at 10 with a drag of 2 and no
    // pull, after one second 0.135 of the speed is left: 1.35, after travelling 4.32.
    return {finalVelocity * time + (startVelocity - finalVelocity) * ((1 - left) / drag),
            finalVelocity + (startVelocity - finalVelocity) * left};
}

Vec3 WithinCone(Vec3 axis, float degrees, RandomStream& random) {
    // Drawing the cosine evenly, not the angle, spreads the directions evenly over the cone
    // instead of crowding them around its axis. 0 degrees gives the axis itself and 180 the whole
    // sphere.
    const float along = random.Range(std::cos(degrees * kRadiansPerDegree), 1.0f);
    const float across = std::sqrt(std::max(0.0f, 1 - along * along));
    const float turn = random.Range(0.0f, 2 * kPi);
    return Quat::FromTo(Vec3::Forward(), axis) * Vec3(across * std::cos(turn), across * std::sin(turn), along);
}

}  // namespace

void ParticleEmitter::Describe(Type<ParticleEmitter>& type) {
    type.Field<&ParticleEmitter::burst>("burst")
        .Range(0, kMostParticles)
        .Field<&ParticleEmitter::rate>("rate")
        .Range(0, kMostParticles)
        .Field<&ParticleEmitter::delay>("delay")
        .Field<&ParticleEmitter::lifetime>("lifetime")
        .Field<&ParticleEmitter::offset>("offset")
        .Field<&ParticleEmitter::volume>("volume")
        .Field<&ParticleEmitter::direction>("direction")
        .Field<&ParticleEmitter::spread>("spread")
        .Field<&ParticleEmitter::speed>("speed")
        .Field<&ParticleEmitter::drag>("drag")
        .Field<&ParticleEmitter::gravity>("gravity")
        .Field<&ParticleEmitter::local>("local")
        .Field<&ParticleEmitter::shape>("shape")
        .Field<&ParticleEmitter::facing>("facing")
        .Field<&ParticleEmitter::size>("size")
        .Field<&ParticleEmitter::sizeOverLife>("sizeOverLife")
        .Field<&ParticleEmitter::stretch>("stretch")
        .Field<&ParticleEmitter::spin>("spin")
        .Field<&ParticleEmitter::color>("color")
        .Field<&ParticleEmitter::tints>("tints")
        .Field<&ParticleEmitter::additive>("additive");
}

void ParticleSystem::Describe(Type<ParticleSystem>& type) {
    type.Field<&ParticleSystem::_emitters>("emitters")
        .Field<&ParticleSystem::_duration>("duration")
        .Field<&ParticleSystem::_looping>("looping")
        .Field<&ParticleSystem::_playOnEnable>("playOnEnable")
        .Field<&ParticleSystem::_whenDone>("whenDone")
        .Field<&ParticleSystem::_timeBase>("timeBase")
        .Field<&ParticleSystem::_startSpeedMultiplier>("startSpeedMultiplier")
        .Operation<&ParticleSystem::Play>("Play")
        .Operation<&ParticleSystem::Stop>("Stop");
}

void ParticleSystem::Wake() {
    // Each system takes the next number, so that two alike don't look the same.
    _random.Seed(++Use<RenderWorld>().particleSeeds);
    size_t most = 0;
    // The most that can be alive from one run: a burst of 10 and a rate of 20 with lifetimes up to
    // 1.5 seconds make 10 + 30 + 1 = 41. A negative product must not get into the unsigned sum,
    // where it would be huge.
    for (const ParticleEmitter& emitter : _emitters)
        most += emitter.burst + std::max(0, CeilToInt(emitter.rate * emitter.lifetime.y)) + size_t{1};
    _particles.reserve(std::min(most, kMostParticles));
}

void ParticleSystem::OnEnabled() {
    Use<RenderWorld>().particleSystems.push_back(this);
    if (_playOnEnable) Begin();
}

void ParticleSystem::OnDisabled() {
    std::erase(Use<RenderWorld>().particleSystems, this);
    // Enabling it again starts without leftovers.
    _particles.clear();
    _emitting = false;
}

template <class Action>
void ParticleSystem::ForEachInTree(Action action) {
    Object().ForEachInTree([&](const SceneObject& object) {
        // This system is left out of the walk and acted on afterwards, so that it has its turn
        // just once.
        if (const auto system = object.Get<ParticleSystem>(); system && &object != &Object()) action(*system);
    });
    action(*this);
}

void ParticleSystem::Play() {
    ForEachInTree([](ParticleSystem& system) { system.Begin(); });
}

void ParticleSystem::Stop() {
    // Particles already in the air are left to live out their time.
    ForEachInTree([](ParticleSystem& system) { system._emitting = false; });
}

void ParticleSystem::SetShapeRenderer(Ref<MeshRenderer> renderer) { _shapeRenderer = renderer; }

void ParticleSystem::Begin() {
    _time = 0;
    _emitting = true;
    // Tells the next `AfterFrame` that nothing has been emitted yet, not even what is due at time
    // 0. Particles from an earlier run stay.
    _beginning = true;
}

void ParticleSystem::AfterFrame() {
    if (!IsPlaying()) return;

    const float delta = Time::Delta(_timeBase);
    // Ageing comes before emitting, so new particles are first drawn at age 0, at their origin.
    for (Particle& particle : _particles) particle.age += delta;
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });

    if (_emitting) {
        // On the first frame the clock stays at 0 and the span begins at -1, before any delay of 0
        // or more is over. Were it to begin at 0, a burst without delay would be counted at both
        // ends and cancel out.
        const float from = _beginning ? -1 : _time;
        if (!std::exchange(_beginning, false)) _time += delta;
        Emit(from, _time);
    }
    // Reached only if the system was playing when the frame began, so it marks the moment of
    // running dry.
    if (!IsPlaying()) Finish();
}

void ParticleSystem::Emit(float from, float to) {
    bool moreToCome = _looping;
    for (size_t index = 0; index < _emitters.size(); ++index) {
        const ParticleEmitter& emitter = _emitters[index];
        // How many particles should have been emitted in all by a given time. Emitting the
        // difference of two totals loses no fractions between frames: at a rate of 10, going from
        // 0.25 to 0.45 seconds takes the total from 3 to 5, so two are added.
        const auto dueBy = [&](float time) -> int64_t {
            const float running = time - emitter.delay;
            if (running < 0) return 0;
            return int64_t{emitter.burst} +
                   CeilToInt(emitter.rate * (_looping ? running : std::min(running, _duration)));
        };
        // What doesn't fit under the limit is dropped, not made up for later, since the next span
        // begins where this one ends.
        for (int64_t due = dueBy(to) - dueBy(from); due > 0 && _particles.size() < kMostParticles; --due)
            AddParticle(index);
        // Without looping, emission goes on until the last emitter has passed its delay and
        // duration.
        moreToCome |= to < emitter.delay + _duration;
    }
    _emitting = moreToCome;
}

void ParticleSystem::AddParticle(size_t emitterIndex) {
    const ParticleEmitter& emitter = _emitters[emitterIndex];
    const auto draw = [&](Vec2 range) { return _random.Range(range.x, range.y); };

    Particle particle{.emitter = emitterIndex};
    // A shape renderer replaces the emitter's offset and volume.
    particle.origin =
        _shapeRenderer ? PointOnShapeRenderer() : emitter.offset + _random.InsideUnitSphere() * emitter.volume;
    particle.velocity = WithinCone(emitter.direction, emitter.spread, _random);
    particle.velocity *= draw(emitter.speed) * _startSpeedMultiplier;
    particle.lifetime = draw(emitter.lifetime);
    particle.size = draw(emitter.size);
    // Without spin the picture stays upright; with it, particles start at any angle and turn
    // either way.
    particle.angle = emitter.spin == 0 ? 0 : draw({0, 360});
    particle.spin = draw({-emitter.spin, emitter.spin});
    if (!emitter.tints.empty()) particle.tint = emitter.tints[_random.Index(emitter.tints.size())];
    // From here on the particle is in world space and stays behind when the object moves. A local
    // one keeps the object's space, and `AddQuads` converts it at each drawing.
    if (!emitter.local) {
        particle.origin = Object().TransformPoint(particle.origin);
        particle.velocity = Object().TransformVector(particle.velocity);
        particle.size *= Object().WorldScale().x;
    }
    _particles.push_back(particle);
}

Vec3 ParticleSystem::PointOnShapeRenderer() {
    const Ref<Mesh> mesh = _shapeRenderer->SharedMesh();
    Vec3 point;
    // Without vertices the point stays at the renderer's own origin.
    if (mesh && !mesh->Data().vertices.empty())
        point = mesh->Data().vertices[_random.Index(mesh->Data().vertices.size())].position;
    // Into this object's space, which is where `AddParticle` expects every origin to be.
    return Object().InverseTransformPoint(_shapeRenderer->Object().TransformPoint(point));
}

void ParticleSystem::Finish() {
    if (_whenDone == WhenDone::Deactivate) Object().SetActive(false);
    if (_whenDone == WhenDone::Destroy) Object().Destroy();
}

void ParticleSystem::AddQuads(QuadBatch& batch, const Pose& eye) const {
    for (const Particle& particle : _particles) {
        const ParticleEmitter& emitter = _emitters[particle.emitter];
        const bool local = emitter.local;
        const Vec3 origin = local ? Object().TransformPoint(particle.origin) : particle.origin;
        const Vec3 velocity = local ? Object().TransformVector(particle.velocity) : particle.velocity;
        // Origin and velocity are in world space by now, so gravity pulls straight down for local
        // particles too, however the object is turned.
        const Flight flight = Fly(velocity, Vec3::Up() * (-kGravity * emitter.gravity), emitter.drag, particle.age);

        const float life = InverseLerp(0, particle.lifetime, particle.age);
        const float half =
            particle.size * emitter.sizeOverLife.Evaluate(life) * (local ? Object().WorldScale().x : 1) / 2;
        Vec3 center = origin + flight.travelled;
        Vec3 right, up;
        if (emitter.facing == ParticleEmitter::Facing::Velocity) {
            // A streak begins at its particle, so that a new one doesn't reach back behind its source.
            up = flight.velocity.Normalized();
            // At right angles to both the streak and the line of sight, so that the quad shows the
            // eye as much of its width as its direction allows.
            right = Cross(up, center - eye.position).Normalized();
            center += up * (half * emitter.stretch);
        } else {
            const bool flat = emitter.facing == ParticleEmitter::Facing::Forward;
            // Flat ones lie square to the emitter's direction, like a ring on the ground; the
            // others take the eye's rotation and face the screen.
            const Quat plane =
                flat ? Object().Rotation() * Quat::FromTo(Vec3::Forward(), emitter.direction) : eye.rotation;
            const Quat turned = plane * Quat::AngleAxis(particle.angle + particle.spin * particle.age, Vec3::Forward());
            right = turned * Vec3::Right();
            up = turned * Vec3::Up();
        }
        // Only the height is stretched: a size of 0.2 with a stretch of 3 is 0.2 wide and 0.6
        // tall.
        batch.Add(center, right * half, up * (half * emitter.stretch), PlaceInAtlas(emitter.shape),
                  QuadBatch::Premultiplied(emitter.color.Evaluate(life) * particle.tint, emitter.additive));
    }
}

float ParticleSystem::OwnFieldOfView() const {
    // A muzzle is a child of its gun's model, or the child of a bone beside it.
    for (Ref<SceneObject> above = Object().Parent(); above; above = above->Parent()) {
        Ref<MeshRenderer> renderer = above->Get<MeshRenderer>();
        // An object's own renderer goes before its children's, and the first child that has one is
        // taken.
        for (int i = 0; !renderer && i < above->ChildCount(); ++i) renderer = above->Child(i).Get<MeshRenderer>();
        // The nearest renderer decides, even if its material doesn't set the value; the result is
        // then 0, which means no field of view of its own.
        if (renderer) return renderer->MaterialFor(0).GetFloat(Material::kFieldOfView);
    }
    return 0;
}

}  // namespace engine
