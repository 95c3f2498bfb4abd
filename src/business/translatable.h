// SPDX-License-Identifier: MIT
#pragma once
// The business never speaks, but the words of its tables (passers-by,
// comments, places, items, weather) are heard by the player. N_ marks them for
// the translators' catalogue; they stay English here, in the save file and in
// the business's rules, and the screens look them up when they speak them.
#ifndef N_
#define N_(text) text
#endif
