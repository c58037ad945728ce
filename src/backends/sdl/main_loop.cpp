/*
 * Runs the engine on the calling thread. Each turn drains SDL's event queue into the engine, gives
 * it the seconds since the previous turn and sleeps until the next is due. While the window cannot
 * be seen, the loop waits in WaitUntilVisible, which goes on posting events so that a request to
 * quit still gets through.
 */
#include "backends/sdl/main_loop.h"

#include <SDL.h>

#include <chrono>
#include <thread>

#include "backends/sdl/sdl_sound.h"
#include "backends/sdl/sdl_window.h"
#include "platform/engine.h"

namespace dw {
namespace {

using Clock = std::chrono::steady_clock;
using Kind = InputEvent::Kind;

constexpr std::chrono::nanoseconds framePeriod{1'000'000'000 / 60};
constexpr int minimisedWaitMs = 250;  // The longest that a signal then goes unnoticed.

// Expects one of the four mouse types that Translate passes on: whatever is neither wheel nor
// motion is read as a button.
std::optional<InputEvent> FromMouse(const SDL_Event& event, const SdlWindow& window) {
  if (event.type == SDL_MOUSEWHEEL) {
    const SDL_MouseWheelEvent& wheel = event.wheel;
    return InputEvent{Kind::Wheel, window.ToPixels(wheel.mouseX, wheel.mouseY), wheel.preciseY};
  }
  if (event.type == SDL_MOUSEMOTION) {
    // Motion counts as a touch only while the left button is held.
    if (!(event.motion.state & SDL_BUTTON_LMASK)) return {};
    return InputEvent{Kind::TouchMove, window.ToPixels(event.motion.x, event.motion.y)};
  }
  if (event.button.button != SDL_BUTTON_LEFT) return {};
  return InputEvent{event.type == SDL_MOUSEBUTTONDOWN ? Kind::TouchDown : Kind::TouchUp,
                    window.ToPixels(event.button.x, event.button.y)};
}

std::optional<InputEvent> FromKey(const SDL_KeyboardEvent& key) {
  const SDL_Keycode code = key.keysym.sym;
  if (code == SDLK_BACKSPACE) return InputEvent{Kind::Backspace};
  // A key that is held repeats; the game takes one press in half a second.
  if (code == SDLK_ESCAPE || code == SDLK_AC_BACK) return InputEvent{Kind::BackKey};
  // Characters arrive separately, as SDL_TEXTINPUT events.
  return {};
}

// SDL reports the first finger on a touch screen as the left mouse button.
std::optional<InputEvent> Translate(const SDL_Event& event, const SdlWindow& window) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION:
    case SDL_MOUSEWHEEL: return FromMouse(event, window);
    case SDL_KEYDOWN: return FromKey(event.key);
    case SDL_TEXTINPUT: return InputEvent{.kind = Kind::Text, .text = event.text.text};
    case SDL_WINDOWEVENT:
      if (event.window.event != SDL_WINDOWEVENT_FOCUS_LOST) return {};
      return InputEvent{Kind::FocusLost};
    default: return {};
  }
}

void PostEvents(Engine& engine, const SdlWindow& window) {
  for (SDL_Event event; SDL_PollEvent(&event);) {
    // SDL also raises this event for SIGINT and SIGTERM. Translate yields nothing for it.
    if (event.type == SDL_QUIT) engine.Quit();
    if (auto input = Translate(event, window)) engine.Post(std::move(*input));
  }
}

void WaitUntilVisible(Engine& engine, const SdlWindow& window, SdlSound& sound) {
  // The engine gets one last frame, of no duration, after the loss of focus, as no other follows
  // until the window is back.
  engine.Post({Kind::FocusLost});
  engine.Frame(0);
  sound.SetPaused(true);
  while (!window.IsVisible() && !engine.IsQuitting()) {
    // With a null pointer the event stays in the queue, where PostEvents finds it.
    SDL_WaitEventTimeout(nullptr, minimisedWaitMs);
    PostEvents(engine, window);
  }
  sound.SetPaused(false);
}

}  // namespace

void RunMainLoop(Engine& engine, SdlWindow& window, SdlSound& sound) {
  Clock::time_point previous = Clock::now(), due = previous;
  while (!engine.IsQuitting()) {
    PostEvents(engine, window);
    if (!window.IsVisible()) {
      WaitUntilVisible(engine, window, sound);
      // Otherwise a minute spent minimised would reach the engine as one frame of 60 seconds.
      previous = Clock::now();
    }
    const Clock::time_point now = Clock::now();
    engine.Frame(std::chrono::duration<float>(now - previous).count());
    previous = now;
    // Vertical sync has usually used up the period already. A late frame is not caught up on.
    due = std::max(due + framePeriod, Clock::now());
    // If a frame was due at 117 ms and it is now 130, `due` has become 130: there is no sleep, and
    // the next is due at about 147 rather than 133.
    std::this_thread::sleep_until(due);
  }
}

}  // namespace dw
