/*
 * Adds the interface types to the given TypeRegistry in a single call, so a new interface type has
 * to join this list to be registered here.
 */
#include "engine/register.h"

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/font.h"
#include "engine/ui/image.h"
#include "engine/ui/keep_on_screen.h"
#include "engine/ui/layout.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace engine {

void RegisterInterfaceTypes(TypeRegistry& types) {
    types.Add<RectTransform, Canvas, CanvasGroup, ClipRect, Image, Text, Font, Button, Slider, EventTrigger, GridLayout,
              HorizontalLayout, VerticalLayout, LayoutElement, KeepOnScreen>();
}

}  // namespace engine
