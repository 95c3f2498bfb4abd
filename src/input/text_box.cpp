// SPDX-License-Identifier: MIT
#include "input/text_box.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

#include "input/list_menu.h"
#include "input/number_text.h"
#include "output/session.h"
#include "output/sounds.h"
#include "output/speech.h"
#include "state/files.h"
#include "text/translation.h"

namespace zw {
namespace {

enum class Mode { text, whole, decimal };
using Value = std::variant<std::string, std::int64_t, double>;

constexpr Color yellow{255, 255, 0};
constexpr Color backdrop{30, 30, 30};
constexpr Rect input_box_corner{100, 100, 200, 32};
constexpr int frames_a_second = 30;

constexpr const char* help_line = N_(
    "Enter your response using your keyboard. Press F2 to hear what you have typed so far. Press "
    "backspace to erase the last thing you typed. Press Escape to clear your entry and start again.");

bool all_blank(const std::string& text) {
  return std::all_of(text.begin(), text.end(), [](char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
  });
}

// An amount typed in a language that writes its decimals after a comma
// ("0,50") is read as "0.50"; English reads only the point.
std::string with_decimal_point(std::string typed) {
  const std::string separator = decimal_separator();
  if (separator == ".") return typed;
  for (std::size_t at = typed.find(separator); at != std::string::npos; at = typed.find(separator, at + 1))
    typed.replace(at, separator.size(), ".");
  return typed;
}

// A number read back as the player's language writes it.
std::string with_language_separator(std::string number) {
  const auto point = number.find('.');
  if (point != std::string::npos) number.replace(point, 1, decimal_separator());
  return number;
}

// Drops the last whole character, however many bytes it takes.
void erase_last_character(std::string& text) {
  if (text.empty()) return;
  std::size_t end = text.size() - 1;
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  text.erase(end);
}

// One opening of the box, from its prompt to the player's answer. Starting
// over is a fresh Box, so nothing typed before survives it.
class Box {
 public:
  Box(Session& session, const Phrase& prompt, Mode mode)
      : session_(session), platform_(session.platform()), prompt_(prompt), mode_(mode) {
    platform_.window.set_size(640, 480);
    font_ = platform_.window.open_font(data_file_path(session_.folders(), font_file), 32);
    speak_lines(session_, prompt_);
  }

  // The confirmed value, or nothing when the box has to start over.
  std::optional<Value> run() {
    for (;;) {
      for (const Event& e : next_events()) {
        // Closing the window is refused; whatever came after it in the same
        // batch is lost with it.
        if (e.type == Event::Type::close_request) break;
        if (e.type == Event::Type::window_exposed) needs_drawing_ = true;
        if (!e.is_key_down()) continue;
        const std::string before = entry_;
        Outcome outcome = handle(e);
        if (outcome == Outcome::confirmed) return confirmed_;
        if (outcome == Outcome::start_over) return std::nullopt;
        if (entry_ != before) needs_drawing_ = true;
      }
      // While the player thinks, nothing changes: no frame is drawn again
      // until the entry changes, a line has been spoken over the box, or the
      // window asks for it.
      if (needs_drawing_) draw_frame();
      platform_.clock.limit_frame_rate(frames_a_second);
    }
  }

 private:
  enum class Outcome { typing, confirmed, start_over };

  // Every pending event at once. With none pending and nothing to draw, the
  // box sleeps until the next one arrives instead of looking 30 times a second.
  std::vector<Event> next_events() {
    std::vector<Event> events = platform_.input.poll_events();
    if (!events.empty() || needs_drawing_) return events;
    events.push_back(platform_.input.wait_event());
    for (Event& e : platform_.input.poll_events()) events.push_back(std::move(e));
    return events;
  }

  Outcome handle(const Event& e) {
    if (e.key == key::f1) {
      say(_(help_line));
      say(prompt_);
    }
    if (e.key == key::f2) {
      /* TRANSLATORS: {entry} is what the player has typed so far. */
      say(entry_.empty() ? std::string(_("You have not entered any text."))
                         : tr("You entered: {entry}", arg("entry", entry_)));
      say(prompt_);
    }
    if (e.key == key::escape) {
      play_effect(session_, session_.sounds().menu_clear, 0.05, 0.05);
      say(_("Entry cleared."));
      entry_.clear();
    }
    // Keypad Enter confirms as it chooses in the menus.
    const bool confirming = e.key == key::enter || e.key == key::kp_enter;
    if (confirming && (entry_.empty() || entry_ == " ")) {
      play_error_sound(session_);
      say(_("You must enter something."));
      return Outcome::start_over;
    }

    if (confirming) return confirm();
    if (e.key == key::backspace) {
      erase();
    } else {
      type(e);
    }
    return Outcome::typing;
  }

