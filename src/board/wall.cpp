/*
 * Builds a wall as a scaled picture over a round body frozen in place; only the picture is scaled,
 * so the collider keeps its own radius.
 */
#include "board/wall.h"

#include "board/draw_order.h"
#include "board/well_scene.h"
#include "platform/image.h"
#include "platform/physics.h"
#include "sprites/blocks.h"

namespace dw {

Wall::Wall(Node& parent) : Node(parent), picture(Add<Image>(ResourceManager::wallBallSprite)) {
  sortOrder = DrawOrder::piece;
  picture.scale = Uniform(DataMaster::ballSize);
  Attach<Body>(WellScene::wallLayer, Shape::Circle(DataMaster::ballColSize), Freeze::Everything);
}

// Unknown characters fall through to the plain ball instead of failing.
void Wall::SetWallType(char index) {
  using namespace ResourceManager;
  picture.SetSprite(index == '2'   ? wallSkullSprite
                    : index == '3' ? wallGearSprite
                                   : wallBallSprite);
}

}  // namespace dw
