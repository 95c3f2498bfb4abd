// SPDX-License-Identifier: MIT
// The tablet's daily draws, with the random numbers scripted.
#include "business/fresh_records.h"
#include "business/tablet_draws.h"
#include "input/repeat_line.h"
#include "platform/current.h"
#include "state/game.h"
#include "support/game_fixture.h"

namespace zw::test {
namespace {

class TabletDrawTest : public GameTest {};

TEST_F(TabletDrawTest, RainFollowsTheWeather) {
  struct Case {
    int weather_index;  // into cloudy, sunny, hot, stormy
    std::vector<int> roll;
    int rain;
  };
  const Case cases[] = {
      {0, {64}, 0}, {0, {65}, 1}, {0, {99}, 1}, {0, {1}, 0}, {1, {}, 0}, {2, {}, 0}, {3, {}, 1},
  };
  for (const auto& c : cases) {
    sp.queue_random({c.weather_index});
    sp.queue_random(c.roll);
    draw_weather(game.tablet);
    EXPECT_EQ(game.tablet.daily_weather, static_cast<Weather>(c.weather_index));
    EXPECT_EQ(game.tablet.raining, c.rain == 1)
        << weather_word(game.tablet.daily_weather) << " roll " << (c.roll.empty() ? 0 : c.roll[0]);
  }
}

TEST_F(TabletDrawTest, CouponComesFromFiftyOneAndEveryRowIsReachable) {
  Tablet& t = game.tablet;
  drop_coupon(t);
  sp.queue_random({50});
  draw_coupon(t);
  EXPECT_FALSE(t.sale.has_value());
  for (int row = 0; row < 4; ++row) {
    drop_coupon(t);
    sp.queue_random({51, row});
    draw_coupon(t);
    ASSERT_TRUE(t.sale.has_value());
    EXPECT_EQ(*t.sale, COUPONS[row]);
  }
  EXPECT_EQ(t.sale->item, "poster board");
}

TEST_F(TabletDrawTest, CouponHeldIsKeptBySetAndDroppedByClear) {
  Tablet& t = game.tablet;
  drop_coupon(t);
  sp.queue_random({99, 1});
  draw_coupon(t);
  auto before = sp.of_kind("random").size();
  draw_coupon(t);  // no draw at all while a coupon is held
  EXPECT_EQ(sp.of_kind("random").size(), before);
  EXPECT_EQ(t.sale->text, "$1 discount on sugar");
  drop_coupon(t);
  EXPECT_FALSE(t.sale.has_value());
}

TEST_F(TabletDrawTest, EventSetHoldsExactlyOneRowAndEveryRowIsReachable) {
  Tablet& t = game.tablet;
  EXPECT_TRUE(t.event_list.empty());
  for (int row = 0; row < 12; ++row) {
    sp.queue_random({row});
    draw_local_event(t);
    ASSERT_EQ(t.event_list.size(), 1u);
    EXPECT_EQ(t.event_list[0], EVENTS[row]);
  }
  clear_local_events(t);
  EXPECT_TRUE(t.event_list.empty());
}

TEST_F(TabletDrawTest, FreshRecordsHoldTheirStartingValues) {
  // The records of a game that went on for a while are replaced in place.
  game.stand.day = 7;
  game.tablet.orders = {{9, "cups", 10, 1.5}};
  // Coupon roll below 51, then sunny.
  sp.queue_random({10, 1});
  make_fresh_records(game);
  EXPECT_TRUE(game.tablet.orders.empty());
  EXPECT_EQ(game.tablet.daily_weather, Weather::sunny);
  EXPECT_FALSE(game.tablet.sale.has_value());
  const Stand& p = game.stand;
  EXPECT_EQ(repeat_line(), "Unknown");
  EXPECT_DOUBLE_EQ(p.cash, 25.0);
  EXPECT_EQ(p.day, 1);
  EXPECT_DOUBLE_EQ(p.settings.music_volume, 0.125);
  EXPECT_EQ(p.settings.tts_settings, (SpeechSettings{0, 230, 1.0}));
  EXPECT_FALSE(p.goal.has_value());
}

}  // namespace
}  // namespace zw::test
