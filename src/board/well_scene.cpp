/*
 * Builds and switches the scenery around the pieces: solid walls, a floor that reports drops, the
 * backdrop with its rain and map frame, the darkening and the lid. The constructor creates all of
 * it once, and the other methods mostly show, hide or restyle those nodes. Fixed walls are the
 * exception, being added and destroyed as stages need them.
 */
#include "board/well_scene.h"

#include "board/cue.h"
#include "board/draw_order.h"
#include "board/drop_collision_manager.h"
#include "board/ornaments.h"
#include "board/wall.h"
#include "platform/particles.h"
#include "platform/physics.h"
#include "platform/tween.h"
#include "sprites/drops.h"
#include "sprites/effects.h"
#include "sprites/stage_backdrops.h"
#include "sprites/wobblins.h"

namespace dw {

using namespace ResourceManager;

// A shade that fades in and out. It stores only the level at the last switch and the moment of it,
// and works out the present level from these on each draw.
class Darkening : public Node {
 public:
  explicit Darkening(Node& parent) : Node(parent), shade(Add<Shade>(Color::Hex(0x0B0620, 0))) {
    sortOrder = DrawOrder::darkening;
  }

  void Set(bool value) {
    if (value == isOn) return;
    // Must come before isOn flips and the cue restarts, since Level() depends on both; otherwise
    // the shade would jump when reversed in mid-fade.
    startLevel = Level();
    isOn = value;
    change.Start(scene);
  }
  bool IsOn() const { return isOn; }

 private:
  static constexpr float fadeSeconds = 0.18f;
  static constexpr float opacity = 0.42f;

  float Level() const {
    const float travel = change.Progress(scene, fadeSeconds);
    // Switched off at level 0.5, a travel of 0.3 gives 0.2, and from 0.5 onwards the clamp holds
    // it at 0.
    return std::clamp(startLevel + (isOn ? travel : -travel), 0.0f, 1.0f);
  }
  void Draw(Painter&) override {
    shade.color.a = opacity * Level();
    // Only the child is switched off at zero opacity; this node stays active, so its Draw can
    // bring the shade back.
    shade.SetActive(shade.color.a > 0);
  }

  Shade& shade;
  Cue change;
  float startLevel = 0;
  bool isOn = false;
};

class Lid : public Node {
 public:
  explicit Lid(Node& parent) : Node(parent) {
    sortOrder = DrawOrder::lid;
    Add<Image>(wellLidSprite);
    for (const float x : {-1.3f, 1.3f}) {
      auto& gem = AddAt<GemSimpleRotate>({x, 0}, seedBallSprites[0]);
      gem.scale = Uniform(0.25f);
      gem.gemRotationSpeed = 70;
    }
    keeper.scale = Uniform(0.42f);
    SetActive(false);
  }

  void SetKeeper(bool isOn) {
    keeper.SetActive(isOn);
    if (!isOn) return;
    eyes.StartBlink();
    landing.Restart();
  }

 private:
  static constexpr float height = 2.35f;
  static constexpr int skull = Index(BallType::White);

  // Replays the fall each time the lid is shown, from y = 4.7 down to 2.35.
  void OnShown() override { closing.Restart(); }

  Tween& closing = TweenPosition(*this, {0, 2 * height}, {0, height}, {0.5f, Ease::OutBounce});
  // Declared before eyes and landing because their initialisers use it.
  Image& keeper = Add<Image>(ballSprites[skull]);
  EyeBlink& eyes = keeper.Add<EyeBlink>(ballFrontSprites[skull]);
  Tween& landing = TweenPosition(keeper, {-2.15f, 2}, {-2.15f, 0.3f}, {0.5f, Ease::OutBounce});
};

namespace {

// Far more than a piece travels in one step, so none gets through.
constexpr float wallThickness = 4;

constexpr ParticleStyle rain{.sprite = &rainStreakSprite,
                             .count = 46,
                             .isLooped = true,
                             .lifetime = {0.5f, 0.8f},
                             .area = Screen::maxSize,
                             .direction = {256, 256},
                             .speed = {620, 900},
                             .startScale = {0.6f, 1.1f},
                             .endScale = 1,
                             .rotation = {-14, -14},
                             .startColor = Color::Hex(0xBFC8FF, 0.45f),
                             .endColor = Color::Hex(0xBFC8FF, 0),
                             .fadeIn = 0.2f};

Node& AddBackdrop(Node& parent) {
  Node& backdrop = parent.Add<Image>(stageBackdropSprite);
  backdrop.sortOrder = DrawOrder::backdrop;
  backdrop.AddAt<Particles>({0.5f, 2}, rain);
  return backdrop;
}

// Takes the centre and the full size of the slab, not its half extents.
void AddSlab(Node& frames, Vec2 centre, Vec2 size) {
  frames.AddAt(centre).Attach<Body>(WellScene::wallLayer, Shape::Box(size), Freeze::Everything);
}

}  // namespace

WellScene::WellScene(Node& parent, const std::function<void(Ball&, bool)>& onFloor)
    : objPhysicFrames(parent.Add()),
      mapFrame(AddBackdrop(parent).Add<Image>()),
      fixedWalls(parent.Add()),
      darkening(parent.Add<Darkening>()),
      lid(parent.Add<Lid>()) {
  // The centre lies half a thickness outside the inner face: 2.8125 + 2 = 4.8125, so the slab
  // spans 2.8125 to 6.8125. The sides also run one thickness past floor and ceiling, which closes
  // the corners.
  const float sideX = halfWidth + wallThickness / 2;
  const Vec2 side{wallThickness, ceilingY - floorY + 2 * wallThickness};
  const Vec2 end{2 * (halfWidth + wallThickness), wallThickness};
  for (const float x : {-sideX, sideX}) {
    AddSlab(objPhysicFrames, {x, (ceilingY + floorY) / 2}, side);
  }
  AddSlab(objPhysicFrames, {0, ceilingY + wallThickness / 2}, end);
  // The floor is no plain slab, as it must tell onFloor about drops. Its centre is at -5.8, which
  // puts its top face at floorY.
  objPhysicFrames.AddAt<DropCollisionManager>({0, floorY - wallThickness / 2}, end, onFloor);
}

void WellScene::ShowFrames(MapType mapType) {
  objPhysicFrames.SetActive(true);
  // Normal and values out of range show no frame. Normal has no sprite in the table, hence the -
  // 1: Special1, with index 1, takes entry 0.
  const bool isSpecial = mapType > MapType::Normal && mapType < MapType::End;
  mapFrame.SetActive(isSpecial);
  if (isSpecial) mapFrame.SetSprite(mapFrameSprites[Index(mapType) - 1]);
}

// Fixed walls hang under a node of their own and stay up; ClearAllWall removes them.
void WellScene::HideFrames() {
  objPhysicFrames.SetActive(false);
  mapFrame.SetActive(false);
}

void WellScene::SetSelectBlack(bool isOn) { darkening.Set(isOn); }

bool WellScene::IsSelectBlack() const { return darkening.IsOn(); }

void WellScene::SetActiveAllClearBlock(bool isOn) { lid.SetActive(isOn); }

void WellScene::SetActiveAllClearBlockTop(bool isOn) { lid.SetKeeper(isOn); }

void WellScene::AddWall(Vec2 pos, char look) { fixedWalls.AddAt<Wall>(pos).SetWallType(look); }

void WellScene::ClearAllWall() {
  for (const auto& wall : fixedWalls.Children()) wall->Destroy();
}

}  // namespace dw
