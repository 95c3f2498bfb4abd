#pragma once
// The two game records: the player's stand and the tablet computer. The
// program holds exactly one of each; every screen reads and writes them.
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace zw {

inline constexpr double start_cash = 25.0;
// No stand holds more than this of anything it counts (stock, posters,
// glasses, an order's quantity). Far beyond any game, and small enough that
// the game's sums and the triple of it (posters, cups of sugar) stay in an int.
inline constexpr int largest_count = 100'000'000;
// Nor more money than this, in dollars: the cents of any amount stay exact.
inline constexpr double largest_amount = 1e12;

struct CartItem {
  std::string item;  // "lemons", "sugar", "cups" or "poster board"
  int quantity = 0;
  double cost = 0.0;
  bool operator==(const CartItem&) const = default;
};

struct Order {
  int arrival_day = 0;
  std::string item;
  int quantity = 0;
  double cost = 0.0;
  bool operator==(const Order&) const = default;
};

struct Coupon {
  std::string text;
  double discount = 0.0;
  std::string item;
  bool operator==(const Coupon&) const = default;
};

struct LocalEvent {
  std::string place;
  std::string text;
  bool operator==(const LocalEvent&) const = default;
};

struct Goal {
  double amount = 0.0;
  int days = 0;
  bool operator==(const Goal&) const = default;
};

struct TtsSettings {
  std::optional<int> voice = 0;  // no value: self-voicing off, the screen reader speaks
  int rate = 230;
  double volume = 1.0;
  bool operator==(const TtsSettings&) const = default;
};

// Today's figure and the total of all days already ended.
template <class T>
struct DayFigure {
  T today{};
  T overall{};
  bool operator==(const DayFigure&) const = default;
};

// The calendar's last day: the day change stops there, and two-day deliveries
// ordered on it still have a day number.
inline constexpr int last_day = 1'000'000'000;

class stand {
 public:
  stand();  // fresh values, then the settings file when there is one

  std::string last_msg = "Unknown";
  int lemons = 0;
  int sugar = 0;  // bags; one bag is 3 cups of sugar
  int cups = 0;
  double cash = start_cash;
  int day = 1;
  DayFigure<int> glasses_sold;
  DayFigure<double> profits;
  double music_volume = 0.125;
  std::optional<Goal> goal;  // none until a new game sets one
  int mode = 1;              // 1 Easy, 2 Challenging, 3 Difficult
  int boards = 0;
  int posters = 0;
  int speedplay = 0;
  std::vector<CartItem> cart;
  TtsSettings tts_settings;
  std::string name;

  // The new-game set-up: story, difficulty, stock, cash and goal.
  void begin();
  void set_custom_goal();

  // The options' speech and music settings.
  enum class Property { rate, volume };
  enum class Direction { down, up };
  void tts_menu();
  void adjust_tts(Property p);
  void set_tts(Property p, Direction d);
  void set_tts_voice();
  void set_speedplay();
  void set_music_volume(Direction d);

  // The inventory screen.
  void check_inventory();

  // The selling day, and its place menu (gives the chosen place).
  void sell_lemonade();
  std::string set_location();
};

extern const std::vector<LocalEvent> EVENTS;
extern const std::vector<Coupon> COUPONS;

class comp {
 public:
  comp();  // fresh values, then the coupon draw and the weather draw

  std::vector<std::string> menu = {"Weather", "Shopping", "Banking", "Local Events", "Save your progress",
                                   "Shutdown the tablet"};
  std::vector<std::string> weather_choices = {"cloudy", "sunny", "hot", "stormy"};
  int rain = 0;
  std::vector<std::string> day_list = {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};
  std::string daily_weather;
  std::vector<std::string> shop_list = {"lemons", "sugar", "cups", "poster board", "Edit your shopping cart",
                                        "Proceed to checkout"};
  std::optional<Coupon> sale;
  std::vector<LocalEvent> event_list;
  std::vector<Order> orders;

  void change_weather();
  void check_rain();
  // set and clear draw and drop; check speaks (the tablet's Local Events, the
  // shop's coupon announcement).
  enum class Selector { set, clear, check };
  void events(Selector s);
  void do_sale(Selector s);

  // The day change on the tablet and the player, and the deliveries due.
  void change_day(stand& p);
  void do_delivery();

  // The tablet menu and its screens.
  void main_menu();
  void bank();

  // The shop.
  void shop_menu(std::vector<CartItem>& cart);
  void track_orders();
  void remove_shop(std::vector<CartItem>& cart);
  void do_checkout(std::vector<CartItem>& cart);

  // The advertising screen.
  void adverts();

 private:
  void check_events();  // events with check
  void check_sale();    // do_sale with check
};

// The shared records. make_records builds a fresh tablet and then a fresh
// player, as at start-up and at a game's end.
stand& player();
comp& tablet();
void make_records();

}  // namespace zw
