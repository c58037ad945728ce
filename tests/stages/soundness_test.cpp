/*
 * Writes small stages as lesson text, reads them and compares the faults found with a phrase
 * expected for each. An empty phrase stands for a sound stage. Texts that cannot be read at all
 * are a separate matter: they have to throw before there is a stage to check.
 */
#include "stages/soundness.h"

#include <gmock/gmock.h>

#include "stages/lessons.h"

namespace dw {
namespace {

TEST(Soundness, FindsEachKindOfFault) {
  const std::pair<std::string, std::string> cases[] = {
      {"", ""},
      {"goldKeyPos=5 breakBlockPos=5 breakBlockType=1", ""},
      {"limit=41", "its limit"},
      {"ballCount=60", "35 to 59"},
      {"starGoals=1,1,1 specialGoals=1,1,1", "five goal slots"},
      {"blockSectorWeb=011111111", "nine digits"},
      {"batCounts=1,1 batGoal=3", "too few bats"},
      {"colorBox=2 colorBoxGoals=0,2", "too few colour boxes"},
      {"starPers=0 timeBombCounts=0,0,0,0,0,1 timeBombHps=0,5", "does not fall"},
      {"starPers=0 reaperCount=1 reaperTypes=122223", "does not fall"},
      {"jailCounts=0,0,0,0,0,1 jailHps=0,4", "set no goal"},
      {"ufoGoals=1,0,0,0,0,1 ufoHps=5", "not from 1 to 99"},
      {"comboGoal=5", "time limit"},
      {"ufoGoals=21 ufoHps=1", "markers may run out"},
      {"goldKeyPos=5 reaperCount=1 reaperTypes=122223", "another's place"},
      {"ufoWall=1500100\n7 scoreGoal=1 ufoWall=1500200", "step 2: a wall"},
      {"ufoWall=1400100\n7 dropGoal=1", "sealed in"},
  };
  for (const auto& [fields, fault] : cases) {
    // The fields come after a sound beginning and may override it, as limit=41 does with limit=20.
    // A line break followed by 7 adds a second step to the same stage.
    const auto faults =
        FindFaults(ReadLessons("7 limit=20 scoreMax=1 scoreGoal=1 " + fields).at(7));
    if (fault.empty()) {
      EXPECT_THAT(faults, testing::IsEmpty()) << fields;
    } else {
      // One matcher means exactly one fault, so a case must not set off a second one by accident.
      EXPECT_THAT(faults, testing::ElementsAre(testing::HasSubstr(fault))) << fields;
    }
  }
}

TEST(Lessons, RefuseWhatNoColumnTakes) {
  // In turn: an unknown column, one value too many, a value that is no number, a column without a
  // value, and a line without a stage number.
  for (const char* text :
       {"1 rocks=3", "1 rockCounts=1,2,3,4", "1 limit=x", "1 limit", "limit=3"}) {
    EXPECT_THROW(ReadLessons(text), std::runtime_error) << text;
  }
}

}  // namespace
}  // namespace dw
