#pragma once
#include "engine/scene/component.h"

/// Moves objects to another layer, by default the night's, and back.
class LayerChanger : public engine::Component {
public:
    static void Describe(engine::Type<LayerChanger>& type);

    void Start() override;

    void Change() { MoveTo(_layer); }
    void ToDefault() { MoveTo(0); }

private:
    static constexpr int kNightLayer = 9;

    void MoveTo(int layer);

    int _layer = kNightLayer;
    std::vector<engine::Ref<engine::SceneObject>> _gameObjects;
    bool _change = false;  ///< Whether it changes them by itself when it starts.
};
