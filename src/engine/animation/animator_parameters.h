/*
 * Keeps an animator's parameters in a small list that is searched from the front, with one entry
 * per hashed name. Entries appear when first set, and triggers vanish again once used and dropped,
 * so reading an absent name has to be an ordinary case.
 */
#pragma once
#include <algorithm>
#include <vector>

#include "engine/animation/animator_name.h"

namespace engine {

/// The values that steer an animator. Triggers, bools and integers are all kept as floats.
class AnimatorParameters {
public:
    AnimatorParameters() { _entries.reserve(kUsualCount); }

    float Get(AnimatorName name, float unset = 0) const {
        const auto found = std::ranges::find(_entries, name, &Entry::name);
        return found == _entries.end() ? unset : found->value;
    }
    bool IsTriggered(AnimatorName name) const {
        return std::ranges::any_of(_entries, [&](const Entry& entry) { return entry.name == name && entry.trigger; });
    }

    // Replaces the whole entry, so setting a plain value also clears the trigger and used marks.
    // Setting a pending trigger to 0 thus cancels it.
    void Set(AnimatorName name, float value) { EntryFor(name) = {name, value}; }
    void Trigger(AnimatorName name) { EntryFor(name) = {name, 1, true}; }

    /// A used trigger lasts until `DropUsedTriggers`, so that every layer sees it.
    void UseTrigger(AnimatorName name) {
        // The check keeps a plain value from being marked as used and then erased, and an unknown
        // name from gaining an entry.
        if (IsTriggered(name)) EntryFor(name).used = true;
    }
    void DropUsedTriggers() {
        std::erase_if(_entries, [](const Entry& entry) { return entry.used; });
    }
    void DropTriggers() {
        std::erase_if(_entries, [](const Entry& entry) { return entry.trigger; });
    }

private:
    static constexpr size_t kUsualCount = 16;

    struct Entry {
        AnimatorName name;
        float value = 0;
        bool trigger = false;
        bool used = false;
    };

    // The reference holds only until the list next changes.
    Entry& EntryFor(AnimatorName name) {
        const auto found = std::ranges::find(_entries, name, &Entry::name);
        return found == _entries.end() ? _entries.emplace_back(Entry{name}) : *found;
    }

    std::vector<Entry> _entries;
};

}  // namespace engine
