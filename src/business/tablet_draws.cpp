// SPDX-License-Identifier: MIT
#include "business/tablet_draws.h"
#include "business/translatable.h"


namespace zw {

const std::vector<LocalEvent> EVENTS = {
    /* TRANSLATORS: a selling place; the local events and the selling day's menu name the places alike. */
    {N_("The park"), N_("A baseball game will be held in the park today. All are welcome.")},
    {N_("The town square"), N_("Arts and Crafts fair this afternoon.")},
    {N_("The school"),
     N_("For one night only, A 5th grade production of Hamilton! Purchase tickets via the PTA website")},
    {N_("Near the mall"), N_("Parade today to honor the troops!")},
    {N_("The park"), N_("Kite flying contest for kids ages 6 and up!")},
    {N_("The town square"), N_("Mayor to give speech on public transportation.")},
    {N_("The school"), N_("PTA bake sale today!")},
    {N_("Near the mall"), N_("Pop group offers autographs and free selfies!")},
    {N_("The park"), N_("Chilli cook-off this afternoon!")},
    {N_("The town square"), N_("New statue unveiled today!")},
    {N_("The school"), N_("Talent show tonight!")},
    {N_("Near the mall"), N_("Open-air music festival ends tonight!")},
};

const std::vector<Coupon> COUPONS = {
    /* TRANSLATORS: an e-coupon the tablet's shop finds, read out when the shop opens. */
    {N_("50 cents off any purchase of lemons"), 50_cents, N_("lemons")},
    {N_("$1 discount on sugar"), 1_dollars, N_("sugar")},
    {N_("75 cents off on disposable cups"), 75_cents, N_("cups")},
    {N_("25 cents off on arts and crafts"), 25_cents, N_("poster board")},
};

void draw_weather(Tablet& tablet, RandomSource& random) {
  tablet.daily_weather = static_cast<Weather>(random.between(0, weather_count - 1));
  draw_rain(tablet, random);
}

void draw_rain(Tablet& tablet, RandomSource& random) {
  if (tablet.daily_weather == Weather::stormy) {
    tablet.raining = true;
  } else if (tablet.daily_weather == Weather::cloudy) {
    // 35 of the 99 values bring rain on a cloudy day.
    tablet.raining = random.between(1, 99) >= 65;
  } else {
    tablet.raining = false;
  }
}

void draw_local_event(Tablet& tablet, RandomSource& random) {
  tablet.event_list.clear();
  tablet.event_list.push_back(choose(random, EVENTS));
}

void draw_coupon(Tablet& tablet, RandomSource& random) {
  if (tablet.sale) return;  // a coupon held today stays
  if (random.between(1, 99) >= 51) tablet.sale = choose(random, COUPONS);
}

void drop_coupon(Tablet& tablet) { tablet.sale.reset(); }

Tablet fresh_tablet(RandomSource& random) {
  Tablet tablet;
  draw_coupon(tablet, random);
  draw_weather(tablet, random);
  return tablet;
}

}  // namespace zw
