#pragma once
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

namespace engine {

/// Everything outside the game, as one implementation for each interface: the clock, files,
/// input, the display, sound output, the network.
class Platform {
public:
    /// Replaces what was provided for `Interface` before.
    template <class Interface>
    void Provide(std::type_identity_t<std::shared_ptr<Interface>> implementation) {
        _provided.emplace_back(&typeid(Interface), std::move(implementation));
    }

    /// Null when nothing was provided.
    template <class Interface>
    Interface* Find() const {
        for (auto entry = _provided.rbegin(); entry != _provided.rend(); ++entry) {
            if (*entry->first == typeid(Interface)) return static_cast<Interface*>(entry->second.get());
        }
        return nullptr;
    }

private:
    std::vector<std::pair<const std::type_info*, std::shared_ptr<void>>> _provided;
};

}  // namespace engine
