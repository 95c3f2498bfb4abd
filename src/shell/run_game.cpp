#include <exception>

#include "platform/current.h"
#include "platform/real/real_platform.h"
#include "shell/diagnostics.h"
#include "shell/startup.h"

namespace zw {

int run_game() {
  try {
    auto real = RealPlatform::open();
    use_platform(&real->platform());
    int status = play_game();
    use_platform(nullptr);
    return status;
  } catch (const std::exception& e) {
    report_failure(e.what());
  } catch (...) {
    report_failure("an unknown failure stopped the game");
  }
  return 1;
}

}  // namespace zw
