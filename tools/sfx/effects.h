// SPDX-License-Identifier: MIT
#pragma once
// The effects made directly from noise and simple waves: clicks, ticks,
// swishes, the cash register, the thunder and the typewriter.
#include "sound_check/audio.h"

namespace zw::sound {

Audio scroll_tick();       // menu scroll: a soft short tick
Audio erase_tick();        // menu back: a soft backspace
Audio clear_sweep();       // menu clear: a short soft sweep
Audio command_click();     // menu command: a firm click
Audio error_bonk();        // error: a gentle low bonk
Audio cash_register();     // money: the drawer and the bell
Audio distant_thunder();   // lightning: crackle, then a far rumble
Audio typewriter_key(int variant);  // kb_1 .. kb_4 (variant 0 .. 3)

}  // namespace zw::sound
