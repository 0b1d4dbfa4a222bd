/*
 * Makes the economy's components known to the type registry.
 */
#include "meta/register.h"

#include "meta/economy/currency_controls.h"
#include "meta/economy/currency_obtain_animation.h"
#include "meta/economy/currency_views.h"
#include "meta/economy/win_settlement.h"

void RegisterEconomyTypes(engine::TypeRegistry& types) {
    // EconomicsView and EconovicsSeparateView are left out: both are abstract, so no scene can
    // hold one itself.
    types.Add<EconomicsTextView, EconomicsAnimatedTextView, EconomicsSeparateTextView>();
    types.Add<CurrencyManipulator, CurrencyMultiplyGetter, CurrencyCountCondition, WinSettlement>();
    types.Add<CurrencyObtainAnimation, CurrencyObtainActivator>();
}
