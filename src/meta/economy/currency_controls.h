#pragma once
#include "foundation/shell/event_relays.h"

/// Changes the wallet from a button or an event.
class CurrencyManipulator : public engine::Component {
public:
    enum class Operation { Add, Remove, Multiply, Divide };

    static void Describe(engine::Type<CurrencyManipulator>& type);

    /// Gains go to the level's earnings, losses come out of the balance. `Divide` does nothing.
    void Operate();
    /// Pays all of the level's earnings into the balance.
    void AddAllSeparate();

private:
    int _operationValue = 0;
    Operation _operation = Operation::Add;
};

/// The end screen's offer to multiply the level's earnings.
class CurrencyMultiplyGetter : public engine::Component {
public:
    static void Describe(engine::Type<CurrencyMultiplyGetter>& type);

    engine::Event<> onGot;

    void GetSeparateCurrencyMultiplied();
    void GetSeparatedCurrentForAds();
    /// Keeps the next multiplication from being reported as a free one.
    void Got() { _analyticsGot = true; }
    void Skip();

private:
    engine::Routine AnnounceNextFrame();

    int _multiplier = 1;
    bool _once = false;
    bool _got = false;
    bool _analyticsGot = false;
};

class CurrencyCountCondition : public IndexCondition {};
