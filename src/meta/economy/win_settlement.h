#pragma once
#include "engine/scene/component.h"

class ItemProgressManagement;
class KeyCaseObtaining;

/// A win is saved at once, but its screen hands the prizes over one by one. When the game is closed
/// meanwhile, this gives what is still owed: the reached weapon, the key or case, and the earnings.
class WinSettlement : public engine::Component {
public:
    static void Describe(engine::Type<WinSettlement>& type);

    void Wake() override;
    void OnQuit() override;

private:
    engine::Ref<ItemProgressManagement> _progress;
    engine::Ref<KeyCaseObtaining> _gift;
    bool _won = false;
};
