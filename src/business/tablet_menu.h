#pragma once
// The tablet menu's own transition. Screens opened from the tablet (the shop,
// its cart and checkout) leave for the tablet menu by throwing this; the
// tablet menu's loop catches it and shows itself again, greeting and all.

namespace zw {

struct ShowTabletMenu {};

}  // namespace zw
