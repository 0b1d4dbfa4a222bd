#pragma once
#include "foundation/framework/singleton.h"

namespace Vantor {

/// Says where north is in this scene.
class WorldManager : public Singleton<WorldManager> {
public:
    static void Describe(engine::Type<WorldManager>& type) {
        type.Field<&WorldManager::m_NorthAngleDirection>("m_NorthAngleDirection");
    }

    engine::Vec3 NorthDirection() const {
        return engine::Quat::Euler(0, m_NorthAngleDirection, 0) * engine::Vec3::Forward();
    }

private:
    float m_NorthAngleDirection = 0;  ///< Degrees clockwise from +z.
};

}  // namespace Vantor
