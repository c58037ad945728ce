/*
 * Plays one stage with the bot and turns the outcome into a report. A Referee serves for a single
 * run: it lets the bot act until the stage ends or stalls, and takes the tally at that moment,
 * before the closing scenes run on. Score and game time are read after those scenes, and the pools
 * are checked last, because that ends the stage.
 */
#include "bot/play.h"

#include <fmt/core.h>

#include <stdexcept>
#include <tuple>

#include "bot/bot.h"
#include "data/db_manager.h"
#include "data/store_keys.h"
#include "driver/headless_game.h"
#include "hud/ui_manager.h"
#include "rules/game_master.h"

namespace dw {
namespace {

// Game seconds without any change of score, limit or lesson, and in all, before a play is stuck.
constexpr double stallSeconds = 90;
constexpr double longestSeconds = 3600;

// Watches the bot play one stage, and keeps the tally.
class Referee {
 public:
  explicit Referee(const PlayOptions& options)
      : options(options), game({.seed = options.seed, .stages = options.stages}) {}

  PlayReport Run() {
    game.EnterStage(options.stage);
    report.result = PlayToEnd();
    Tally();
    if (!options.stopAtClear) SeeOut();
    report.score = master.well.profile.Score();
    report.gameSeconds = game.Seconds();
    CheckPools();
    return report;
  }

 private:
  PlayResult PlayToEnd() {
    Bot bot(game);
    while (!IsStalled()) {
      // Asked first, since a ranked game also ends with a clear or a continue offer and could
      // otherwise pass for won or lost.
      if (board.IsRanked() && (board.isStageClear || ui.continueOffer.IsOpen())) {
        return PlayResult::Finished;
      }
      // Clearing an earlier mission step is not the end; the bot plays on until the last one is
      // clear.
      if (board.isStageClear && board.missionStep == master.MissionStepMax()) {
        return PlayResult::Won;
      }
      if (ui.continueOffer.IsOpen() || ui.gameOver.IsOpen()) return PlayResult::Lost;
      if (board.IsTakingInput()) CheckPieces();
      Note(bot.Act());
    }
    return PlayResult::Stuck;
  }

  void Note(Bot::Deed deed) {
    // Idle looks are left out, so that Tally still finds the deed that ended the stage after the
    // bot has merely waited.
    if (deed != Bot::Deed::Nothing) lastDeed = deed;
    if (deed == Bot::Deed::Chain || deed == Bot::Deed::Shake) ++report.moves;
  }

  bool IsStalled() {
    const std::tuple now{master.well.profile.Score(), board.leftTurn, board.leftTime,
                         board.tutorialStep};
    // Stores the new state and compares the old one with it. If the last change came at second 40,
    // the play is stuck once the clock has passed 130.
    if (std::exchange(progress, now) != now) progressTime = game.Seconds();
    return game.Seconds() - progressTime > stallSeconds || game.Seconds() > longestSeconds;
  }

  void Tally() {
    const bool isTimed = board.limitType == LimitType::Time;
    report.stage = options.stage;
    report.seed = options.seed;
    report.left = isTimed ? board.leftTime : board.leftTurn;
    report.maxLink = board.maxLinkCount;
    report.bestCombo = board.comboCountTemp;
    // Only the chain that uses the last turn still counts; a bomb or a drop needs a turn in hand.
    const bool endedOnChain = !isTimed && lastDeed == Bot::Deed::Chain &&
                              !master.stage().goalTypes.contains(GoalType::Drop);
    const int limit = DBManager::GetInstance()->GetStageInfo(options.stage, 0).limit;
    // With a limit of 30 and 10 turns left, 20 were used. A last chain needs just those 20, but a
    // last bomb needs 21, to have a turn still in hand.
    report.needed = limit - report.left + (endedOnChain ? 0 : 1);
  }

  // Stays until the result is on the screen.
  void SeeOut() {
    if (report.result == PlayResult::Lost || report.result == PlayResult::Stuck) return;
    const auto isShown = [this] { return ui.clear.IsOpen() || ui.rankClear.IsOpen(); };
    // A continue offer may come up before the result and is then given up. If no result follows,
    // even a won play is reported as stuck.
    game.RunUntil([&] { return isShown() || ui.continueOffer.IsOpen(); }, stallSeconds);
    if (ui.continueOffer.IsOpen()) game.Tap(ui.continueOffer.giveUpButton);
    if (!game.RunUntil(isShown, stallSeconds)) report.result = PlayResult::Stuck;
    report.stars = game.GetScene().store.GetInt(StoreKeys::StageStar(options.stage));
  }

  void CheckPieces() const {
    board.ForEachPiece([this](const Ball& piece) {
      const Rect well{{-WellScene::halfWidth, WellScene::floorY},
                      {WellScene::halfWidth, WellScene::ceilingY}};
      if (!well.Contains(piece.Pos())) Fail("a piece is outside the well");
    });
  }

  void CheckPools() {
    // Once the stage has ended, whatever is still in use was never handed back.
    master.EndStage();
    if (!master.well.ballPool.InUse().empty()) Fail("pieces are missing from their pool");
    if (master.well.effects.ShowingCount() > 0) Fail("effects are missing from their pools");
  }

  [[noreturn]] void Fail(std::string_view fault) const {
    throw std::logic_error(
        fmt::format("stage {}, seed {}: {}", options.stage, options.seed, fault));
  }

  const PlayOptions& options;
  HeadlessGame game;
  GameMaster& master = *GameMaster::GetInstance();
  const BoardState& board = master.board;
  UIManager& ui = *UIManager::GetInstance();

  PlayReport report;
  Bot::Deed lastDeed = Bot::Deed::Nothing;
  std::tuple<int, int, int, TutorialStep> progress;
  double progressTime = 0;
};

}  // namespace

std::string_view NameOf(PlayResult result) {
  // In the order of PlayResult, whose value is the place in this list.
  constexpr std::array names{"won", "lost", "finished", "stuck"};
  return names[Index(result)];
}

PlayReport PlayStage(const PlayOptions& options) { return Referee(options).Run(); }

std::string ToJson(const PlayReport& report) {
  // Doubled braces come out as single ones.
  return fmt::format(
      R"({{"stage":{},"seed":{},"result":"{}","moves":{},"left":{},"score":{},"stars":{},)"
      R"("gameSeconds":{:.1f}}})",
      report.stage, report.seed, NameOf(report.result), report.moves, report.left, report.score,
      report.stars, report.gameSeconds);
}

}  // namespace dw
