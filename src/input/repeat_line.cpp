// SPDX-License-Identifier: MIT
#include "input/repeat_line.h"

namespace zw {

namespace {
constexpr const char* before_any_menu = "Unknown";
std::string line = before_any_menu;
}  // namespace

std::string& repeat_line() { return line; }

void forget_repeat_line() { line = before_any_menu; }

}  // namespace zw
