#pragma once

#include "widgets/buttons.h"
#include "widgets/canvas_layer.h"
#include "widgets/panels.h"

namespace dw {

// Darkens the whole screen, fading in each time it is shown. It starts hidden, and lets touches
// through.
class DimLayer : public Shade {
 public:
  DimLayer(Node& parent, float opacity);

 private:
  void OnShown() override { fade.Restart(); }

  Tween& fade;
};

struct PopupLook {
  Vec2 size;  // Of the panel.
  Vec2 at;
  int layer = CanvasLayer::menuPopup;
  Hue ribbon = Hue::Red;
  bool hasDim = true;
};

// A panel under a title ribbon that springs into view each time it is shown, and keeps touches
// from all that lies behind it. It starts hidden. Its contents go under `body`.
class Popup : public Node {
 public:
  Popup(Node& parent, const PopupLook& look);

  // Shows it, and springs again if it was already open.
  void Open();
  void Close() { SetActive(false); }
  bool IsOpen() const { return IsActive(); }

  // Puts the red cross on the panel's top right corner.
  FaceButton& AddCloseButton(Action onClick);

  DimLayer& dim;
  // Its origin is the middle of the panel.
  Node& body;
  // For what lies behind the panel, such as a sunburst.
  Node& backdrop;
  Image& panel;
  Ribbon& ribbon;
  Label& title;

 protected:
  void OnShown() override;

 private:
  Tween& spring;
  Tween& fade;
};

}  // namespace dw
