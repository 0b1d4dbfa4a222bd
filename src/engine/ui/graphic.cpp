/*
 * Keeps a graphic's tint and fades it over time. Setting a tint or starting a fade first stops the
 * fade under way, so that two never write the same tint.
 */
#include "engine/ui/graphic.h"

namespace engine {

void Graphic::Describe(Type<Graphic>& type) {
    type.Field<&Graphic::_color>("color")
        .Field<&Graphic::_raycastTarget>("raycastTarget")
        .Operation<&Graphic::SetColor>("SetColor")
        .Operation<&Graphic::SetAlpha>("SetAlpha");
}

void Graphic::SetTint(Color tint) {
    _tintFade.Stop();
    _tint = tint;
}

void Graphic::CrossFadeTint(Color tint, float seconds) {
    _tintFade.Stop();
    _tintFade = RunTask(FadeTint(_tint, tint, seconds));
}

Routine Graphic::FadeTint(Color from, Color to, float seconds) {
    for (float elapsed = 0; elapsed < seconds; elapsed += Time::RealDelta()) {
        _tint = Lerp(from, to, elapsed / seconds);
        co_await NextFrame();
    }
    // The loop ends short of the full blend, so the target is set exactly here. With zero seconds
    // the loop and its division are skipped.
    _tint = to;
}

}  // namespace engine
