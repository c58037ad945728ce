#pragma once

// The game's shared vocabulary. The enumerators' values are stored in saves and in the stage text
// and index tables, so they never change. `End` is a count or stands for "none".
namespace dw::DataMaster {

// The five colours come first; everything after `End` is a special piece.
enum class BallType {
  Yellow,
  Green,
  Blue,
  Puple,
  White,
  End,
  Bomb,
  Boss,
  Rock,  // any obstacle block: box, bat, ghost
  Drop,
  Link,  // the wildcard
  UFO,
  Over,  // never in the well: the flying effect that counts toward the Over goal
};

enum class BombType { BombS, BombM, BombL, BombXL, End };

enum class ItemType {
  Hammer,    // breaks one piece
  Rainbow,   // turns a piece into a wildcard
  Pallette,  // breaks every piece of one colour
  Bomb,      // turns a piece into the largest bomb
  BombM,     // turns a piece into the cross bomb
  End,
};

// The praise shown over a long chain.
enum class KillEffectType { Good, Excellent, Perfect, Amazing, End };

enum class LimitType { Time, Turn, End };

enum class GoalType {
  Star,     // plain pieces, per colour
  Special,  // bombs made, per size
  Score,
  Boss,
  Rock,
  Jelly,
  Drop,
  UFO,
  Over,          // chains that reach the stage's over line
  ClearAllStar,  // every piece of the listed colours
  Combo,
  Frog,
  Ice,
  SpiderWeb,
  Jail,
  Reaper,
  TimeBomb,
  Bat,
  Ghost,
  GoldKey,
  ColorBox,
  End = 22,
};

// What a watched video pays for.
enum class AdRequestType {
  HeartCharge,  // gold
  ContinueGame,
  StarReward,
  BuyReadyItem1,
  BuyReadyItem2,
  BuyReadyItem3,
  BuyItem1,
  BuyItem2,
  BuyItem3,
  BuyItem4,
  BuyItem5,
  End,
};

// A ranked mode is played as stage `firstRankStage` plus its value; `End` is a normal stage.
enum class RankGameType { TurnScore, TurnLink, TimeScore, TimeLink, Combo, End };

// What a ranked mode's result is: its score, its longest link or its best combo.
enum class RankMeasure { None, Score, Link, Combo };

constexpr RankMeasure MeasureOf(RankGameType type) {
  switch (type) {
    case RankGameType::TurnScore:
    case RankGameType::TimeScore: return RankMeasure::Score;
    case RankGameType::TurnLink:
    case RankGameType::TimeLink: return RankMeasure::Link;
    case RankGameType::Combo: return RankMeasure::Combo;
    default: return RankMeasure::None;
  }
}

enum class LanguageType {
  English,
  Korean,
  ChineseSm,
  ChineseTr,
  Japanese,
  Spanish,
  Portuguese,
  Russian,
  Italian,
  German,
  French,
  Indonesian,
  Thai,
  Arabic,
  Vietnamese,
  Hindi,
};

enum class BossType { Normal, Water, Ice, End };

// The frame drawn behind the well.
enum class MapType { Normal, Special1, Special2, Special3, End };

// The position of an enumerator in the tables that it indexes.
template <class Enum>
constexpr int Index(Enum value) {
  return static_cast<int>(value);
}

constexpr bool IsColor(BallType type) { return type < BallType::End; }

inline constexpr int colorCount = Index(BallType::End);
inline constexpr int bombTypeCount = Index(BombType::End);
inline constexpr int itemTypeCount = Index(ItemType::End);
inline constexpr int goalTypeCount = Index(GoalType::ColorBox) + 1;
inline constexpr int rankGameCount = Index(RankGameType::End);
inline constexpr int languageCount = Index(LanguageType::Hindi) + 1;
inline constexpr int readyItemCount = 3;

inline constexpr int gameFps = 60;

// Stages.
inline constexpr int stageCount = 2000;
inline constexpr int firstRankStage = 9901;
constexpr bool IsRankStage(int stageNum) { return stageNum > 9000; }
inline constexpr int missionStepCount = 3;  // the most that one stage can have
inline constexpr int maxStarCount = 3;
inline constexpr int totalBallCount = 49;
inline constexpr int timeCountDown = 10;     // seconds left when the warning shows
inline constexpr int turnCountDown = 5;      // turns left when the warning shows
inline constexpr int findMatchWaitTime = 7;  // idle seconds before the hint
inline constexpr float shuffleValueMax = 2.0f;

// The shortest chain that clears, and the shortest that makes each bomb.
inline constexpr int matchSuccessCount = 3;
inline constexpr int bombSChain = 6;
inline constexpr int bombMChain = 8;
inline constexpr int bombLChain = 10;
inline constexpr int bombXLChain = 15;

// Points.
inline constexpr int ballScore = 10;
inline constexpr int rockAScore = 20;
inline constexpr int rockBScore = 20;
inline constexpr int jellyScore = 20;
inline constexpr int dropScore = 200;
inline constexpr int bossScore = 500;
inline constexpr int shildAScore = 100;
inline constexpr int shildBScore = 200;
inline constexpr int shildCScore = 300;

// The count of each item after a refill.
inline constexpr int item1CountMax = 5;
inline constexpr int item2CountMax = 4;
inline constexpr int item3CountMax = 4;
inline constexpr int item4CountMax = 5;
inline constexpr int item5CountMax = 5;

// Prices, in gold.
inline constexpr int item1Value = 1000;
inline constexpr int item2Value = 1000;
inline constexpr int item3Value = 1500;
inline constexpr int item4Value = 4000;
inline constexpr int item5Value = 2000;
inline constexpr int item6Value = 3000;
inline constexpr int itemReady1Value = 200;
inline constexpr int itemReady2Value = 200;
inline constexpr int itemReady3Value = 300;
inline constexpr int continueValue = 500;
inline constexpr int rankContinueValue = 1000;

// Reach, in world units.
inline constexpr float connectDistance = 0.8f;     // radius in which a piece finds its neighbours
inline constexpr float connectDistanceCol = 1.2f;  // longest step of a stroke

// Display scales.
inline constexpr float bossSize = 0.7f;  // also the radius of both its colliders
inline constexpr float ballSize = 0.775f;
inline constexpr float ballSeedSize = 0.67f;
inline constexpr float ballBigSize = 0.87f;

// Radii of the body and of the touch ("check") collider.
inline constexpr float ballColSize = 0.4f;
inline constexpr float ballCheckColSize = 0.5f;
inline constexpr float ballBigColSize = 0.5f;
inline constexpr float ballBigCheckColSize = 0.6f;

}  // namespace dw::DataMaster

namespace dw {

using DataMaster::AdRequestType;
using DataMaster::BallType;
using DataMaster::BombType;
using DataMaster::BossType;
using DataMaster::GoalType;
using DataMaster::Index;
using DataMaster::IsColor;
using DataMaster::ItemType;
using DataMaster::KillEffectType;
using DataMaster::LanguageType;
using DataMaster::LimitType;
using DataMaster::MapType;
using DataMaster::MeasureOf;
using DataMaster::RankGameType;
using DataMaster::RankMeasure;

}  // namespace dw
