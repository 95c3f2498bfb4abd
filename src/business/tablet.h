// SPDX-License-Identifier: MIT
#pragma once
// The tablet computer: the week, the weather, the coupon, the local event and
// the pending orders. Plain data; the day change draws its values.
#include <optional>
#include <string>
#include <vector>
#include "business/money.h"
#include "business/translatable.h"

namespace zw {

struct Order {
  int arrival_day = 0;
  std::string item;
  int quantity = 0;
  Cents cost;
  bool operator==(const Order&) const = default;
};

struct Coupon {
  std::string text;
  Cents discount;
  std::string item;
  bool operator==(const Coupon&) const = default;
};

struct LocalEvent {
  std::string place;
  std::string text;
  bool operator==(const LocalEvent&) const = default;
};

// In the order the weather is drawn from.
enum class Weather { cloudy, sunny, hot, stormy };
inline constexpr int weather_count = 4;
// "cloudy", "sunny", "hot" or "stormy", as the forecast and the save file say it.
const char* weather_word(Weather w);

struct Tablet {
  std::vector<std::string> day_list = {N_("Monday"),   N_("Tuesday"), N_("Wednesday"), N_("Thursday"),
                                       N_("Friday"),   N_("Saturday"), N_("Sunday")};
  Weather daily_weather = Weather::cloudy;
  bool raining = false;
  std::optional<Coupon> sale;
  std::vector<LocalEvent> event_list;
  std::vector<Order> orders;
  bool operator==(const Tablet&) const = default;
};

}  // namespace zw
