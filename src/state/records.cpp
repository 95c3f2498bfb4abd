/*
 * Holds the one tablet record and the one player record, and makes the random draws that fill the
 * tablet: weather, rain, coupon and local event. make_records() has to run before player() or
 * tablet(), which throw until their record exists. A new tablet draws its coupon first and its
 * weather second, and the weather then settles the rain; its event list starts empty.
 */
#include "state/records.h"

#include <memory>

#include "platform/current.h"
#include "state/save_files.h"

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

stand::stand() { read_settings_into(*this); }

comp::comp() {
  do_sale(Selector::set);
  change_weather();
}

void comp::change_weather() {
  daily_weather = choose(io().random, weather_choices);
  check_rain();
}

void comp::check_rain() {
  if (daily_weather == "stormy") {
    rain = 1;
  } else if (daily_weather == "cloudy") {
    // 35 of the 99 values bring rain on a cloudy day.
    rain = io().random.between(1, 99) >= 65 ? 1 : 0;
  } else {
    rain = 0;
  }
}

void comp::events(Selector s) {
  if (s == Selector::check) {
    check_events();
    return;
  }
  // Set replaces whatever was listed, so the list never holds more than one event after it; clear
  // stops here with none.
  event_list.clear();
  if (s == Selector::set) event_list.push_back(choose(io().random, EVENTS));
}

void comp::do_sale(Selector s) {
  if (s == Selector::check) {
    check_sale();
    return;
  }
  if (s == Selector::clear) {
    sale.reset();
    return;
  }
  // Without a clear first, set draws nothing while a coupon is held.
  if (sale) return;  // a coupon held today stays
  // 49 of the 99 values, 51 to 99, bring a coupon; otherwise `sale` stays empty.
  if (io().random.between(1, 99) >= 51) sale = choose(io().random, COUPONS);
}

namespace {
std::unique_ptr<comp> the_tablet;
std::unique_ptr<stand> the_player;
}  // namespace

stand& player() {
  if (!the_player) throw std::logic_error("the player record does not exist yet");
  return *the_player;
}

comp& tablet() {
  if (!the_tablet) throw std::logic_error("the tablet record does not exist yet");
  return *the_tablet;
}

void make_records() {
  // The tablet first: its draws come before the player reads the settings.
  auto t = std::make_unique<comp>();
  // Any earlier tablet is destroyed here, so no reference from tablet() may be kept across this
  // call; the same holds for player() below.
  the_tablet = std::move(t);
  the_player = std::make_unique<stand>();
}

}  // namespace zw
