// SPDX-License-Identifier: MIT
#pragma once
// The tablet's draws: the weather and the rain, the local event and the
// coupon. They decide without speaking.
#include <vector>

#include "business/random_source.h"
#include "business/tablet.h"

namespace zw {

extern const std::vector<LocalEvent> EVENTS;
extern const std::vector<Coupon> COUPONS;

// A weather of the four, then the rain that goes with it.
void draw_weather(Tablet& tablet, RandomSource& random);
// Stormy always rains, cloudy sometimes, sunny and hot never.
void draw_rain(Tablet& tablet, RandomSource& random);
// One local event of the table, in place of any before.
void draw_local_event(Tablet& tablet, RandomSource& random);
// About half the days bring a coupon; one held already stays.
void draw_coupon(Tablet& tablet, RandomSource& random);
void drop_coupon(Tablet& tablet);

// A new game's tablet: the coupon is drawn first, then the weather.
Tablet fresh_tablet(RandomSource& random);

}  // namespace zw
