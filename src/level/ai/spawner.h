#pragma once
#include "engine/content/template.h"
#include "engine/scene/component.h"

/// Creates enemies at its own pose, the first at once and the rest at a steady pace.
class Spawner : public engine::Component {
public:
    static void Describe(engine::Type<Spawner>& type);

    void Start() override { CreateEnemy(); }
    void CreateEnemy();

private:
    engine::Routine CreateNextLater();

    engine::Ref<engine::Template> _enemyPrefab;
    int _numberOfAllEnemies = 5;  ///< Still to be created.
};
