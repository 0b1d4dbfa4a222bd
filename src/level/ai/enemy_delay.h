#pragma once
#include <utility>

#include "engine/tween/tween.h"

/// The wait between an enemy's actions. Slow motion doesn't stretch it, but a pause or an advert holds it.
inline engine::Tween EnemyDelay(const engine::Tracked& owner, float seconds, engine::Tween::Callback callback) {
    return engine::DelayedCall(owner, seconds, std::move(callback), engine::TimeBase::RealUnlessPaused);
}
