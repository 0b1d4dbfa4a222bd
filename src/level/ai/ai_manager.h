#pragma once
#include <vector>

#include "engine/scene/component.h"

class AIEntity;

/// Wakes the level's enemies in groups. Each enemy takes the target itself, when it starts.
class AIManager : public engine::Component {
public:
    struct AIStruct {
        static void Describe(engine::Type<AIStruct>& type);

        std::vector<engine::Ref<AIEntity>> entities;
    };

    static void Describe(engine::Type<AIManager>& type);

    /// Wakes group `index`, if there is one.
    void OnWaypointAchieved(int index);

private:
    std::vector<AIStruct> _structs;
};
