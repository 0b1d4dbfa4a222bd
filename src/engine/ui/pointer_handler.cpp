/*
 * Registers each event list of `EventTrigger` as a field under its member's own name, so a list
 * added to the class needs an entry here too.
 */
#include "engine/ui/pointer_handler.h"

namespace engine {

void EventTrigger::Describe(Type<EventTrigger>& type) {
    type.Field<&EventTrigger::onEnter>("onEnter")
        .Field<&EventTrigger::onExit>("onExit")
        .Field<&EventTrigger::onDown>("onDown")
        .Field<&EventTrigger::onUp>("onUp")
        .Field<&EventTrigger::onClick>("onClick")
        .Field<&EventTrigger::onBeginDrag>("onBeginDrag")
        .Field<&EventTrigger::onDrag>("onDrag")
        .Field<&EventTrigger::onEndDrag>("onEndDrag");
}

}  // namespace engine
