#include "player/damage/held_blow.h"

#include <memory>
#include <utility>

namespace Vantor::HeldBlow {
namespace {

struct Blow {
    /// Made when the receiver holds the blow back, and filled once the blow has been dealt.
    std::shared_ptr<std::function<void()>> show;
};

/// The blow being dealt: a receiver may deal blows of its own while it takes one.
Blow* dealing = nullptr;

/// Puts back the blow that was being dealt before, however this one ends.
struct Dealing {
    explicit Dealing(Blow& blow) : outer(std::exchange(dealing, &blow)) {}
    Dealing(const Dealing&) = delete;
    Dealing& operator=(const Dealing&) = delete;
    ~Dealing() { dealing = outer; }

    Blow* outer;
};

}  // namespace

void Deal(const std::function<void()>& deal, std::function<void()> show) {
    Blow blow;
    {
        const Dealing dealt(blow);
        deal();
    }
    if (blow.show) {
        *blow.show = std::move(show);
    } else if (show) {
        show();
    }
}

std::function<void()> HoldBack() {
    if (!dealing) return [] {};
    if (!dealing->show) dealing->show = std::make_shared<std::function<void()>>();
    return [show = dealing->show] {
        if (*show) std::exchange(*show, nullptr)();
    };
}

}  // namespace Vantor::HeldBlow
