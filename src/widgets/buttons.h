#pragma once

#include <functional>

#include "platform/control.h"
#include "platform/image.h"
#include "platform/label.h"
#include "platform/tween.h"
#include "widgets/style.h"

namespace dw {

using Action = std::function<void()>;

// A button that dips under the finger and clicks. What it looks like goes under `look`.
class PushButton : public Button {
 public:
  PushButton(Node& parent, Vec2 size, Action onClick = {});

  // Swells and shrinks for ever, to mark the main action of a screen.
  void Breathe();

  Node& look;

 protected:
  void Click() override;
  virtual void ShowPressed(bool isDown);
};

// A coloured button that sinks onto its edge, with a text, an icon or both on it.
class FaceButton : public PushButton {
 public:
  enum class Shape { Oblong, Round };

  // The label leaves `iconRoom` units free at its left.
  FaceButton(Node& parent, Shape shape, Hue hue, Vec2 size, Action onClick = {},
             float iconRoom = 0);

  void SetHue(Hue value);

  Image& face;
  // What lies on the face, and sinks with it.
  Node& content;
  Image& icon;
  Label& label;

 private:
  void ShowPressed(bool isDown) override;

  Shape shape;
  Hue hue;
};

// A button whose `label` fills it. For a caption picture, set the sprite of its `icon` instead.
FaceButton& AddButton(Node& parent, Vec2 at, Vec2 size, Hue hue, Action onClick = {});
// A button with an icon at its left and its `label` beside that.
FaceButton& AddButton(Node& parent, Vec2 at, Vec2 size, Hue hue, const Sprite& icon,
                      Action onClick = {});
FaceButton& AddRoundButton(Node& parent, Vec2 at, float diameter, Hue hue, const Sprite& icon,
                           Action onClick = {});
FaceButton& AddCloseButton(Node& parent, Vec2 at, Action onClick = {});

}  // namespace dw
