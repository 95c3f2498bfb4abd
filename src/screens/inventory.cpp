// SPDX-License-Identifier: MIT
// The inventory screen: the stock of the moment, and what each item is for.
#include <array>
#include <string>

#include "business/sale_rules.h"
#include "screens/inventory.h"
#include "input/list_menu.h"
#include "output/speech.h"

namespace zw {

namespace {
// What each entry of the inventory is for, in the order of the entries.
const std::array<std::string, 4> ITEM_USES = {
    "Lemons are the prime ingredient in lemonade. Add too many lemons to the mix and it will taste too sour. Add "
    "too little and your lemonade will taste weak.",
    "Sugar adds the sweetness factor to lemonade. Too much sugar will over-power the taste of lemons, adding too "
    "little sugar will make the lemonade taste sour.",
    "you need these to serve lemonade. Drinks are often served in cups.",
    "Blank posters are needed to make advertising signs. Advertising helps attract customers to your business.",
};
}  // namespace

// Left only by Escape in its menu, which goes to the main menu.
void inventory_screen(const Stand& stand) {
  for (;;) {
    speak_lines(std::string("You have the following items in your inventory:"));
    // Rebuilt on every pass so the numbers are those of the moment; the sugar
    // line runs the cups straight into "cups.)" as the player has always heard it.
    const std::vector<std::string> entries = {
        "Lemons = " + std::to_string(stand.lemons) + ".",
        "Bags of sugar = " + std::to_string(stand.sugar_bags) + " (equivalent to " + std::to_string(cups_of_sugar(stand.sugar_bags)) + "cups.)",
        "Disposable cups = " + std::to_string(stand.cups) + ".",
        "Blank poster board = " + std::to_string(stand.boards) + ".",
    };
    int choice = list_menu(entries, true, std::nullopt);
    speak_lines(ITEM_USES[choice - 1]);
    press_any_key();
  }
}

}  // namespace zw
