#pragma once
// The typed entry box: names and amounts.
#include <cstdint>
#include <string>

namespace zw {

// Whether the whole text reads as a decimal number.
bool is_number(const std::string& text);

// The box in its three modes; each returns only an entry the player confirmed.
std::string alpha_menu(const std::string& prompt);
std::int64_t num_menu_int(const std::string& prompt);
double num_menu_float(const std::string& prompt);
std::string get_name();  // "What is your name?"

}  // namespace zw
