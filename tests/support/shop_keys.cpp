// SPDX-License-Identifier: MIT
#include "support/shop_keys.h"

namespace zw::test {

void choose(ScriptedPlatform& sp, int downs) {
  for (int i = 0; i < downs; ++i) sp.press(ev::key(key::down));
  sp.press(ev::enter());
}

void order(ScriptedPlatform& sp, int item, int package, const std::string& packages) {
  choose(sp, item);
  choose(sp, package);
  sp.press(ev::typed(packages));
  sp.press(ev::enter());
  sp.press(ev::letter('y'));
}

}  // namespace zw::test
