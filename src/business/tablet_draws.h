// SPDX-License-Identifier: MIT
#pragma once
// The tablet's draws: the weather and the rain, the local event and the
// coupon. They decide without speaking.
#include <vector>

#include "state/tablet.h"

namespace zw {

extern const std::vector<LocalEvent> EVENTS;
extern const std::vector<Coupon> COUPONS;

// A weather of the four, then the rain that goes with it.
void draw_weather(Tablet& t);
// Stormy always rains, cloudy sometimes, sunny and hot never.
void draw_rain(Tablet& t);
// One local event of the table, in place of any before.
void draw_local_event(Tablet& t);
void clear_local_events(Tablet& t);
// About half the days bring a coupon; one held already stays.
void draw_coupon(Tablet& t);
void drop_coupon(Tablet& t);

}  // namespace zw
