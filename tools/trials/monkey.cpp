/*
 * Drives a headless game with weighted random actions and throws when one of its rules is broken.
 * Play runs in slices; after each one the monkey must find its way back to the map, where the
 * pools are checked for leftovers. Restarts happen by chance, when the game quits and once at the
 * end, and those made from the main scene compare the player's state before and after. One seeded
 * generator picks the starting profile and all of the monkey's choices, so a seed identifies a
 * run.
 */
#include "trials/monkey.h"

#include <fmt/core.h>

#include <numeric>
#include <stdexcept>

#include "bot/bot.h"
#include "data/audio_manager.h"
#include "data/store_keys.h"
#include "driver/headless_game.h"
#include "hud/release_effect.h"
#include "hud/release_effects.h"
#include "hud/ui_manager.h"
#include "menus/menu_manager.h"
#include "profile/game_progress.h"
#include "profile/player_info_manager.h"
#include "rules/game_master.h"

namespace dw {
namespace {

constexpr double secondsBetweenEscapes = 150;
constexpr double escapeSeconds = 240;  // Enough to sit through the longest lesson.

// A third of the players are new, a third among the lessons, and a third anywhere.
StoredValues RandomProfile(Random& random) {
  const int kind = random.Next(3);
  if (kind == 0) return {};
  StoredValues profile;
  const auto set = [&](const IntKey& key, int value) { profile[std::string(key.name)] = value; };
  // The upper bound is exclusive: a player among the lessons has cleared 0 to 69 stages, any other
  // 0 to stageCount.
  const int cleared = random.Next(kind == 1 ? 70 : DataMaster::stageCount + 1);
  for (int stage = 1; stage <= cleared; ++stage) {
    profile[StoreKeys::StageStar(stage)] = random.Next(1, DataMaster::maxStarCount + 1);
  }
  set(StoreKeys::gold, random.Next(2) * random.Next(20000));
  set(StoreKeys::starReward, random.Next(60));
  set(StoreKeys::language, random.Next(DataMaster::languageCount));
  for (const IntKey& item : StoreKeys::items) set(item, random.Next(6));
  return profile;
}

class Monkey {
 public:
  explicit Monkey(std::uint64_t seed)
      : random(seed, "monkey"),
        game({.seed = seed,
              .profile = RandomProfile(random),
              .entry = HeadlessGame::Entry::FirstScene,
              .network = {}}) {}

  void Run(double seconds) {
    while (game.Seconds() < seconds) {
      // The last slice is cut short at the total. Time spent escaping counts too, so a run of 400
      // s has at most three slices.
      const double end = std::min(game.Seconds() + secondsBetweenEscapes, seconds);
      while (game.Seconds() < end) DoSomething();
      EscapeToMap();
      CheckPools();
    }
    Restart();
  }

 private:
  // An action and its share of the rolls. The weights add up to 1000, so a weight of 12 means 12
  // actions in a thousand, and a restart is one in a thousand.
  struct Whim {
    void (Monkey::*act)();
    int weight;
  };

  void DoSomething() {
    static constexpr Whim whims[] = {
        {&Monkey::TapButton, 220},   {&Monkey::DoubleTap, 50}, {&Monkey::TapAnywhere, 110},
        {&Monkey::Scribble, 110},    {&Monkey::PlayWell, 210}, {&Monkey::PressBack, 40},
        {&Monkey::Wait, 220},        {&Monkey::Stall, 12},     {&Monkey::Interrupt, 12},
        {&Monkey::UpsetNetwork, 15}, {&Monkey::Restart, 1}};
    // The roll is below the sum of the weights, which is what stops the walk below inside the
    // table. A roll of 250 passes TapButton, leaving 30, and ends at DoubleTap, as 30 - 50 is
    // negative.
    int roll = random.Next(std::transform_reduce(std::begin(whims), std::end(whims), 0, std::plus(),
                                                 std::mem_fn(&Whim::weight)));
    const Whim* whim = whims;
    while ((roll -= whim->weight) >= 0) ++whim;
    (this->*whim->act)();
    // An action may make the game quit, the back key for one; the next action needs a running
    // game.
    if (game.GetEngine().IsQuitting()) Restart();
  }

