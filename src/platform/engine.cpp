/*
 * Runs the game frame by frame: it takes in a new display size, moves a waiting scene load on,
 * advances the clock, hands out input, steps the physics and then runs the front scene's handlers,
 * scheduler and animations. An overlay takes the clock, input and updates away from the game's
 * scene, which is still painted behind it. Nodes are removed and a closing overlay is dropped only
 * after those updates, before the frame is painted.
 */
#include "platform/engine.h"

#include <algorithm>

#include "platform/text.h"

namespace dw {
namespace {

// After a stall the game goes on where it was, rather than racing to catch up.
constexpr float maxFrameSeconds = 0.1f;

}  // namespace

// With no textures there is nothing to wait for, and the early 1 also avoids dividing zero by
// zero.
float SceneLoad::Progress() const {
  return textures.empty() ? 1
                          : static_cast<float>(loadedCount) / static_cast<float>(textures.size());
}

// The parameter has the member's name and is moved from first, so later initialisers must read
// `this->devices`.
Engine::Engine(Devices devices)
    : devices(std::move(devices)),
      store(this->devices.storage),
      screen(this->devices.display.Size()),
      scene(std::make_unique<Scene>(*this)) {}

Engine::~Engine() {
  store.Save();
  store.Commit();
}

// A load still under way is replaced, which ends the life of the reference returned for it.
SceneLoad& Engine::LoadScene(SceneBuilder build, std::vector<const Texture*> textures) {
  return load.emplace(std::move(build), std::move(textures));
}

Scene& Engine::OpenOverlay() {
  // The lift of a touch now in progress will go to the overlay, so the game's router must let go
  // of it here.
  scene->touches.Cancel();
  overlay = std::make_unique<Scene>(*this);
  overlay->language = scene->language;
  return *overlay;
}

void Engine::Frame(float realSeconds) {
  FollowDisplaySize();
  ContinueLoading();
  AdvanceTime(realSeconds);

  HandleInput();
  if (!overlay) StepPhysics();
  Scene& front = FrontScene();
  front.frameHandlers.Run(front.time.delta);
  front.scheduler.ResumeDue();
  front.animations.Run(front.time.delta);
  front.RemoveDestroyed();
  if (std::exchange(isOverlayClosing, false)) {
    overlay.reset();
    finger = {};  // The overlay's touches are not the game's.
  }
  store.Commit();
  if (devices.display.IsVisible()) devices.display.Present(Paint());
}

const DrawList& Engine::Paint() {
  // Shows the bodies part of the way into a step: 0.005 seconds left over from steps of 0.02 give
  // 0.25.
  scene->physics.Interpolate(static_cast<float>(unsteppedSeconds) / Dynamics::stepSeconds);
  const auto paint = [this] {
    painter.Begin(screen);
    painter.Paint(scene->world);
    painter.Paint(scene->canvas);
    if (overlay) painter.Paint(overlay->canvas);
  };
  const int glyphGeneration = devices.typesetter.Generation();
  paint();
  // If the glyph pages filled up on the way, the labels painted before that are void.
  if (devices.typesetter.Generation() != glyphGeneration) paint();
  return painter.End();
}

void Engine::FollowDisplaySize() {
  const PixelSize pixels = devices.display.Size();
  if (pixels == screen.Pixels()) return;
  screen = Screen(pixels);
  for (const auto& handler : scene->onResized) handler();
}

void Engine::ContinueLoading() {
  if (!load) return;
  if (load->loadedCount < load->textures.size()) {
    devices.display.Preload(*load->textures[load->loadedCount++]);
  } else if (load->allowActivation) {
    // The builder is moved out before the load is destroyed, and the load is cleared before the
    // builder runs, so a builder may itself call LoadScene.
    const SceneBuilder build = std::move(load->build);
    load.reset();
    // The old scene goes first, so that its managers are gone before the new ones come.
    overlay.reset();
    scene.reset();
    scene = std::make_unique<Scene>(*this);
    build(*scene);
    scene->Start();
  }
}

// Only the game clock is capped: a stall of 3 seconds adds 0.1 to `game` but 3 to `real`.
void Engine::AdvanceTime(float realSeconds) {
  SceneTime& time = FrontScene().time;
  time.delta = std::min(realSeconds, maxFrameSeconds);
  time.game += time.delta;
  time.real += realSeconds;
  ++time.frame;
}

void Engine::HandleInput() {
  for (const InputEvent& event : events) Handle(event);
  events.clear();
}

void Engine::Handle(const InputEvent& event) {
  const Vec2 point = screen.CanvasToPixels().Inverse()(event.pixel);
  TouchRouter& touches = FrontScene().touches;
  switch (event.kind) {
    case InputEvent::Kind::TouchDown:
      finger.Press(Screen::CanvasToWorld(point));
      return touches.Press(point);
    case InputEvent::Kind::TouchMove:
      finger.Move(Screen::CanvasToWorld(point));
      return touches.Move(point);
    case InputEvent::Kind::TouchUp: finger.Lift(); return touches.Lift(point);
    case InputEvent::Kind::Wheel: return touches.Wheel(point, event.wheel);
    case InputEvent::Kind::Text: return touches.Type(event.text);
    case InputEvent::Kind::Backspace: return touches.Backspace();
    case InputEvent::Kind::BackKey:
      if (FrontScene().onBackKey) FrontScene().onBackKey();
      return;
    // Saving here leaves the writes for the Commit at the end of this same frame.
    case InputEvent::Kind::FocusLost:
      finger.Lift();
      touches.Cancel();
      return store.Save();
  }
}

// Time short of a whole step is carried over: from zero, a frame of 0.05 seconds runs two steps
// and keeps 0.01.
void Engine::StepPhysics() {
  unsteppedSeconds += scene->time.delta;
  for (; unsteppedSeconds >= Dynamics::stepSeconds; unsteppedSeconds -= Dynamics::stepSeconds) {
    finger.Step();
    scene->physicsHandlers.Run(Dynamics::stepSeconds);
    scene->physics.Step();
  }
}

}  // namespace dw
