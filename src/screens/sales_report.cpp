// SPDX-License-Identifier: MIT
#include <string>

#include "screens/selling_day.h"
#include "output/format.h"

namespace zw {

namespace {
std::string count_of(int n, const char* one, const char* many) {
  return std::to_string(n) + " " + (n == 1 ? one : many);
}
}  // namespace

std::vector<std::string> sales_report(const SellingDay& d, const Stand& stand, const Tablet& tablet) {
  const bool easy = stand.difficulty == Difficulty::easy;
  const SalesFigures f = sales_figures(d);

  std::vector<std::string> r;
  r.push_back("Sales report for " + tablet.day_list.front() + ", the " + ordinal(stand.day) +
              " day of your business enterprise.");
  r.push_back(std::string("Today's weather was ") + weather_word(tablet.daily_weather) + ".");
  r.push_back("Today, there were " + std::to_string(d.all_customers) + " potential customers at your selected location, " +
              d.place + ".");
  if (d.weather_bonus > 0)
    r.push_back("The pleasant weather brought in an additional " + std::to_string(d.weather_bonus) + " customers.");
  if (d.event_bonus > 0)
    r.push_back("You chose an excellent location today. This brought in " + std::to_string(d.event_bonus) +
                " potential customers.");
  if (d.advert_bonus > 0)
    r.push_back("Your advertising brought in " + count_of(d.advert_bonus, "potential customer", "potential customers") +
                ".");
  else if (easy)
    r.push_back("Advertising might help bring in more customers.");
  r.push_back("You earned " + format_cash(d.takings) + " today.");
  r.push_back("You sold " + std::to_string(d.sold) + " glasses of lemonade today!");
  if (f.unsold > 0)
    r.push_back("You had to dispose of " + count_of(f.unsold, "glass", "glasses") + " of lemonade that went unsold.");
  else
    r.push_back("You didn't waste any product today.");
  if (d.scoff > 0) {
    r.push_back(count_of(d.scoff, "customer", "customers") + " scoffed at your high prices.");
    if (easy) r.push_back("Could your price be too high?");
  }
  if (d.discouragers > 0) {
    const char* who = d.discouragers == 1 ? "person" : "people";
    r.push_back(std::to_string(d.discouragers) + " " + who + " did not like the taste of your lemonade. They discouraged " +
                std::to_string(d.discouragers) + " other " + who + " from even trying your product.");
    r.push_back("That was " + format_cash(f.lost_to_taste) + " you lost in potential sales.");
    if (easy) r.push_back("Could your recipe need perfecting?");
  }
  if (d.repeat_buyers > 0) {
    r.push_back(count_of(d.repeat_buyers, "person", "people") + " loved your product and bought an extra glass.");
    r.push_back("You made " + format_cash(f.repeat_business) + " in repeat business!");
  }
  r.push_back("You lost " + format_cash(f.lost_today) + " in lost product and potential sales today.");
  return r;
}

}  // namespace zw
