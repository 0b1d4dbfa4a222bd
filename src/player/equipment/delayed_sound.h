/*
 * Pairs a sound with the wait before it plays, so that both are set together as data.
 */
#pragma once
#include "foundation/framework/sound_player.h"

namespace Vantor::Equipment {

struct DelayedSound {
    static void Describe(engine::Type<DelayedSound>& type) {
        type.Field<&DelayedSound::Delay>("Delay").Field<&DelayedSound::Sound>("Sound");
    }

    float Delay = 0;  ///< Seconds of game time.
    SoundPlayer Sound;
};

}  // namespace Vantor::Equipment
