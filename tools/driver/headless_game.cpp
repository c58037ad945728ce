/*
 * Runs the whole game in step with its caller. Launch puts a Game together from the options, with
 * the headless devices where no real one is given, and leads it to its entry. After that, time
 * passes only through Frame, on which Run, RunUntil and every touch are built, so the game stands
 * still between calls. To press a control, Tap asks TouchPoint where a finger would reach it, and
 * Touch posts the event and runs the frames that follow it.
 */
#include "driver/headless_game.h"

#include <algorithm>
#include <stdexcept>

#include "backends/sdl/asset_folder.h"
#include "data/stage_table.h"
#include "data/store_keys.h"
#include "driver/stopwatch.h"
#include "menus/menu_manager.h"
#include "profile/player_info_manager.h"
#include "rules/game_master.h"

namespace dw {
namespace {

// Long enough for at least one physics step.
constexpr float noticeSeconds = 2 * HeadlessGame::frameSeconds;

constexpr int lastDay = 9999'12'31;

// Read once for all the games of a process; it is never changed.
const Content& OwnContent() {
  static const Content content = LoadContent(FindAssetFolder());
  return content;
}

LocalHost::TextSink Into(std::vector<std::string>& texts) {
  // The sink writes into the vector it was given, which must outlive the game. The members it is
  // used with are declared before `game`, so they are destroyed after it.
  return [&texts](const std::string& text) { texts.push_back(text); };
}

Rect VisibleArea(const Scene& scene) { return Rect::Around({}, scene.screen.VisibleSize()); }

}  // namespace

HeadlessGame::HeadlessGame(Options options) : options(std::move(options)) {
  devices.display.size = this->options.size;
  // Filled here and not in Launch, so that Restart finds what the game has stored since.
  devices.storage.values = this->options.profile;
  if (this->options.entry == Entry::Map) {
    // try_emplace leaves alone a time that the profile sets itself.
    devices.storage.values.try_emplace(std::string(StoreKeys::dailyRewardTime.name), lastDay);
  }
  Launch();
}

HeadlessGame::~HeadlessGame() = default;

std::shared_ptr<const StageTable> HeadlessGame::Stages(std::string_view text) {
  auto table = std::make_shared<StageTable>();
  if (const auto error = table->Load(text)) throw std::runtime_error(*error);
  return table;
}

void HeadlessGame::Launch() {
  // A copy, so that putting in other stages leaves the shared content as it was.
  Content content = OwnContent();
  if (options.stages) content.stages = options.stages;
  Devices engineDevices{options.display ? *options.display : devices.display,
                        devices.typesetter,
                        options.sound ? *options.sound : devices.sound,
                        options.storage ? *options.storage : devices.storage,
                        devices.calendar,
                        CreateBox2DDynamics,
                        options.systemLanguage,
                        options.seed};
  const bool isForMap = options.entry == Entry::Map;
  LocalHost host{account, Into(analyticsLines), Into(copiedTexts), Into(openedLinks)};
  game = std::make_unique<Game>(std::move(engineDevices), std::move(host), std::move(content),
                                isForMap ? Game::Entry::MainScene : Game::Entry::FirstScene);
  // The services belong to the Game just made, so the network is set at each launch, before the
  // first frame can use it.
  GetServices().network = options.network;
  Frame();
  if (isForMap) PassTitle();
}

void HeadlessGame::PassTitle() {
  constexpr float titleToMapSeconds = 2.6f;
  RunUntil([] { return MenuManager::GetInstance() != nullptr; });
  if (!Tap(MenuManager::GetInstance()->title.view.objTitleButton)) {
    throw std::runtime_error("the title never asked for a touch");
  }
  Run(titleToMapSeconds);
}

void HeadlessGame::Restart() {
  // The old game has to be gone before Launch makes the next; assigning over it would have both
  // alive for a moment.
  game.reset();
  ++options.seed;
  Launch();
}

void HeadlessGame::EnterStage(int stage) {
  MenuManager::GetInstance()->stageSwitch.ShowStageObjects(true);
  PlayerInfoManager::GetInstance()->InitStageInfo(stage);
  GameMaster::GetInstance()->StartGame();
}

void HeadlessGame::Frame(float realSeconds) {
  seconds += realSeconds;
  devices.calendar.Advance(realSeconds);
  if (!onFrameTimed) return GetEngine().Frame(realSeconds);
  const Stopwatch watch;
  GetEngine().Frame(realSeconds);
  onFrameTimed(watch.Seconds());
}

void HeadlessGame::Run(float duration) {
  // Rounded to whole frames: 0.3 seconds are 18, and less than half a frame is none.
  for (long frames = std::lround(duration / frameSeconds); frames > 0; --frames) Frame();
}

bool HeadlessGame::RunUntil(const std::function<bool()>& condition, float maxSeconds) {
  // The condition is tested before the first frame and after each one, the last included. The
  // limit is in game time.
  for (const double end = seconds + maxSeconds; !condition(); Frame()) {
    if (seconds >= end) return false;
  }
  return true;
}

void HeadlessGame::Touch(InputEvent::Kind kind, Vec2 point) {
  fingerPoint = point;
  GetEngine().Post({kind, GetEngine().screen.CanvasToPixels()(point)});
  Run(noticeSeconds);
}

void HeadlessGame::Press(Vec2 point) { Touch(InputEvent::Kind::TouchDown, point); }

void HeadlessGame::MoveTo(Vec2 point) { Touch(InputEvent::Kind::TouchMove, point); }

void HeadlessGame::Lift() { Touch(InputEvent::Kind::TouchUp, fingerPoint); }

void HeadlessGame::Tap(Vec2 point) {
  Press(point);
  Lift();
}

bool HeadlessGame::Tap(const Control& control, float maxSeconds) {
  // Buttons that pulse or bob never quite rest.
  constexpr float restingDistance = 3;
  std::optional<Vec2> point;
  const auto isResting = [&] {
    // Compares this frame's point with the last one's, so the first call is false and at least one
    // frame passes. A control that gets covered loses its point and starts over.
    const std::optional<Vec2> before = std::exchange(point, TouchPoint(control));
    return before && point && Distance(*before, *point) < restingDistance;
  };
  if (!RunUntil(isResting, maxSeconds)) return false;
  Tap(*point);
  return true;
}

void HeadlessGame::Stroke(std::span<const Vec2> worldPoints) {
  // There must be at least one point; front() has nothing to give for an empty stroke.
  Press(Screen::WorldToCanvas(worldPoints.front()));
  for (const Vec2 point : worldPoints.subspan(1)) MoveTo(Screen::WorldToCanvas(point));
  Lift();
}

void HeadlessGame::PressBackKey() {
  GetEngine().Post({InputEvent::Kind::BackKey});
  Run(noticeSeconds);
}

std::optional<Vec2> HeadlessGame::TouchPoint(const Control& control) const {
  if (!control.IsShown()) return std::nullopt;
  // The centre if it is free, else a spot towards a corner.
  const Vec2 size = control.size.value_or(Screen::canvasSize);
  // For a size of 100 by 50 the four other spots lie 40 across and 20 up or down from the centre.
  for (const Vec2 spot : {Vec2{}, {-0.4f, -0.4f}, {0.4f, -0.4f}, {-0.4f, 0.4f}, {0.4f, 0.4f}}) {
    const Vec2 point = control.ToCanvas()(spot * size);
    // The control itself must be the one found there, so one under a popup or an advertisement has
    // no touch point.
    if (VisibleArea(GetScene()).Contains(point) &&
        FrontScene().touches.ControlAt(point) == &control) {
      return point;
    }
  }
  return std::nullopt;
}

std::vector<Button*> HeadlessGame::ReachableButtons() const {
  std::vector<Button*> buttons;
  ForEachShown<Button>(FrontScene().canvas, [&](Button& button) {
    if (button.isInteractable && IsReachable(button)) buttons.push_back(&button);
  });
  return buttons;
}

std::vector<Label*> HeadlessGame::ShownLabels() const {
  std::vector<Label*> labels;
  for (Node* root : {&FrontScene().world, &FrontScene().canvas}) {
    ForEachShown<Label>(*root, [&](Label& label) {
      if (!label.Text().empty() && VisibleArea(GetScene()).Contains(label.CanvasPosition())) {
        labels.push_back(&label);
      }
    });
  }
  return labels;
}

// The whole text of a label must match, not a part.
bool HeadlessGame::Sees(std::string_view text) const {
  return std::ranges::any_of(ShownLabels(),
                             [&](const Label* label) { return label->Text() == text; });
}

void HeadlessGame::Screenshot(const std::filesystem::path& png) {
  devices.display.SavePng(GetEngine().Paint(), png);
}

}  // namespace dw
