#pragma once

#include "tutorials/lesson.h"

// The lessons themselves. Which stage begins with which is in lessons.cpp.
namespace dw {

// A large panel to tap away, and then whatever follows that panel.
Sequence PlayTutorial(Lesson lesson, int index);
// A reminder, a few seconds into the stage.
Sequence PlayTutorialSmall(Lesson lesson, int index);

// Guided links: one stroke over pieces that glow, with the hand showing the way.
Sequence PlayTutorialFirst(Lesson lesson);
Sequence PlayTutorialUFOFirst(Lesson lesson);
Sequence PlayTutorialWebFirst(Lesson lesson);
Sequence PlayTutorialJailFirst(Lesson lesson);
Sequence PlayTutorialReaperFirst(Lesson lesson);
Sequence PlayTutorialBombFirst(Lesson lesson);
Sequence PlayTutorialCrossBombFirst(Lesson lesson);

// Firing a bomb: one that the player has made, and one that is given to break chests with.
Sequence PlayTutorialBomb(Lesson lesson, Handle<Ball> bomb, BombType size);
Sequence PlayTutorialBox(Lesson lesson);

// Demonstrations on a few pieces of their own, after which the real stage starts.
Sequence PlayTutorialBoss(Lesson lesson);
Sequence PlayTutorialUFO(Lesson lesson);

// Lessons on a control of the play screen.
Sequence PlayTutorialItem(Lesson lesson);
Sequence PlayTutorialFocus(Lesson lesson);
Sequence PlayTutorialForceButton(Lesson lesson);
Sequence PlayTutorialMissionFocus(Lesson lesson);

}  // namespace dw
