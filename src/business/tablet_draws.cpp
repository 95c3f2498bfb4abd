// SPDX-License-Identifier: MIT
#include "business/tablet_draws.h"

#include "platform/current.h"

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

void draw_weather(Tablet& t) {
  t.daily_weather = static_cast<Weather>(io().random.between(0, weather_count - 1));
  draw_rain(t);
}

void draw_rain(Tablet& t) {
  if (t.daily_weather == Weather::stormy) {
    t.raining = true;
  } else if (t.daily_weather == Weather::cloudy) {
    // 35 of the 99 values bring rain on a cloudy day.
    t.raining = io().random.between(1, 99) >= 65;
  } else {
    t.raining = false;
  }
}

void draw_local_event(Tablet& t) {
  t.event_list.clear();
  t.event_list.push_back(choose(io().random, EVENTS));
}

void clear_local_events(Tablet& t) { t.event_list.clear(); }

void draw_coupon(Tablet& t) {
  if (t.sale) return;  // a coupon held today stays
  if (io().random.between(1, 99) >= 51) t.sale = choose(io().random, COUPONS);
}

void drop_coupon(Tablet& t) { t.sale.reset(); }

}  // namespace zw
