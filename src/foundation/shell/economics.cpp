/*
 * Keeps a balance that is written to the save at each change, beside a list of named pools that
 * lives in memory. Amounts go through saturating sums and products. Public operations change the
 * numbers first and announce afterwards, so listeners read finished values; ChangeCurrency alone
 * stays silent, which lets the others build on it.
 */
#include "foundation/shell/economics.h"

#include <limits>

#include "foundation/shell/save_system.h"

namespace {

// Amounts arrive in 64 bits, so the sum or product of two ints is exact before it is cut to range:
// 2147483600 + 100 becomes 2147483647, and 20 - 30 becomes 0.
int Saturate(int64_t amount) {
    return static_cast<int>(std::clamp<int64_t>(amount, 0, std::numeric_limits<int>::max()));
}
int Sum(int a, int b) { return Saturate(int64_t{a} + b); }
int Product(int a, int b) { return Saturate(int64_t{a} * b); }

}  // namespace

void Economics::Describe(engine::Type<Economics>& type) {
    type.Field<&Economics::_currency>("Currency")
        .Field<&Economics::_useSaves>("_useSaves")
        .Field<&Economics::onCurrencyChanged>("onCurrencyChanged")
        .Field<&Economics::onCurrencyChangedWithValue>("onCurrencyChangedWithValue")
        .Field<&Economics::_overallSeparateCurrency>("OverallSeparateCurrency")
        .Operation<&Economics::AddCurrency>("AddCurrency")
        .Operation<&Economics::AddMainOnly>("AddMainOnly")
        .Operation<&Economics::Reduce>("Reduce")
        .Operation<&Economics::Multiply>("Multiply")
        .Operation<&Economics::ChangeCurrency>("ChangeCurrency")
        .Operation<&Economics::ResetAll>("ResetAll")
        .Operation<&Economics::ResetSeparateMoney>("ResetSeparateMoney")
        .Operation<&Economics::ReturnSeparateMoney>("ReturnSeparateMoney");
}

void Economics::Initialize() {
    ChangeCurrency(_useSaves ? Saves::SaveSystem::Load(SAVE_ID, 0) : _currency);
    Announce();
}

void Economics::AddCurrency(int value) {
    if (value < 0) return;
    ChangeCurrency(Sum(_currency, value));
    Announce();
}

// Spending lowers the overall pool by the same amount, each stopping at 0 by itself: with 50 in
// the balance and 20 in the pool, Reduce(30) leaves 20 and 0.
void Economics::Reduce(int value) {
    if (value < 0) return;
    ChangeCurrency(Sum(_currency, -value));
    // The reference is used up before Announce, since a listener that adds a pool could move the
    // list's elements.
    int& overall = FindSeparate(kOverallPool).count;
    overall = Sum(overall, -value);
    Announce();
}

void Economics::Multiply(int value) {
    if (value < 0) return;
    ChangeCurrency(Product(_currency, value));
    int& overall = FindSeparate(kOverallPool).count;
    overall = Product(overall, value);
    Announce();
}

void Economics::ChangeCurrency(int value) {
    _currency = Saturate(value);
    Saves::SaveSystem::Save(_currency, SAVE_ID);
}

void Economics::ResetAll() {
    ChangeCurrency(0);
    ResetSeparateMoney();
    Announce();
}

void Economics::Add(int value, std::string_view separateId) {
    if (value < 0) return;
    // Zero creates no pool but is still announced.
    if (value > 0) {
        int& count = FindSeparate(separateId).count;
        count = Sum(count, value);
    }
    Announce();
}

int Economics::PopSeparate() { return Pop(std::nullopt); }
int Economics::PopSeparate(std::string_view separateId) { return Pop(separateId); }

Economics::Separate& Economics::FindSeparate(std::string_view id) {
    const auto found = std::ranges::find(_separates, id, &Separate::id);
    // A new pool starts at 0. Adding it may reallocate the list, which invalidates references from
    // earlier calls.
    return found != _separates.end() ? *found : _separates.emplace_back(Separate{std::string(id)});
}

void Economics::ReturnSeparateMoney() {
    Reduce(_overallSeparateCurrency);
    ResetSeparateMoney();
}

void Economics::Announce() {
    onCurrencyChanged.Raise();
    onCurrencyChangedWithValue.Raise(int{_currency});
}

// Without an id every pool is taken. The announcement goes out before the caller has the total, so
// listeners still see the balance without it.
int Economics::Pop(std::optional<std::string_view> onlyId) {
    int total = 0;
    std::erase_if(_separates, [&](const Separate& pool) {
        const bool taken = !onlyId || pool.id == *onlyId;
        if (taken) total = Sum(total, pool.count);
        return taken;
    });
    Announce();
    return total;
}
