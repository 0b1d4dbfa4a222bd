#pragma once
#include "engine/scene/component.h"

namespace engine {
class Text;
}
class LevelManagement;

/// The loads that a level's buttons ask for.
class LevelManager : public engine::Component {
public:
    static void Describe(engine::Type<LevelManager>& type);

    void Start() override;

    /// Back to the first scene, at once.
    void ToMenu();
    void Restart();
    void LoadScene(int num);
    void LoadNextLvl();

private:
    void ShowLoadScreen();

    engine::Ref<engine::SceneObject> _loadScreen;
    engine::Ref<LevelManagement> _levelManagement;
};

/// Steps through the levels from test controls.
class LevelChanger : public engine::Component {
public:
    static void Describe(engine::Type<LevelChanger>& type);

    void Next();
    void Prev();
    void Reload();
};

/// Labels a level with its scene's build index.
class LevelNumber : public engine::Component {
public:
    static void Describe(engine::Type<LevelNumber>& type);

    engine::Ref<engine::Text> Text;

    void ChangeLevelText();
};

/// A base for components that want to hear of their level's start.
class LevelComponent : public engine::Component {
public:
    static void Describe(engine::Type<LevelComponent>& type);

    virtual void OnStart() {}
};
