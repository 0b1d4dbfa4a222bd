/*
 * Adds the types of the case feature to the engine's type registry, the reel, counters, gifts and
 * key box among them.
 */
#include "meta/register.h"

#include "meta/cases/case_opening.h"
#include "meta/cases/case_reel.h"
#include "meta/cases/count_views.h"
#include "meta/cases/key_box.h"
#include "meta/cases/key_case_obtaining.h"

void RegisterCaseTypes(engine::TypeRegistry& types) {
    types.Add<CaseManager, CaseOpening, CaseDataManagement, CaseCountView, KeyCountView, CaseReel, ReelCell,
              KeyCaseObtaining, KeyBox, KeyBoxAppearance>();
}
