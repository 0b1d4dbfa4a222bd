/*
 * Notes a win when it is announced, and acts on it only in OnQuit. Without a win in this
 * component's lifetime, quitting gives nothing.
 */
#include "meta/economy/win_settlement.h"

#include "foundation/shell/economics.h"
#include "foundation/shell/event_manager.h"
#include "meta/cases/key_case_obtaining.h"
#include "meta/weapons/unlock_progress.h"

void WinSettlement::Describe(engine::Type<WinSettlement>& type) {
    type.Field<&WinSettlement::_progress>("_progress").Required().Field<&WinSettlement::_gift>("_gift").Required();
}

void WinSettlement::Wake() {
    EventManager::onLevelWon.Add(this, [this] { _won = true; });
}

void WinSettlement::OnQuit() {
    if (!_won) return;
    _progress->OpenItem();
    // The win screen may have handed this over already, and it must not be given twice.
    if (!_gift->HasGiven()) _gift->Give();
    Economics& wallet = *Economics::Instance();
    wallet.AddCurrency(wallet.PopSeparate());
}
