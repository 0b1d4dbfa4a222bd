#pragma once
#include "foundation/framework/singleton.h"

/// The wallet: the saved balance, and named pools of what the running level has earned so far.
/// Negative amounts are ignored, and sums stop at 0 and at the largest `int`.
class Economics : public SceneSingleton<Economics> {
public:
    struct Separate {
        std::string id;
        int count = 0;
    };

    static constexpr std::string_view SAVE_ID = "@economics";
    /// The pool of kills and money drops, which follows what is spent from the balance.
    static constexpr std::string_view kOverallPool = "overall";

    static void Describe(engine::Type<Economics>& type);

    engine::Event<> onCurrencyChanged;
    engine::Event<int> onCurrencyChangedWithValue;  ///< With the balance.

    int Currency() const { return _currency; }
    const std::vector<Separate>& Separates() const { return _separates; }
    int OverallSeparateCurrency() const { return _overallSeparateCurrency; }

    void Start() override { Initialize(); }

    void AddCurrency(int value);
    void AddMainOnly(int value) { AddCurrency(value); }
    void Reduce(int value);
    void Multiply(int value);
    /// Sets the balance without announcing it.
    void ChangeCurrency(int value);
    void ResetAll();

    /// Pays into a pool, not into the balance.
    void Add(int value, std::string_view separateId);
    /// Removes pools and returns what they held, for the caller to pay in.
    int PopSeparate();
    int PopSeparate(std::string_view separateId);
    /// Makes the pool when there is none. Not to be kept: pools move and go.
    Separate& FindSeparate(std::string_view id);
    void ResetSeparateMoney() { FindSeparate(kOverallPool).count = 0; }
    void ReturnSeparateMoney();

private:
    void Initialize();
    void Announce();
    int Pop(std::optional<std::string_view> onlyId);

    int _currency = 0;
    bool _useSaves = true;  ///< Otherwise the scene's amount replaces the saved balance.
    int _overallSeparateCurrency = 0;
    std::vector<Separate> _separates;
};
