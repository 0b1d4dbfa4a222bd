#pragma once
#include "engine/scene/component.h"

namespace Navigation_Flow::Scripts {

namespace Transitions {
class Transition;
}

/// Opens and closes a screen by running transitions on its own object.
class Navigation : public engine::Component {
public:
    enum class NavigationType {
        Join,    ///< All at once.
        Append,  ///< One after another.
    };
    enum class InitialState { Opened, Closed };

    static void Describe(engine::Type<Navigation>& type);

    void Start() override;

    void Open();
    void Close();

    engine::Event<> OnOpen, OnClose;     ///< As the transitions begin.
    engine::Event<> onOpened, onClosed;  ///< When they are done.

private:
    enum class Way { In, Out };

    void ApplyInitialState();
    void Go(Way way);
    void Join(Way way);
    void Append(Way way, size_t index);
    void Arrive(Way way) { (way == Way::In ? onOpened : onClosed).Raise(); }
    const std::vector<engine::Ref<Transitions::Transition>>& TransitionsOf(Way way) const {
        return way == Way::In ? _transitionsIn : _transitionsOut;
    }

    std::vector<engine::Ref<Transitions::Transition>> _transitionsIn, _transitionsOut;
    NavigationType _navigationType = NavigationType::Join;
    InitialState _initialState = InitialState::Opened;
    bool _initialStateApplied = false;
};

}  // namespace Navigation_Flow::Scripts
