#pragma once
#include "meta/ui-kit/navigation.h"

namespace Navigation_Flow::Scripts {

/// Tells content that its screen has begun to open, or to close.
class NavigationProcess : public engine::Component {
public:
    static void Describe(engine::Type<NavigationProcess>& type);

    void OpenProcess() { onProcessStarted.Raise(); }
    void FinishProcess() { onProcessFinished.Raise(); }

    engine::Event<> onProcessStarted, onProcessFinished;
};

/// Ties its object's navigation to its object's process.
class Screen : public engine::Component {
public:
    Navigation& GetNavigation() const { return *Object().Get<Navigation>(); }
    NavigationProcess& Process() const { return *Object().Get<NavigationProcess>(); }

    void OnEnabled() override;
    void OnDisabled() override;
};

/// Opens the first of its screens, and each later one as the one before it closes.
class Flow : public engine::Component {
public:
    static void Describe(engine::Type<Flow>& type);

    void Start() override;

private:
    std::vector<engine::Ref<Screen>> _screenSequence;
};

}  // namespace Navigation_Flow::Scripts

namespace Usable::Navigation_Flow::Scripts {

class IActivatable {
public:
    virtual ~IActivatable() = default;

    virtual void Activate() = 0;
    virtual void Deactivate() = 0;

    engine::Event<> onActivated, onDeactivated;
};

/// Swaps one group of screens for another, and back.
class OnceFlow : public engine::Component, public IActivatable {
public:
    static void Describe(engine::Type<OnceFlow>& type);

    void Activate() override;
    void Deactivate() override;

private:
    std::vector<engine::Ref<::Navigation_Flow::Scripts::Navigation>> _toOpenNavigation, _toCloseNavigation;
};

}  // namespace Usable::Navigation_Flow::Scripts
