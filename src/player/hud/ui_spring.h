#pragma once
#include "foundation/framework/spring.h"

namespace engine {
class RectTransform;
}

namespace Vantor::UserInterface {

struct UI_SpringForce {
    static void Describe(engine::Type<UI_SpringForce>& type);

    engine::Vec2 Force;
    int Distribution = 1;  ///< Physics steps to spread it over.
};

/// A spring in two dimensions that sizes a rectangle. A steady force `f` a step holds it at
/// about `f / stiffness` beyond its rest.
class UI_Spring {
public:
    struct Data {
        static void Describe(engine::Type<Data>& type);

        engine::Vec2 Stiffness = {0.1f, 0.1f};
        engine::Vec2 Damping = {0.25f, 0.25f};
    };

    UI_Spring(engine::RectTransform& rect, engine::Vec2 rest, float lerpSpeed);

    /// The size shown.
    engine::Vec2 Position() const { return m_Spring.Position().XY(); }

    void Adjust(const Data& data) { m_Spring.Adjust(engine::Vec3(data.Stiffness), engine::Vec3(data.Damping)); }
    void Reset() { m_Spring.Reset(); }
    void AddForce(engine::Vec2 force) { m_Spring.AddForce(engine::Vec3(force)); }
    void AddForce(const UI_SpringForce& force) { AddDistributedForce(force.Force, force.Distribution); }
    void AddDistributedForce(engine::Vec2 force, int distribution) {
        m_Spring.AddDistributedForce(engine::Vec3(force), distribution);
    }

    void FixedUpdate() { m_Spring.FixedUpdate(); }
    void Update();

private:
    engine::Ref<engine::RectTransform> m_RectTransform;
    Spring m_Spring;
};

}  // namespace Vantor::UserInterface
