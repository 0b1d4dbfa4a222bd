/*
 * Chains screens so that closing one opens the next, and swaps groups of screens on request.
 * Screen relays its navigation's OnOpen and OnClose to the process on the same object, and Flow
 * listens to those processes. OnClose is raised as the closing transitions begin, so the next
 * screen starts to open while the last may still be leaving.
 */
#include "meta/ui-kit/flows.h"

namespace Navigation_Flow::Scripts {

void NavigationProcess::Describe(engine::Type<NavigationProcess>& type) {
    type.Field<&NavigationProcess::onProcessStarted>("onProcessStarted")
        .Field<&NavigationProcess::onProcessFinished>("onProcessFinished")
        .Operation<&NavigationProcess::OpenProcess>("OpenProcess")
        .Operation<&NavigationProcess::FinishProcess>("FinishProcess");
}

void Screen::OnEnabled() {
    GetNavigation().OnOpen.Add(this, [this] { Process().OpenProcess(); });
    GetNavigation().OnClose.Add(this, [this] { Process().FinishProcess(); });
}

void Screen::OnDisabled() {
    // Pairs with OnEnabled; without it, enabling again would relay each opening twice.
    GetNavigation().OnOpen.RemoveAll(*this);
    GetNavigation().OnClose.RemoveAll(*this);
}

void Flow::Describe(engine::Type<Flow>& type) { type.Field<&Flow::_screenSequence>("_screenSequence"); }

void Flow::Start() {
    if (_screenSequence.empty()) return;
    for (size_t next = 1; next < _screenSequence.size(); ++next) {
        // Of three screens, closing the first opens the second and closing the second opens the
        // third, after which nothing follows.
        _screenSequence[next - 1]->Process().onProcessFinished.Add(
            this, [screen = _screenSequence[next]] { screen->GetNavigation().Open(); });
    }
    _screenSequence.front()->GetNavigation().Open();
}

}  // namespace Navigation_Flow::Scripts

namespace Usable::Navigation_Flow::Scripts {

void OnceFlow::Describe(engine::Type<OnceFlow>& type) {
    type.Field<&OnceFlow::_toOpenNavigation>("_toOpenNavigation")
        .Field<&OnceFlow::_toCloseNavigation>("_toCloseNavigation")
        .Field<&OnceFlow::onActivated>("onActivated")
        .Field<&OnceFlow::onDeactivated>("onDeactivated")
        .Operation<&OnceFlow::Activate>("Activate")
        .Operation<&OnceFlow::Deactivate>("Deactivate");
}

void OnceFlow::Activate() {
    for (const auto& navigation : _toCloseNavigation) navigation->Close();
    for (const auto& navigation : _toOpenNavigation) navigation->Open();
    // Raised once all have been told to move, while their transitions may still be running.
    onActivated.Raise();
}

void OnceFlow::Deactivate() {
    for (const auto& navigation : _toCloseNavigation) navigation->Open();
    for (const auto& navigation : _toOpenNavigation) navigation->Close();
    onDeactivated.Raise();
}

}  // namespace Usable::Navigation_Flow::Scripts
