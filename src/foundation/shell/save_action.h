#pragma once
#include "engine/scene/component.h"

/// Something that happens once on this device, remembered under a key of its own.
class SaveAction : public engine::Component {
public:
    static void Describe(engine::Type<SaveAction>& type);

    engine::Event<> onActionDone;
    engine::Event<> onElse;

    void Wake() override;

    /// Raises `onActionDone` the first time only.
    void DoAction();
    void DoActionWithoutSave() { onActionDone.Raise(); }
    /// Raises `onElse` the first time, and `onActionDone` ever after.
    void Check();
    void DoElse();

private:
    void MarkDone();

    std::string _id;
    bool _actionDone = false;
};
