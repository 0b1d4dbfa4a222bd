/*
 * Shows money figures as text and keeps them current through the wallet's events. Each view
 * subscribes when enabled, draws the present figure at once, and unsubscribes when disabled. The
 * animated view only notes a new balance as its target, then walks there in PhysicsStep.
 */
#include "meta/economy/currency_views.h"

#include "engine/ui/text.h"
#include "foundation/shell/economics.h"
#include "meta/economy/currency_format.h"

using CurrencyFormatHelper::FormatMoney;

void EconomicsView::OnEnabled() {
    Economics::Instance()->onCurrencyChangedWithValue.Add(this, &EconomicsView::ChangeView);
    // The event tells only of later changes, so the present balance is fetched here.
    ChangeView(Economics::Instance()->Currency());
}

void EconomicsView::OnDisabled() {
    if (const auto wallet = Economics::Instance()) wallet->onCurrencyChangedWithValue.RemoveAll(*this);
}

void EconomicsTextView::Describe(engine::Type<EconomicsTextView>& type) {
    type.Field<&EconomicsTextView::_text>("_text").Required();
}

void EconomicsTextView::ChangeView(int value) { _text->SetText(FormatMoney(value)); }

void EconomicsAnimatedTextView::Describe(engine::Type<EconomicsAnimatedTextView>& type) {
    type.Base<EconomicsTextView>().Field<&EconomicsAnimatedTextView::_stepDiv>("_stepDiv");
}

void EconomicsAnimatedTextView::ChangeView(int value) {
    _targetValue = value;
    // From 100 to 350 with a _stepDiv of 50, each step moves 5. The division rounds down, so 0 to
    // 199 with 100 moves 1 at a time and takes 199 steps. The minimum of 1 keeps small changes
    // moving.
    _step = std::max(std::abs(value - _currentValue) / std::max(_stepDiv, 1), 1);
    Show();
}

void EconomicsAnimatedTextView::PhysicsStep() {
    if (_currentValue == _targetValue) return;
    // The last step is cut to what is left, so the count never overshoots.
    _currentValue += engine::Clamp(_targetValue - _currentValue, -_step, _step);
    Show();
}

void EconomicsAnimatedTextView::Show() {
    *lastShown = _currentValue;
    // Named with its class, since a plain call would reach this class's override, which calls Show
    // again without end.
    EconomicsTextView::ChangeView(_currentValue);
}

void EconovicsSeparateView::Describe(engine::Type<EconovicsSeparateView>& type) {
    type.Field<&EconovicsSeparateView::_id>("_id");
}

void EconovicsSeparateView::OnEnabled() {
    Economics::Instance()->onCurrencyChanged.Add(this, &EconovicsSeparateView::Refresh);
    Refresh();
}

void EconovicsSeparateView::OnDisabled() {
    if (const auto wallet = Economics::Instance()) wallet->onCurrencyChanged.RemoveAll(*this);
}

void EconovicsSeparateView::Refresh() { ChangeView(Economics::Instance()->FindSeparate(_id).count); }

void EconomicsSeparateTextView::Describe(engine::Type<EconomicsSeparateTextView>& type) {
    type.Base<EconovicsSeparateView>().Field<&EconomicsSeparateTextView::_text>("_text").Required();
}

void EconomicsSeparateTextView::ChangeView(int value) { _text->SetText("+" + FormatMoney(value)); }
