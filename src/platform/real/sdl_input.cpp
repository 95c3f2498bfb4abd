// SPDX-License-Identifier: MIT
// SDL reports a typed character as a text-input event of its own, queued
// right behind the key-down that typed it; the two become one Event here.
#include "platform/real/sdl_input.h"

#include <SDL.h>

#include "platform/real/latency_log.h"

namespace zw::real {

namespace {

bool is_modifier(int code) {
  return code == key::shift || code == key::ctrl || code == key::alt || code == key::num_lock;
}

// Takes the text-input event at the head of the queue, if that is what it is.
std::string take_typed_text() {
  SDL_Event next;
  if (SDL_PeepEvents(&next, 1, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) != 1) return "";
  if (next.type != SDL_TEXTINPUT) return "";
  SDL_PeepEvents(&next, 1, SDL_GETEVENT, SDL_TEXTINPUT, SDL_TEXTINPUT);
  return next.text.text;
}

Event translate(const SDL_Event& e) {
  Event out;
  switch (e.type) {
    case SDL_KEYDOWN:
      log_key_arrival(e.key.timestamp);
      out.type = Event::Type::key_down;
      out.key = key_code(e.key.keysym.sym);
      // A modifier types nothing; a character behind it belongs to a later key.
      if (!is_modifier(out.key)) out.text = take_typed_text();
      break;
    case SDL_TEXTINPUT:
      // A character that came with no key-down: input methods and
      // synthetic typing send accented letters this way.
      out.type = Event::Type::key_down;
      out.key = key::none;
      out.text = e.text.text;
      break;
    case SDL_QUIT:
      out.type = Event::Type::close_request;
      break;
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_CLOSE: out.type = Event::Type::close_request; break;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SIZE_CHANGED: out.type = Event::Type::window_exposed; break;
        default: break;
      }
      break;
    default:
      break;
  }
  return out;
}

}  // namespace

int key_code(int sdl_key) {
  switch (sdl_key) {
    case SDLK_RETURN: return key::enter;
    case SDLK_KP_ENTER: return key::kp_enter;
    case SDLK_ESCAPE: return key::escape;
    case SDLK_BACKSPACE: return key::backspace;
    case SDLK_TAB: return key::tab;
    case SDLK_SPACE: return key::space;
    case SDLK_UP: return key::up;
    case SDLK_DOWN: return key::down;
    case SDLK_LEFT: return key::left;
    case SDLK_RIGHT: return key::right;
    case SDLK_KP_0: return key::kp_0;
    case SDLK_KP_1: return key::kp_0 + 1;
    case SDLK_KP_2: return key::kp_0 + 2;
    case SDLK_KP_3: return key::kp_0 + 3;
    case SDLK_KP_4: return key::kp_0 + 4;
    case SDLK_KP_5: return key::kp_0 + 5;
    case SDLK_KP_6: return key::kp_0 + 6;
    case SDLK_KP_7: return key::kp_0 + 7;
    case SDLK_KP_8: return key::kp_0 + 8;
    case SDLK_KP_9: return key::kp_0 + 9;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT: return key::shift;
    case SDLK_LCTRL:
    case SDLK_RCTRL: return key::ctrl;
    case SDLK_LALT:
    case SDLK_RALT: return key::alt;
    case SDLK_NUMLOCKCLEAR: return key::num_lock;
    default: break;
  }
  if (sdl_key >= SDLK_F1 && sdl_key <= SDLK_F12) return key::f1 + (sdl_key - SDLK_F1);
  // Keys that type a character carry that character without Shift.
  const bool printable = (sdl_key > 32 && sdl_key < 127) || (sdl_key >= 160 && !(sdl_key & SDLK_SCANCODE_MASK));
  if (!printable) return key::other;
  if (sdl_key >= 'A' && sdl_key <= 'Z') return sdl_key - 'A' + 'a';
  return sdl_key;
}

Event SdlInput::wait_event() {
  log_waiting_for_key();
  SDL_Event e;
  if (!hook_) {
    if (!SDL_WaitEvent(&e)) throw PlatformError(std::string("cannot wait for input: ") + SDL_GetError());
    return translate(e);
  }
  run_hook();
  for (;;) {
    SDL_ClearError();
    if (SDL_WaitEventTimeout(&e, 50)) return translate(e);
    // No event within the time sets no error; a failure does.
    const char* error = SDL_GetError();
    if (error && *error) throw PlatformError(std::string("cannot wait for input: ") + error);
    run_hook();
  }
}

std::vector<Event> SdlInput::poll_events() {
  run_hook();
  SDL_PumpEvents();
  std::vector<Event> events;
  SDL_Event e;
  // Only what is queued now: no pumping in between, so a key and its
  // character stay together.
  while (SDL_PeepEvents(&e, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1) events.push_back(translate(e));
  return events;
}

void SdlInput::discard_events() {
  run_hook();
  SDL_PumpEvents();
  SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
}

}  // namespace zw::real
