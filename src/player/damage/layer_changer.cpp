/*
 * Puts a list of scene objects on the configured layer, at start if the flag asks for it, or back
 * on layer 0, skipping empty entries.
 */
#include "player/damage/layer_changer.h"

void LayerChanger::Describe(engine::Type<LayerChanger>& type) {
    type.Field<&LayerChanger::_layer>("_layer")
        .Field<&LayerChanger::_gameObjects>("_gameObjects")
        .Field<&LayerChanger::_change>("_change")
        .Operation<&LayerChanger::Change>("Change")
        .Operation<&LayerChanger::ToDefault>("ToDefault");
}

void LayerChanger::Start() {
    if (_change) Change();
}

void LayerChanger::MoveTo(int layer) {
    for (const engine::Ref<engine::SceneObject>& object : _gameObjects) {
        if (object) object->SetLayer(layer);
    }
}