  Vec2 AnyPoint() {
    return Vec2{random.Range(-0.5f, 0.5f), random.Range(-0.5f, 0.5f)} * Screen::canvasSize;
  }

  Vec2 AnyButton() {
    const std::vector<Button*> buttons = game.ReachableButtons();
    // A screen may have no button within reach, for instance during a transition; a tap anywhere
    // then stands in.
    if (buttons.empty()) return AnyPoint();
    return *game.TouchPoint(*buttons[random.Next(static_cast<int>(buttons.size()))]);
  }

  void TapButton() { game.Tap(AnyButton()); }
  void TapAnywhere() { game.Tap(AnyPoint()); }
  void PressBack() { game.PressBackKey(); }
  void Wait() { game.Run(random.Range(0, 1.5f)); }

  // Both taps fall within one frame, on one button or on two.
  void DoubleTap() {
    const Vec2 first = AnyButton();
    // Both points are chosen before any event is posted, so the second button belongs to the same
    // screen as the first. The events wait in the queue until the single frame below.
    for (const Vec2 point : {first, random.Next(2) == 0 ? first : AnyButton()}) {
      const Vec2 pixel = game.GetEngine().screen.CanvasToPixels()(point);
      game.GetEngine().Post({InputEvent::Kind::TouchDown, pixel});
      game.GetEngine().Post({InputEvent::Kind::TouchUp, pixel});
    }
    game.Frame();
  }

  // Now and then the finger stays down, into whatever comes next.
  void Scribble() {
    Vec2 point = AnyPoint();
    game.Press(point);
    for (int steps = random.Next(25); steps > 0; --steps) {
      point += Direction(random.Range(0, 360)) * random.Range(20, 110);
      game.MoveTo(point);
    }
    // One stroke in eight leaves the finger down. PlayWell and EscapeToMap therefore lift it
    // before they begin.
    if (random.Next(8) > 0) game.Lift();
  }

  // Chance alone would never see the end of a stage.
  void PlayWell() {
    game.Lift();
    // The place is checked again before each move, since a move can end the stage or bring up an
    // overlay.
    for (int moves = random.Next(1, 30); moves > 0 && IsAtTheWell(); --moves) Bot(game).Act();
  }

  // One long frame; some go on into another day.
  void Stall() {
    constexpr double secondsInADay = 24 * 60 * 60;
    game.Frame(random.Range(0.1f, 3));
    if (random.Next(4) == 0) game.devices.calendar.Advance(secondsInADay);
  }

  void Interrupt() {
    game.GetEngine().Post({InputEvent::Kind::FocusLost});
    // The new size arrives in the same frame as the loss of focus, so the layout has to cope with
    // both at once.
    game.devices.display.size = {random.Next(300, 1600), random.Next(500, 2600)};
    game.Frame();
    // Now and then the frame is also painted.
    if (random.Next(10) == 0) game.GetEngine().Paint();
  }

  // The games service may fail or be late, but a player does wait for its answer.
  void UpsetNetwork() {
    const auto upset = [this](Connection& line, int stateCount) {
      // The product favours state 0: with three states it comes up in 2/3 of the cases, with two
      // in 3/4. The smaller count keeps the last two lines out of the third state.
      line.state = static_cast<Connection::State>(random.Next(2) * random.Next(stateCount));
      line.latency = random.Range(0, 6);
    };
    Network& network = game.GetServices().network;
    for (Connection* line : {&network.banners, &network.interstitials, &network.video,
                             &network.nativeAds, &network.social}) {
      upset(*line, 3);
    }
    for (Connection* line : {&network.signIn, &network.savedGames}) upset(*line, 2);
  }

