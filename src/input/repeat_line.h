// SPDX-License-Identifier: MIT
#pragma once
// The line the R key of a list menu repeats before the current entry. Screens
// set it when they open a menu; choosing an entry or Escape empties it.
#include <string>

namespace zw {

std::string& repeat_line();
// Back to the line of a program that has shown no menu yet.
void forget_repeat_line();

}  // namespace zw
