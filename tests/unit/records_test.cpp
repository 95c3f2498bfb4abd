// The tablet's daily draws, with the random numbers scripted.
#include "platform/current.h"
#include "state/records.h"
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
    tablet().change_weather();
    EXPECT_EQ(tablet().daily_weather, tablet().weather_choices[c.weather_index]);
    EXPECT_EQ(tablet().rain, c.rain) << tablet().daily_weather << " roll " << (c.roll.empty() ? 0 : c.roll[0]);
  }
}

TEST_F(TabletDrawTest, CouponComesFromFiftyOneAndEveryRowIsReachable) {
  comp& t = tablet();
  t.do_sale(comp::Selector::clear);
  sp.queue_random({50});
  t.do_sale(comp::Selector::set);
  EXPECT_FALSE(t.sale.has_value());
  for (int row = 0; row < 4; ++row) {
    t.do_sale(comp::Selector::clear);
    sp.queue_random({51, row});
    t.do_sale(comp::Selector::set);
    ASSERT_TRUE(t.sale.has_value());
    EXPECT_EQ(*t.sale, COUPONS[row]);
  }
  EXPECT_EQ(t.sale->item, "poster board");
}

TEST_F(TabletDrawTest, CouponHeldIsKeptBySetAndDroppedByClear) {
  comp& t = tablet();
  t.do_sale(comp::Selector::clear);
  sp.queue_random({99, 1});
  t.do_sale(comp::Selector::set);
  auto before = sp.of_kind("random").size();
  t.do_sale(comp::Selector::set);  // no draw at all while a coupon is held
  EXPECT_EQ(sp.of_kind("random").size(), before);
  EXPECT_EQ(t.sale->text, "$1 discount on sugar");
  t.do_sale(comp::Selector::clear);
  EXPECT_FALSE(t.sale.has_value());
}

TEST_F(TabletDrawTest, EventSetHoldsExactlyOneRowAndEveryRowIsReachable) {
  comp& t = tablet();
  EXPECT_TRUE(t.event_list.empty());
  for (int row = 0; row < 12; ++row) {
    sp.queue_random({row});
    t.events(comp::Selector::set);
    ASSERT_EQ(t.event_list.size(), 1u);
    EXPECT_EQ(t.event_list[0], EVENTS[row]);
  }
  t.events(comp::Selector::clear);
  EXPECT_TRUE(t.event_list.empty());
}

TEST_F(TabletDrawTest, FreshRecordsHoldTheirStartingValues) {
  // Coupon roll below 51, then sunny.
  sp.queue_random({10, 1});
  make_records();
  EXPECT_EQ(tablet().daily_weather, "sunny");
  EXPECT_FALSE(tablet().sale.has_value());
  const stand& p = player();
  EXPECT_EQ(p.last_msg, "Unknown");
  EXPECT_DOUBLE_EQ(p.cash, 25.0);
  EXPECT_EQ(p.day, 1);
  EXPECT_DOUBLE_EQ(p.music_volume, 0.125);
  EXPECT_EQ(p.tts_settings, (TtsSettings{0, 230, 1.0}));
  EXPECT_FALSE(p.goal.has_value());
}

}  // namespace
}  // namespace zw::test
