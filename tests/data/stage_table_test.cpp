/*
 * Checks how stage records travel between text and StageInfo. A record is one line of
 * comma-separated cells; StageTable::Load reads the lines, and GetDBText and Text write them. Most
 * tests build their input with Line, which changes a few cells of a default record by column
 * number, and read it through Loaded, which expects no error. Tests of bad input call Load or
 * CheckShortLines themselves and compare the message.
 */
#include "data/stage_table.h"

#include <gtest/gtest.h>

#include <map>

#include "data/db_manager.h"
#include "data/short_line_check.h"
#include "data/stage_columns.h"
#include "data/stage_text.h"

namespace dw {
namespace {

using Cells = std::map<int, std::string>;

// The default record of stage 7 as a line, with some cells replaced.
std::string Line(const Cells& changes = {}, int columns = stageColumnCount) {
  const std::string plain = GetDBText({.stageNum = 7});
  std::vector<std::string_view> cells;
  SplitText(plain, ',', cells);
  // Cuts the record short, as for 136 columns, or fills it up with "0". The cells are views into
  // `plain`, which therefore has to live until the line is joined.
  cells.resize(columns, "0");
  std::string line;
  for (int i = 0; i < columns; ++i) {
    (line += changes.contains(i) ? changes.at(i) : cells[i]) += i + 1 < columns ? ',' : '\n';
  }
  return line;
}

StageTable Loaded(const std::string& text) {
  StageTable table;
  EXPECT_EQ(table.Load(text), std::nullopt);
  return table;
}

TEST(StageTable, EveryColumnSurvivesReadingAndWritingAndFillsItsOwnField) {
  Cells cells;
  // Each cell holds its own column number, so a field filled from the wrong column shows which one
  // it was. Columns 1, 45 and 47 do not hold numbers and get letters.
  for (int i = 0; i < stageColumnCount; ++i) cells[i] = std::to_string(i);
  cells[1] = "T", cells[45] = "B", cells[47] = "C";
  const StageTable table = Loaded(Line(cells));
  EXPECT_EQ(table.Text(), Line(cells));

  const StageInfo& info = *table.Find(0, 0);
  // The groups are split over two ranges of columns, 50 to 54 and 229 to 233, and must be joined
  // in this order.
  EXPECT_EQ(info.ufoGoals, (GroupCounts{50, 51, 52, 53, 54, 229, 230, 231, 232, 233}));
  EXPECT_EQ(info.jailCoverHps, (std::array{148, 252}));
  EXPECT_EQ(info.colorBat[Index(BallType::Green)], (LevelCounts{178, 179, 180}));
  EXPECT_EQ(info.blockSectors[Index(SectorKind::TimeBomb3)], 133);
  EXPECT_EQ(info.blockSectors[Index(SectorKind::UFOCover)], 222);
  EXPECT_EQ(info.timeBombGoal, 48);
  EXPECT_EQ(info.ballCount, 135);
  EXPECT_EQ(info.goalTypes.size(), DataMaster::goalTypeCount);
}

TEST(StageTable, LinesOfOneStageAreItsStepsAndOtherLinesArePassedOver) {
  // The "x" would be a bad stage number, so this line also shows that a record without colours is
  // passed over before that cell can stop the load.
  const Cells colorless = {{0, "x"}, {3, "0"}, {4, "0"}, {5, "0"}, {6, "0"}, {7, "0"}};
  const StageTable table =
      Loaded(Line({{2, "1"}}) + Line({}, 252) + Line({}, 254) + "\n" + Line({{0, " "}}) +
             Line(colorless) + Line({{0, "8"}}) + Line({{2, " +2 "}, {252, "0\r"}}) +
             Line({{2, "3"}, {1, "m"}}) + Line({{2, "4"}}));
  for (int step = 0; step < 3; ++step) EXPECT_EQ(table.Find(7, step)->limit, step + 1);
  EXPECT_EQ(table.Find(7, 2)->limitType, LimitType::Time);
  // The fourth line of stage 7, with limit 4, is not found as step 3; the record of step 0 is
  // given instead. Stage 8 has one line, and its step 1 is null.
  EXPECT_EQ(table.Find(7, 3), table.Find(7, 0));
  EXPECT_NE(table.Find(8, 0), nullptr);
  EXPECT_EQ(table.Find(8, 1), nullptr);
}

TEST(StageTable, TheDefaultRecordIsWrittenWithItsOwnValues) {
  std::map<int, std::string> expected = {{1, "M"},        {45, "0"},         {47, "0"},
                                         {49, "1000000"}, {42, "222222222"}, {135, "49"}};
  for (int column = 3; column <= 7; ++column) expected[column] = "200";
  for (int column = 90; column <= 94; ++column) expected[column] = "222222";
  for (int column = 116; column <= 133; ++column) expected[column] = "222222222";
  for (int column = 222; column <= 228; ++column) expected[column] = "222222222";

  const std::string line = GetDBText(DBManager::CreateDefaultStageInfo());
  std::vector<std::string_view> cells;
  SplitText(line, ',', cells);
  ASSERT_EQ(cells.size(), std::size_t{stageColumnCount});
  for (int column = 0; column < stageColumnCount; ++column) {
    // A column that is not listed above must be "0", the stage number included.
    EXPECT_EQ(cells[column], expected.contains(column) ? expected[column] : "0") << column;
  }
  EXPECT_TRUE(DBManager::CreateDefaultStageInfo().goalTypes.empty());
  // End has no letter of its own and is written like Time.
  EXPECT_EQ(GetDBText({.limitType = LimitType::End}).substr(0, 3), "0,T");
}

TEST(StageTable, ACellIsReadByTheKindOfItsColumn) {
  // Blanks around a number, a plus sign and leading zeros are accepted. The lowest int is written
  // as a subtraction because 2147483648 by itself does not fit an int.
  const std::pair<std::string_view, int> numbers[] = {
      {" +7 ", 7}, {"\t-3\r", -3}, {"007", 7}, {"-2147483648", -2147483647 - 1}};
  for (const auto& [text, expected] : numbers) {
    int value = 0;
    EXPECT_TRUE(ReadStageCell(text, value) && value == expected) << text;
  }
  // Only an exact "M" means turns. Anything else here, even an empty cell or an "M" with a blank
  // beside it, is read as Time and not as an error.
  const std::pair<std::string_view, LimitType> limits[] = {
      {"M", LimitType::Turn},  {"T", LimitType::Time},  {"m", LimitType::Time},
      {" M", LimitType::Time}, {"M ", LimitType::Time}, {"", LimitType::Time}};
  for (const auto& [text, expected] : limits) {
    LimitType value = LimitType::End;
    EXPECT_TRUE(ReadStageCell(text, value) && value == expected) << '"' << text << '"';
  }
  char letter = 0;
  EXPECT_TRUE(ReadStageCell("AB", letter) && letter == 'A');
}

TEST(StageInfo, TheFrogAndIceGoalsAreSwitchedAndJailsAllStartInTheWell) {
  struct Case {
    int goal;
    int expected;
  };
  // A goal above zero asks for all the pieces counted, 2 + 1 = 3, whether it is 1 or 5. The four
  // snowballs are not part of the ice goal.
  for (const auto& [goal, expected] : {Case{-1, 0}, Case{0, 0}, Case{1, 3}, Case{5, 3}}) {
    const StageInfo info{.frogCounts = {2, 1, 0},
                         .frogGoal = goal,
                         .iceCounts = {0, 1, 2},
                         .snowBallCount = 4,
                         .iceGoal = goal};
    EXPECT_EQ(info.GetFrogGoalCount(), expected) << goal;
    EXPECT_EQ(info.GetIceGoalCount(), expected) << goal;
  }
  // 1 + 2 + 4 = 7; jailStart does not hold the number down to 5.
  const StageInfo jails{.jailCounts = {1, 2, 0, 0, 0, 0, 0, 0, 0, 4}, .jailStart = 5};
  EXPECT_EQ(jails.GetJailStartCount(), 7);
}

TEST(StageTable, ABadCellStopsTheLoadAndIsNamed) {
  // 2147483648 is one more than an int holds. Two blanks as a stage number are an error, although
  // a single blank passes the line over in the test of steps above.
  const std::pair<int, std::string> cases[] = {
      {9, ""}, {9, "1.5"}, {9, "+-1"}, {9, "2147483648"}, {9, "1 2"}, {45, ""}, {0, "  "}};
  for (const auto& [column, text] : cases) {
    StageTable table;
    const auto error = table.Load(Line() + Line({{column, text}}) + Line({{0, "9"}}));
    // Lines are counted from 1 but columns from 0. What was read before the bad line stays in the
    // table, and nothing after it is read.
    EXPECT_EQ(error, "line 2, column " + std::to_string(column) + ": cannot read \"" + text + '"');
    EXPECT_TRUE(table.Find(7, 0) && !table.Find(7, 1) && !table.Find(9, 0));
  }
}

TEST(StageTable, GoalsComeFromTheirOwnColumnsOnly) {
  const auto goals = [](const Cells& cells) { return Loaded(Line(cells)).Find(7, 0)->goalTypes; };
  // Column 50 holds a UFO amount but makes no UFO goal by itself; column 246 does, as shown below.
  EXPECT_TRUE(goals({{235, "3"}, {50, "2"}, {44, "1"}, {17, "4"}}).empty());
  // The amounts add up to zero and still make a goal.
  EXPECT_TRUE(goals({{8, "5"}, {9, "-5"}}).contains(GoalType::Star));
  EXPECT_TRUE(goals({{246, "1"}}).contains(GoalType::UFO));
  EXPECT_TRUE(goals({{204, "1"}}).contains(GoalType::Ghost));
}

TEST(StageTable, AColorlessRecordRemovesTheOneItWouldReplaceAndIsNeverExported) {
  StageTable table = Loaded(Line());
  const StageInfo colorless{.starPers = {}};
  // Nothing is stored at this step, so step 0 has to stay as it was.
  table.Store(7, 3, colorless);
  EXPECT_NE(table.Find(7, 0), nullptr);
  table.Store(7, 0, colorless);
  EXPECT_EQ(table.Find(7, 0), nullptr);
  // With nothing left to replace, the same record is now stored. It can be found, but Text leaves
  // it out.
  table.Store(7, 0, colorless);
  EXPECT_NE(table.Find(7, 0), nullptr);
  EXPECT_EQ(table.Text(), "");

  // Only a positive weight puts a record into the export.
  table.Store(8, 0, {.stageNum = 8, .starPers = {0, -1, 0, 0, 0}});
  table.Store(9, 0, {.stageNum = 9, .starPers = {0, 0, 0, 0, 1}});
  EXPECT_EQ(table.Text(), GetDBText({.stageNum = 9, .starPers = {0, 0, 0, 0, 1}}) + '\n');
}

TEST(ShortLineCheck, NamesTheFirstContradiction) {
  // Each pair gives the changed cells and the stage and rule that must be named. Some rules depend
  // on the stage number: the same cells are a UFO error in stage 79 and pass in 80, with further
  // borders between 110 and 111 and, for jails, between 90 and 91. A ball count passes from 35 to
  // 59.
  const std::pair<Cells, std::string> cases[] = {
      {{}, ""},
      {{{3, "0"}, {8, "1"}}, "7, Color Error"},
      {{{3, "0"}, {8, "-1"}}, ""},
      {{{26, "1"}, {27, "1"}}, "7, Rock Error"},
      {{{3, "0"}, {34, "2"}, {39, "1"}}, "7, Jelly Error"},
      {{{0, "79"}, {3, "0"}, {50, "1"}}, "79, UFO Error"},
      {{{0, "80"}, {3, "0"}, {50, "1"}}, ""},
      {{{0, "110"}, {4, "0"}, {51, "1"}}, "110, UFO Error"},
      {{{0, "111"}, {4, "0"}, {51, "1"}}, ""},
      {{{21, "1"}, {27, "2"}}, "7, Bat Error"},
      {{{25, "1"}, {28, "2"}}, "7, Ghost Error"},
      {{{7, "0"}, {63, "1"}}, "7, Clear Error"},
      {{{67, "1"}, {68, "2"}}, "7, Frog Error"},
      {{{75, "1"}, {76, "2"}}, "7, Web Error"},
      {{{84, "1"}, {95, "2"}}, "7, Reaper Error"},
      {{{0, "91"}, {4, "0"}, {78, "1"}}, ""},
      {{{0, "90"}, {4, "0"}, {78, "1"}}, "90, Jail Error"},
      {{{72, "1"}, {73, "1"}}, "7, Ice Error"},
      {{{96, "1"}, {110, "1"}, {48, "3"}}, "7, TimeBomb Error"},
      {{{135, "59"}, {8, "unread"}}, ""},
      {{{135, "60"}}, "7, BallCount Error"},
      {{{135, "34"}}, "7, BallCount Error"},
      {{{135, "35"}}, ""},
  };
  for (const auto& [cells, failure] : cases) {
    EXPECT_EQ(CheckShortLines(Line(cells, 136)).value_or(""),
              failure.empty() ? "" : "InputDB Error, key:" + failure);
  }
  // The same count of 60 passes in a line of full length, as only the short ones are checked.
  EXPECT_EQ(CheckShortLines(Line({{135, "60"}})), std::nullopt);
  EXPECT_EQ(CheckShortLines(Line({{26, "x"}}, 136)), "line 1, column 26: cannot read \"x\"");
}

}  // namespace
}  // namespace dw