  void Restart() {
    // Outside the main scene the restart goes unchecked. Otherwise the state is read before the
    // game goes down and again only once the main scene is back, as tapping through the title is
    // what brings it there.
    if (!IsInMainScene()) return game.Restart();
    const std::string before = Profile();
    game.Restart();
    for (const double end = game.Seconds() + escapeSeconds; !IsInMainScene();) {
      if (game.Seconds() > end) Fail("the title can't be left");
      TapButton();
    }
    if (Profile() != before) Fail("the profile differs after a restart");
  }

  // By what a player would try: the way out of the pause popup, the back key, the lesson, any
  // button.
  void EscapeToMap() {
    game.Lift();
    // The time limit covers the whole way out, not each attempt, and the run after each attempt
    // gives the screen time to change.
    for (const double end = game.Seconds() + escapeSeconds; !IsOnTheMap(); game.Run(0.6f)) {
      if (game.Seconds() > end) Fail("the screen can't be left");
      // When the pause popup's button takes the tap, nothing else is tried in this pass. Otherwise
      // the bot makes a move if a stage is being played, and then the back key is pressed three
      // times in four, or some button tapped.
      if (IsInMainScene() && game.Tap(UIManager::GetInstance()->pause.mapButton, 0.1f)) continue;
      if (IsAtTheWell()) Bot(game).Act();
      random.Next(4) > 0 ? PressBack() : TapButton();
      // Pressing back on the way out can quit the game, and the loop can go on only with a new
      // one.
      if (game.GetEngine().IsQuitting()) Restart();
    }
  }

  // Valid only on the map, after EscapeToMap: with no stage in play, any ball, effect or star
  // still in use was never given back.
  void CheckPools() {
    const Well& well = GameMaster::GetInstance()->well;
    if (!well.ballPool.InUse().empty()) Fail("the pool of pieces leaks");
    if (well.effects.ShowingCount() > 0) Fail("a pool of effects leaks");
    if (!UIManager::GetInstance()->release.starPool.InUse().empty()) Fail("the star pool leaks");
  }

  static bool IsInMainScene() { return MenuManager::GetInstance() != nullptr; }

  bool IsAtTheWell() const {
    return IsInMainScene() && !game.GetEngine().HasOverlay() &&
           PlayerInfoManager::GetInstance()->IsGaming;
  }

  // The button must be within reach, not merely exist, so a popup that covers the map does not
  // count as having arrived.
  bool IsOnTheMap() const {
    return IsInMainScene() && !game.GetEngine().HasOverlay() &&
           game.IsReachable(MenuManager::GetInstance()->map.view.directMissionButton);
  }

  // All that the running game holds of the player.
  static std::string Profile() {
    // The text serves only to be compared, so its format is free, but a value left out of it could
    // be lost in a restart without notice. Cards add one digit each, in order.
    const PlayerInfoManager& profile = *PlayerInfoManager::GetInstance();
    const AudioManager& audio = *AudioManager::GetInstance();
    std::string text = fmt::format("{} {} {} {} {} {} ", GameProgress::GetInstance()->ToStrings(),
                                   Index(profile.LangType), audio.IsMusicOn(), audio.IsSEOn(),
                                   profile.starRewards.StarRewardCount(),
                                   profile.starRewards.StarRewardCountNum());
    for (int card = 0; card < Collection::cardCount; ++card) {
      text += profile.collection.HasCard(card) ? '1' : '0';
    }
    return text;
  }

  // Adds the texts on the screen to the message, which shows where the monkey was stuck. It never
  // returns, so callers need no way out after it.
  [[noreturn]] void Fail(std::string_view fault) const {
    std::string texts;
    for (const Label* label : game.ShownLabels()) texts += fmt::format(" [{}]", label->Text());
    throw std::logic_error(
        fmt::format("{}, after {:.0f} s; on the screen:{}", fault, game.Seconds(), texts));
  }

  // Declared before the game because members are built in this order, and the game's options draw
  // the profile from it.
  Random random;
  HeadlessGame game;
};

}  // namespace

void RunMonkey(std::uint64_t seed, double minutes) { Monkey(seed).Run(minutes * 60); }

}  // namespace dw
