/*
 * Presents the result of a ranked game. ShowRankStageClearUI dims the screen, opens the window,
 * counts the score up from 0, then sets the best score, the record effects, the title and the
 * grade. A new record adds a sunburst and lets the mark and the grade pop in; otherwise the grade
 * stands at full size from the start. The twinkles and the blinking of the record mark are left
 * off here and are switched on by separate calls afterwards.
 */
#include "hud/rank_clear_popup.h"

#include "hud/count_up.h"
#include "hud/ui_manager.h"
#include "profile/player_info_manager.h"
#include "rules/game_master.h"
#include "sprites/banners.h"
#include "sprites/hud_captions.h"
#include "sprites/icons.h"
#include "sprites/ranked.h"
#include "widgets/caption.h"
#include "widgets/lights.h"

namespace dw {
namespace {

using namespace ResourceManager;

constexpr Caption retryCaption{&retryButtonTextEN, &retryButtonTextKR, &retryButtonTextJP};
constexpr Vec2 gradePlace{0, 190};
constexpr float buttonY = -262;

}  // namespace

RankClearPopup::RankClearPopup(Node& parent)
    : StagePopup(parent, {600, 740}, Hue::Blue, {0, -30}),
      imageRankModeClearTitle(ribbon.Add<Image>()),
      objRankModeClearEffect(AddSunburst(panel, gradePlace, 340)),
      imageRankModeClearMark(body.AddAt<Image>(gradePlace)),
      imageRankModeClearPer(body.AddAt<Image>({0, 74})),
      objRankRecordEffect(AddTwinkles(body, gradePlace, {500, 240}, 10)),
      card(AddCard(body, {0, -50}, {440, 132})),
      textRankModeClearScore(
          AddLabel(card, {0, -6}, {400, 100}, Styles::Outlined(76, Palette::orange))),
      textRankModeClearBestScore(body.AddAt<Counter>({8, -156}, trophyIcon, 230).label),
      objRankModeClearNew(body.AddAt<Image>({0, 22}, newRecordSprite)),
      rankingButton(
          AddButton(body, {-190, buttonY}, {136, 108}, Hue::Blue,
                    [] { GameMaster::GetInstance()->ranked.OnClickedShowMyRankButton(); })),
      retryButton(AddButton(body, {80, buttonY}, {356, 108}, Hue::Green,
                            [] { GameMaster::GetInstance()->loss.OnClickedRetryButton(); })),
      closeButton(AddCloseButton(ReturnToMap)),
      tweenAlphaNewRecordAfter(
          TweenAlpha(objRankModeClearNew, 1, 0.4f, {0.5f, Ease::InOut, Repeat::PingPong})),
      tweenScaleNewRecord(
          TweenScale(objRankModeClearNew, 0, 0.8f, {0.4f, Ease::OutBack, Repeat::Once, 0.6f})),
      tweenScaleNewRecordGrade(
          TweenScale(imageRankModeClearMark, 0, 1, {0.7f, Ease::OutElastic, Repeat::Once, 0.3f})) {
  SetIcon(rankingButton.icon, trophyIcon, 76);
  retryButton.Breathe();
}

void RankClearPopup::ShowRankStageClearUI(RankGameType type, bool isNewRecord, int score,
                                          int scoreMax) {
  const PlayerInfoManager& profile = *PlayerInfoManager::GetInstance();
  UIManager::GetInstance()->SetActiveAllBlackFrame(true);
  Open();
  Start(PlayScoreUpEffect(textRankModeClearScore, 0, score));
  // As scoreMax is the old record, a new record has to show the score itself: 900 against an old
  // 700 shows 900.
  textRankModeClearBestScore.SetNumber(isNewRecord ? score : scoreMax);
  retryButton.icon.SetSprite(retryCaption.For(profile.LangType));
  ShowNewRecord(isNewRecord);

  // End is not a real mode and must not be used as an index into the title sprites. This path
  // shows grade 0 and leaves the title as it was.
  if (type == RankGameType::End) return ShowGrade(0);
  const int mode = Index(type);
  // Gathers the title of one mode in each language from three arrays, all indexed by mode, so that
  // the choice of language works as for any other caption.
  const Caption modeTitle{&rankModeTitleENSprites[mode], &rankModeTitleKRSprites[mode],
                          &rankModeTitleJPSprites[mode]};
  imageRankModeClearTitle.SetSprite(modeTitle.For(profile.LangType));
  ShowGrade(profile.ranks.GetRankGrade(type, score));
}

void RankClearPopup::HideRankStageClearUI() {
  UIManager::GetInstance()->SetActiveAllBlackFrame(false);
  Close();
}

void RankClearPopup::ShowNewRecord(bool isNewRecord) {
  objRankModeClearNew.SetActive(isNewRecord);
  objRankModeClearEffect.SetActive(isNewRecord);
  // Cleared for every result, so twinkles from an earlier record do not carry over.
  // ShowRankRecordEffect turns them on later.
  objRankRecordEffect.SetActive(false);
  // Ends the blinking that StartTweenAlphaRankNewMark may have started for the previous result.
  tweenAlphaNewRecordAfter.Rewind();
  if (isNewRecord) {
    // The grade begins to grow after 0.3 s and the record mark after 0.6 s, so the grade appears
    // first.
    tweenScaleNewRecord.Restart();
    tweenScaleNewRecordGrade.Restart();
  } else {
    // The popup is reused, and a tween from an earlier record may have left the grade at any size
    // between 0 and 1. It is stopped before the full size is set, or it could overwrite that size.
    tweenScaleNewRecordGrade.Disable();
    imageRankModeClearMark.scale = Uniform(1);
  }
}

void RankClearPopup::ShowGrade(int grade) {
  // The upper bound is inclusive, so both sprite arrays need lowestGrade + 1 entries. A grade
  // outside the range hides both images and returns before the arrays are indexed.
  const bool hasGrade = grade >= 0 && grade <= RankRecords::lowestGrade;
  imageRankModeClearMark.SetActive(hasGrade);
  imageRankModeClearPer.SetActive(hasGrade);
  if (!hasGrade) return;
  imageRankModeClearMark.SetSprite(rankModeMarkBigSprites[grade]);
  imageRankModeClearPer.SetSprite(rankModePerSprites[grade]);
}

}  // namespace dw
