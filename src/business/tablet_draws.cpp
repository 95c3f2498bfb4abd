// SPDX-License-Identifier: MIT
#include "business/tablet_draws.h"


namespace zw {

const std::vector<LocalEvent> EVENTS = {
    {"The park", "A baseball game will be held in the park today. All are welcome."},
    {"The town square", "Arts and Crafts fair this afternoon."},
    {"The school",
     "For one night only, A 5th grade production of Hamilton! Purchase tickets via the PTA website"},
    {"Near the mall", "Parade today to honor the troops!"},
    {"The park", "Kite flying contest for kids ages 6 and up!"},
    {"The town square", "Mayor to give speech on public transportation."},
    {"The school", "PTA bake sale today!"},
    {"Near the mall", "Pop group offers autographs and free selfies!"},
    {"The park", "Chilli cook-off this afternoon!"},
    {"The town square", "New statue unveiled today!"},
    {"The school", "Talent show tonight!"},
    {"Near the mall", "Open-air music festival ends tonight!"},
};

const std::vector<Coupon> COUPONS = {
    {"50 cents off any purchase of lemons", 0.50, "lemons"},
    {"$1 discount on sugar", 1.00, "sugar"},
    {"75 cents off on disposable cups", 0.75, "cups"},
    {"25 cents off on arts and crafts", 0.25, "poster board"},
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

void clear_local_events(Tablet& tablet) { tablet.event_list.clear(); }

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
