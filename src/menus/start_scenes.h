#pragma once

#include <array>
#include <functional>

#include "platform/node.h"
#include "widgets/view_parts.h"

namespace dw {

class SceneLoad;
class TitleScenery;

// Starts the loading of the scene that comes next.
using LoadNextScene = std::function<SceneLoad&()>;

// The first scene: notes the shape of the display, and goes on to the title.
class HeadScene : public Node {
 public:
  HeadScene(Node& parent, LoadNextScene loadTitle);

 private:
  void OnStart() override;

  LoadNextScene loadTitle;
};

// The second scene: the title, with the first half of its load bar, while the main scene loads.
// Korean players are first asked, once, to accept two agreements.
class Title : public Node {
 public:
  struct Agreement {
    Button& button;
    Node& mark;
  };

  struct View {
    TitleScenery& scenery;
    Popup& objAgreementFrame;
    std::array<Agreement, 2> agreements;
  };

  Title(Node& parent, LoadNextScene loadMainScene);

  // Ticks or unticks an agreement. The game goes on when both are ticked.
  void OnClickedAgreementOKButton(int index);

  const View view;

 private:
  void OnStart() override;
  Sequence NextScene();

  LoadNextScene loadMainScene;
};

}  // namespace dw