  void erase() {
    if (entry_.empty()) {
      play_error_sound(session_);
      return;
    }
    play_effect(session_, session_.sounds().menu_back, 0.05, 0.05);
    erase_last_character(entry_);
    // Nothing left to hear is still a message: the menu window comes back
    // and keys pressed meanwhile are dropped.
    say(all_blank(entry_) ? std::string() : entry_);
  }

  void type(const Event& e) {
    // Escape only clears: its character never reaches the entry.
    std::string character = e.key == key::escape ? "" : e.text;
    bool own_handling = e.key == key::f1 || e.key == key::f2 || e.key == key::escape;
    if (!character.empty()) {
      play_effect(session_, choose(platform_.random, session_.sounds().kb_keys), 1, 1);
    } else if (!own_handling) {
      play_error_sound(session_);
    }
    entry_ += character;
  }

  Outcome confirm() {
    std::optional<Value> value = convert();
    // Whole-number mode takes only whole numbers that fit in 64 bits: 2.5,
    // 1e3, inf or a twenty-digit number are refused like any non-number.
    if (!value) {
      play_error_sound(session_);
      say(_("That is not a valid number."));
      return Outcome::start_over;
    }
    say(entry_);
    play_effect(session_, session_.sounds().menu_command, 0.05, 0.05);
    /* TRANSLATORS: {value} is the name, number or amount the player typed, as the game read it. */
    if (!ask_yes_or_no(session_, tr("You entered, {value}. Is this ok?", arg("value", value_text(*value)))))
      return Outcome::start_over;
    confirmed_ = std::move(*value);
    return Outcome::confirmed;
  }

  std::optional<Value> convert() const {
    switch (mode_) {
      case Mode::whole:
        if (auto n = read_whole_number(entry_)) return *n;
        return std::nullopt;
      case Mode::decimal:
        if (auto x = read_decimal_number(with_decimal_point(entry_))) return *x;
        return std::nullopt;
      case Mode::text:
        break;
    }
    return entry_;
  }

  static std::string value_text(const Value& value) {
    if (auto n = std::get_if<std::int64_t>(&value)) return whole_number_text(*n);
    if (auto x = std::get_if<double>(&value)) return with_language_separator(decimal_number_text(*x));
    return std::get<std::string>(value);
  }

  // Speaking draws the text window over the box.
  void say(const Phrase& text) {
    speak_lines(session_, text);
    needs_drawing_ = true;
  }

  void draw_frame() {
    Window& w = platform_.window;
    w.fill(backdrop);
    auto image = font_->render(entry_, yellow);
    Rect input_box = input_box_corner;
    input_box.w = std::max(200, image->width() + 10);
    w.blit(*image, input_box.x + 5, input_box.y + 5);
    w.draw_outline(input_box, yellow, 2);
    w.present();
    needs_drawing_ = false;
  }

  Session& session_;
  Platform& platform_;
  const Phrase& prompt_;
  Mode mode_;
  std::unique_ptr<Font> font_;
  std::string entry_;
  Value confirmed_;
  bool needs_drawing_ = true;
};

Value text_box(Session& session, const Phrase& prompt, Mode mode) {
  for (;;) {
    if (auto value = Box(session, prompt, mode).run()) return *value;
  }
}

}  // namespace

std::string ask_text(Session& session, const Phrase& prompt) {
  return std::get<std::string>(text_box(session, prompt, Mode::text));
}

std::int64_t ask_whole_number(Session& session, const Phrase& prompt) {
  return std::get<std::int64_t>(text_box(session, prompt, Mode::whole));
}

double ask_decimal_number(Session& session, const Phrase& prompt) {
  return std::get<double>(text_box(session, prompt, Mode::decimal));
}

std::string ask_name(Session& session) { return ask_text(session, _("What is your name?")); }

}  // namespace zw
