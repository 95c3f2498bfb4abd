// SPDX-License-Identifier: MIT
// The tablet's daily draws, with the random numbers queued.
#include <gtest/gtest.h>

#include "business/tablet_draws.h"
#include "sim/queued_random.h"

namespace zw::test {
namespace {

TEST(TabletDraws, RainFollowsTheWeather) {
  struct Case {
    int weather_index;  // into cloudy, sunny, hot, stormy
    std::vector<int> roll;
    int rain;
  };
  const Case cases[] = {
      {0, {64}, 0}, {0, {65}, 1}, {0, {99}, 1}, {0, {1}, 0}, {1, {}, 0}, {2, {}, 0}, {3, {}, 1},
  };
  for (const auto& c : cases) {
    Tablet t;
    QueuedRandom random({c.weather_index});
    random.queue(c.roll);
    draw_weather(t, random);
    EXPECT_EQ(t.daily_weather, static_cast<Weather>(c.weather_index));
    EXPECT_EQ(t.raining, c.rain == 1)
        << weather_word(t.daily_weather) << " roll " << (c.roll.empty() ? 0 : c.roll[0]);
  }
}

TEST(TabletDraws, CouponComesFromFiftyOneAndEveryRowIsReachable) {
  Tablet t;
  QueuedRandom random;
  drop_coupon(t);
  random.queue({50});
  draw_coupon(t, random);
  EXPECT_FALSE(t.sale.has_value());
  for (int row = 0; row < 4; ++row) {
    drop_coupon(t);
    random.queue({51, row});
    draw_coupon(t, random);
    ASSERT_TRUE(t.sale.has_value());
    EXPECT_EQ(*t.sale, COUPONS[row]);
  }
  EXPECT_EQ(t.sale->item, "poster board");
}

TEST(TabletDraws, CouponHeldIsKeptBySetAndDroppedByClear) {
  Tablet t;
  QueuedRandom random;
  drop_coupon(t);
  random.queue({99, 1});
  draw_coupon(t, random);
  auto before = random.asked.size();
  draw_coupon(t, random);  // no draw at all while a coupon is held
  EXPECT_EQ(random.asked.size(), before);
  EXPECT_EQ(t.sale->text, "$1 discount on sugar");
  drop_coupon(t);
  EXPECT_FALSE(t.sale.has_value());
}

TEST(TabletDraws, EventSetHoldsExactlyOneRowAndEveryRowIsReachable) {
  Tablet t;
  QueuedRandom random;
  EXPECT_TRUE(t.event_list.empty());
  for (int row = 0; row < 12; ++row) {
    random.queue({row});
    draw_local_event(t, random);
    ASSERT_EQ(t.event_list.size(), 1u);
    EXPECT_EQ(t.event_list[0], EVENTS[row]);
  }
}

}  // namespace
}  // namespace zw::test
