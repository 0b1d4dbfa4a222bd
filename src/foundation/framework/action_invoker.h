#pragma once
#include "engine/scene/component.h"
#include "foundation/framework/editable_list.h"

/// Raises a list of events after it starts, each some real time after the one before.
class ActionInvoker : public engine::Component {
public:
    struct ActionDelay {
        static void Describe(engine::Type<ActionDelay>& type);

        engine::Event<> action;
        float delay = 0;
    };
    using ActionDelayList = Vantor::ReorderableArray<ActionDelay>;

    static void Describe(engine::Type<ActionInvoker>& type);

    void Start() override;

private:
    ActionDelayList _actions;
};
