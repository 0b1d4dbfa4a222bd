#include "engine/core/event.h"

#include <algorithm>
#include <new>

#include "engine/content/binding.h"
#include "engine/core/log.h"

namespace engine {

struct AnyEvent::Listeners {
    struct Entry {
        Handle owner;  ///< Cleared on removal; the entry stays until no raise is under way.
        MethodKey key;
        Call call;
    };

    /// Keeps the boxes of the ended for later listeners: a listener that comes and goes every
    /// frame then takes nothing from the heap.
    void DropEnded() {
        if (raising != 0) return;
        auto kept = entries.begin();
        for (std::unique_ptr<Entry>& entry : entries) {
            if (!entry->owner.Exists()) {
                entry->call = nullptr;  // What it holds ends now, as it would have with the box.
                try {
                    spare.push_back(std::move(entry));
                } catch (const std::bad_alloc&) {
                    entry.reset();  // The spares are only a saving; a hole left in `entries` would be raised.
                }
                continue;
            }
            if (&*kept != &entry) *kept = std::move(entry);
            ++kept;
        }
        entries.erase(kept, entries.end());
    }

    std::unique_ptr<Entry> Box(Entry entry) {
        if (spare.empty()) return std::make_unique<Entry>(std::move(entry));
        std::unique_ptr<Entry> box = std::move(spare.back());
        spare.pop_back();
        *box = std::move(entry);
        return box;
    }

    std::vector<Binding> bindings;
    std::vector<std::unique_ptr<Entry>> entries;  ///< Boxed: a running listener may add another.
    std::vector<std::unique_ptr<Entry>> spare;
    int raising = 0;
    bool ranAway = false;  ///< It has raised itself too deeply, and is deaf until all of those raises have ended.
};

AnyEvent::AnyEvent(const AnyEvent& other) { *this = other; }

AnyEvent& AnyEvent::operator=(const AnyEvent& other) {
    if (this == &other) return *this;
    _listeners.reset();
    if (other._listeners && !other._listeners->bindings.empty()) {
        _listeners = std::make_shared<Listeners>();
        _listeners->bindings = other._listeners->bindings;
    }
    return *this;
}

AnyEvent::~AnyEvent() = default;

bool AnyEvent::HasListeners() const {
    return _listeners && (std::ranges::any_of(_listeners->bindings, &Binding::HasTarget) ||
                          std::ranges::any_of(_listeners->entries, [](auto& entry) { return entry->owner.IsAlive(); }));
}

void AnyEvent::RemoveAll(const Tracked& owner) {
    if (!_listeners) return;
    for (const auto& entry : _listeners->entries) {
        if (entry->owner == owner.Identity()) entry->owner = {};
    }
}

void AnyEvent::Clear() {
    if (!_listeners) return;
    for (const auto& entry : _listeners->entries) entry->owner = {};
}

void AnyEvent::ReadBindings(const Reader& reader, const std::type_info& firstArgument) {
    if (!_listeners) _listeners = std::make_shared<Listeners>();
    if (!reader.Appends()) _listeners->bindings.clear();
    for (const Reader& item : reader.Items()) _listeners->bindings.push_back(Binding::Read(item, firstArgument));
}

void AnyEvent::VisitBindings(RefVisitor& visitor) {
    if (!_listeners) return;
    for (Binding& binding : _listeners->bindings) binding.Visit(visitor);
}

void AnyEvent::AddCall(Handle owner, MethodKey key, Call call) {
    if (!_listeners) _listeners = std::make_shared<Listeners>();
    _listeners->DropEnded();
    _listeners->entries.push_back(_listeners->Box({owner, key, std::move(call)}));
}

void AnyEvent::RemoveCall(Handle owner, MethodKey key) {
    if (!_listeners) return;
    auto& entries = _listeners->entries;
    const auto found = std::find_if(entries.rbegin(), entries.rend(),
                                    [&](const auto& entry) { return entry->owner == owner && entry->key == key; });
    if (found != entries.rend()) (*found)->owner = {};
}

void AnyEvent::RaiseWith(Arguments arguments) const {
    // Content can wire an event to itself; that must be an error, not a stack overflow or a hang.
    constexpr int kDeepestRaise = 64;
    const std::shared_ptr<Listeners> listeners = _listeners;
    if (listeners->ranAway) return;
    if (listeners->raising == kDeepestRaise) {
        listeners->ranAway = true;
        throw std::logic_error("an event keeps raising itself");
    }

    const size_t count = listeners->entries.size();
    ++listeners->raising;
    for (const Binding& binding : listeners->bindings) binding.Invoke(arguments[0]);
    for (size_t i = 0; i < count; ++i) {
        const Listeners::Entry& entry = *listeners->entries[i];
        if (entry.owner.IsAlive()) Guarded(entry.owner, [&] { entry.call(*entry.owner.Target(), arguments); });
    }
    if (--listeners->raising == 0) listeners->ranAway = false;
}

}  // namespace engine
