#pragma once
#include "engine/scene/component.h"

/// Succeeds every so many times, counted across runs.
class OrderedAction : public engine::Component {
public:
    struct Events {
        static void Describe(engine::Type<Events>& type);

        engine::Event<> onSuccess, onFail;
    };

    static void Describe(engine::Type<OrderedAction>& type);

    void Wake() override;
    void Start() override;

    void Add();
    /// Success sets the count back to 0. A count of 0 fails.
    void Check();
    void AddAndCheck();

private:
    std::string SaveKey() const { return "ordered_action_" + _id; }
    void SetCount(int count);

    std::string _id;
    int _every = 0;  ///< -1: always; 0: never.
    bool _checkOnStart = false;
    Events _events;
    int _currentIndex = 0;
};
