#pragma once
#include "foundation/framework/singleton.h"

/// Says for the whole run whether something can be had.
template <class T>
class AvailabilityOperator : public SceneSingleton<T> {
public:
    engine::Event<> OnAvailable;
    engine::Event<> OnNotAvailable;

protected:
    void Announce(bool available) const { (available ? OnAvailable : OnNotAvailable).Raise(); }

private:
    void WakeAsInstance() override { this->Object().KeepAcrossScenes(); }
};

/// While enabled, passes on to the scene what an operator says, if there is one.
template <class Operator>
class AvailabilityRelay : public engine::Component {
public:
    static void Describe(engine::Type<AvailabilityRelay>& type) {
        type.template Field<&AvailabilityRelay::onAvailable>("onAvailable")
            .template Field<&AvailabilityRelay::onNotAvailable>("onNotAvailable");
    }

    void OnEnabled() override {
        const auto source = Operator::Instance();
        if (!source) return;
        source->OnAvailable.Add(this, [this] { onAvailable.Raise(); });
        source->OnNotAvailable.Add(this, [this] { onNotAvailable.Raise(); });
    }

    void OnDisabled() override {
        const auto source = Operator::Instance();
        if (!source) return;
        source->OnAvailable.RemoveAll(*this);
        source->OnNotAvailable.RemoveAll(*this);
    }

    engine::Event<> onAvailable;
    engine::Event<> onNotAvailable;
};

/// Says whether a rewarded advert is ready whenever one has loaded or closed.
class AdsAvailabilityDetectionOperator : public AvailabilityOperator<AdsAvailabilityDetectionOperator> {
public:
    static bool Check();

    void OnEnabled() override;
    void OnDisabled() override;

private:
    void OnNotice(const std::string& unit) const;
};

/// It also tells the present state when it is enabled.
class AdsAvailability : public AvailabilityRelay<AdsAvailabilityDetectionOperator> {
public:
    void OnEnabled() override;
};
