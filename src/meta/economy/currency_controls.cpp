/*
 * Lets buttons and events change the wallet, and lets the end screen multiply what the level
 * earned. Multiplying is done by adding the missing part to a pool, so it takes the same path as
 * an ordinary gain. The multiplier's two routes, free and for an ad, meet in
 * GetSeparateCurrencyMultiplied, and a flag keeps their analytics apart.
 */
#include "meta/economy/currency_controls.h"

#include "foundation/shell/economics.h"
#include "meta/economy/reward_offers.h"
#include "services/analytics/custom_events.h"

namespace {

/// What has to be added to `amount` to multiply it.
int Surplus(int amount, int factor) { return engine::TruncateToInt(amount * (factor - 1.0)); }

void ReportMultiplier(const char* result) { CustomEvents::SendNamePlacementParams("x3_money", {{"result", result}}); }

}  // namespace

void CurrencyManipulator::Describe(engine::Type<CurrencyManipulator>& type) {
    type.Field<&CurrencyManipulator::_operationValue>("_operationValue")
        .Field<&CurrencyManipulator::_operation>("_operation")
        .Operation<&CurrencyManipulator::Operate>("Operate")
        .Operation<&CurrencyManipulator::AddAllSeparate>("AddAllSeparate");
}

void CurrencyManipulator::Operate() {
    // The wallet is used unchecked, so it has to exist before any button can call this.
    Economics& wallet = *Economics::Instance();
    switch (_operation) {
        case Operation::Add:
            return wallet.Add(_operationValue, Economics::kOverallPool);
        case Operation::Remove:
            return wallet.Reduce(_operationValue);
        case Operation::Multiply:
            // The balance itself is the base: 200 with a value of 3 adds 400 to the overall pool.
            return wallet.Add(Surplus(wallet.Currency(), _operationValue), Economics::kOverallPool);
        case Operation::Divide:
            return;
    }
}

void CurrencyManipulator::AddAllSeparate() {
    Economics& wallet = *Economics::Instance();
    wallet.AddCurrency(wallet.PopSeparate());
}

void CurrencyMultiplyGetter::Describe(engine::Type<CurrencyMultiplyGetter>& type) {
    type.Field<&CurrencyMultiplyGetter::_multiplier>("_multiplier")
        .Field<&CurrencyMultiplyGetter::_once>("_once")
        .Field<&CurrencyMultiplyGetter::onGot>("onGot")
        .Operation<&CurrencyMultiplyGetter::GetSeparateCurrencyMultiplied>("GetSeparateCurrencyMultiplied")
        .Operation<&CurrencyMultiplyGetter::GetSeparatedCurrentForAds>("GetSeparatedCurrentForAds")
        .Operation<&CurrencyMultiplyGetter::Got>("Got")
        .Operation<&CurrencyMultiplyGetter::Skip>("Skip");
}

void CurrencyMultiplyGetter::GetSeparateCurrencyMultiplied() {
    // The exchange runs on every call and marks the offer as taken. Only with `_once` set does a
    // repeat stop here, and then onGot isn't raised again either.
    if (std::exchange(_got, true) && _once) return;
    // A copy: the views that hear of each change may add pools.
    const std::vector<Economics::Separate> pools = Economics::Instance()->Separates();
    // Each pool grows by its own surplus: 50 with a multiplier of 3 gets 100 more, and a
    // multiplier of 1 adds 0.
    for (const Economics::Separate& pool : pools) Economics::Instance()->Add(Surplus(pool.count, _multiplier), pool.id);
    RunTask(AnnounceNextFrame());
}

void CurrencyMultiplyGetter::GetSeparatedCurrentForAds() {
    RewardOffers::Show(*this, "ads_x3_money", [this] {
        // Sets the flag that AnnounceNextFrame reads a frame later, so that this gain is reported
        // as "get_ads" and not as "get_free" too.
        Got();
        ReportMultiplier("get_ads");
        GetSeparateCurrencyMultiplied();
    });
}

void CurrencyMultiplyGetter::Skip() { ReportMultiplier("skip"); }

engine::Routine CurrencyMultiplyGetter::AnnounceNextFrame() {
    co_await engine::NextFrame();
    // Raised before the flag is read, so a handler that calls Got still prevents the free report.
    // The flag is never cleared again.
    onGot.Raise();
    if (!_analyticsGot) ReportMultiplier("get_free");
}
