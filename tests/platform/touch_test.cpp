/*
 * Posts touch and key events to a bare engine, runs frames and checks which controls reacted. The
 * fixture's buttons append their letter to clicks, so that string tells both who was clicked and
 * in which order. Events posted together wait in a queue for the frames that follow.
 */
#include <string>

#include "platform/bare_engine.h"
#include "platform/scroll_view.h"
#include "platform/text_field.h"

namespace dw {
namespace {

using enum InputEvent::Kind;

class TouchTest : public testing::Test, public BareEngine {
 protected:
  Button& AddButton(Node& parent, Vec2 at, char name) {
    return parent.AddAt<Button>(at, Vec2{100, 100}, [this, name] { clicks += name; });
  }

  std::string clicks;
};

TEST_F(TouchTest, TwoTapsWithinOneFrameAreEachSeenByAPhysicsStep) {
  std::string seen;
  scene.world.EveryPhysicsStep([&] { seen += scene.finger.IsDown() ? 'D' : '.'; });
  for (const auto kind : {TouchDown, TouchUp, TouchDown, TouchUp}) Post(kind);
  RunFrames(7);
  // Seven frames hold five physics steps. The four events get a step each, and the fifth step
  // finds the finger still up.
  EXPECT_EQ(seen, "D.D..");
}

TEST_F(TouchTest, TheTopmostControlTakesTheTouch) {
  AddButton(scene.canvas, {}, 'a').sortOrder = Scene::canvasOrder + 1;
  AddButton(scene.canvas, {40, 0}, 'b');
  AddButton(scene.canvas, {120, 0}, 'c');
  // Buttons reach 50 to each side. At 45 a beats b by its sortOrder, 60 meets b alone, and at 80 c
  // beats b because it was added later.
  for (const float x : {45.0f, 60.0f, 80.0f}) Tap({x, 0});
  EXPECT_EQ(clicks, "abc");

  // A popup that opens under a finger takes the click away.
  Post(TouchDown, {120, 0});
  RunFrames(1);
  scene.canvas.Add<Control>();
  Post(TouchUp, {120, 0});
  RunFrames(1);
  EXPECT_EQ(clicks, "abc");
}

TEST_F(TouchTest, TouchesStayTrueOnADisplayOfAnotherShape) {
  AddButton(scene.canvas, {0, 600}, 'a').pin = {0, 1};
  devices.display.size = {1080, 2520};
  RunFrames(1);
  for (const auto kind : {TouchDown, TouchUp}) engine.Post({kind, {540, 60}});
  RunFrames(1);
  EXPECT_EQ(clicks, "a");
}

TEST_F(TouchTest, ADragFromAButtonInAListScrollsAndCoastsWithoutAClick) {
  auto& list = scene.canvas.Add<ScrollView>(Vec2{400, 400}, 5000.0f);
  AddButton(list.content, {0, -200}, 'a');
  // The content hangs from the view's top edge at 200, which puts this button at -300, past the
  // lower edge at -200.
  AddButton(list.content, {0, -500}, 'b');
  Tap({0, 0});
  Tap({0, -300});  // Outside the view.
  EXPECT_EQ(clicks, "a");

  Post(TouchDown, {0, 0});
  for (int frame = 1; frame <= 5; ++frame) {
    Post(TouchMove, {0, 20.0f * static_cast<float>(frame)});
    RunFrames(1);
  }
  EXPECT_NEAR(list.Offset(), 100, 0.01);
  Post(TouchUp, {0, 100});
  RunFrames(300);
  EXPECT_GT(list.Offset(), 300);
  EXPECT_EQ(clicks, "a");
}

TEST_F(TouchTest, AFieldTakesTypingOnlyOnceTouchedAndErasesWholeCharacters) {
  auto& field = scene.canvas.Add<TextField>(Vec2{300, 90}, TextStyle{});
  engine.Post({.kind = Text, .text = "early"});
  Tap({});
  engine.Post({.kind = Text, .text = "añ한"});
  // The last character takes three bytes in UTF-8, and one key press must remove them all.
  Post(Backspace);
  RunFrames(1);
  EXPECT_EQ(field.Text(), "añ");
}

}  // namespace
}  // namespace dw
