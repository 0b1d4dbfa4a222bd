#pragma once
#include <vector>

#include "engine/scene/component.h"

class AIEntity;

/// Hands the level's enemies their target, and wakes them in groups.
class AIManager : public engine::Component {
public:
    struct AIStruct {
        static void Describe(engine::Type<AIStruct>& type);

        std::vector<engine::Ref<AIEntity>> entities;
    };

    static void Describe(engine::Type<AIManager>& type);

    void Start() override;
    /// Wakes group `index`, if there is one.
    void OnWaypointAchieved(int index);

private:
    std::vector<AIStruct> _structs;
};
