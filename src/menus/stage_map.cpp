#include "menus/stage_map.h"

#include "data/data_master.h"
#include "menus/slot_stage.h"
#include "platform/scene.h"
#include "sprites/map.h"
#include "widgets/lights.h"

namespace dw {
namespace {

using namespace ResourceManager;

constexpr int slotsPerRow = 4;
constexpr int rowCount = DataMaster::stageCount / slotsPerRow;
constexpr int rowsPerPage = 20;
constexpr float rowHeight = SlotStage::cellSize.y;

// A page changes when the top of the view passes a point near its first row, up to two rows before
// it; and until the next one does, the tallest view looks nine rows past its last.
constexpr int rowsBeforePage = 2;
constexpr int rowsAfterPage = 9;
constexpr int laneCount = rowsBeforePage + rowsPerPage + rowsAfterPage;

constexpr float topBarRoom = 170;  // From the top of the screen to the top of the view.
constexpr float gateHeight = 330;  // From the top of the content to the first row.
// The same on every screen, so that pages change at the same rows. It stops two rows short, which
// keeps the last three rows in view at the very bottom.
constexpr float scrollRange = (rowCount - 2) * rowHeight;
// The stages of the first and last three rows are shown from the very top and the very bottom.
constexpr int endStages = 3 * slotsPerRow;
constexpr float scrollPerRow = 1.0f / rowCount;

constexpr float laneDrop = 70;  // From the middle of a row to its planks.
constexpr float laneEndX = 320;

constexpr float RowY(int row) { return -gateHeight - (static_cast<float>(row) + 0.5f) * rowHeight; }
// Even rows run to the right, odd ones back to the left.
constexpr float RowDirection(int row) { return row % 2 == 0 ? 1 : -1; }

Node& AddScenery(Node& content) {
  content.AddAt<Image>({0, -gateHeight / 2}, mapGate);
  content.AddAt<Image>({-laneEndX, RowY(0) + 12}, mapLadder);
  content.AddAt<Image>({0, RowY(rowCount) - 270}, mapEnd);
  return AddSunburst(content, {}, 460);
}

Node& AddWalker(Node& content) {
  constexpr Timing hop{0.36f, Ease::Out, Repeat::PingPong};
  Node& effect = content.Add();
  AddTwinkles(effect, {0, 50}, {170, 60}, 4);
  Image& walker = effect.Add<Image>(mapWalker);
  TweenPosition(walker, {0, 46}, {0, 62}, hop).Play();
  TweenScale(walker, Vec2{1.1f, 0.9f}, Vec2{0.97f, 1.03f}, hop).Play();
  return effect;
}

}  // namespace

StageMap::StageMap(Node& parent)
    : ScrollView(parent, Screen::canvasSize, scrollRange),
      glow(AddScenery(content)),
      grid(content.Add()),
      currentStepEffect(AddWalker(content)) {
  FitScreen();
  scene.onResized.push_back([this] { FitScreen(); });
  onScrolled = [this] { OnScrollRectValueChanged(); };
}

void StageMap::FitScreen() {
  size = scene.screen.VisibleSize() - Vec2{0, topBarRoom};
  position.y = -topBarRoom / 2;
  contentHeight = scrollRange + size->y;
  SetOffset(Offset());
}

// A game that never shows the map never pays for its slots.
void StageMap::BuildLanes() {
  for (int i = 0; i < laneCount; ++i) {
    Node& lane = grid.Add();
    lane.AddAt<Image>({0, -laneDrop}, mapLane);
    lanes.push_back({lane, lane.Add<Image>(mapLadder), lane.Add<Image>()});
    for (int k = 0; k < slotsPerRow; ++k) slotStage.push_back(&lane.Add<SlotStage>());
  }
}

void StageMap::InitScrollSlotPos(int index) {
  if (lanes.empty()) BuildLanes();
  scrollIndexTemp = -1;
  if (index <= endStages) return SetNormalisedPosition(1);
  if (index > DataMaster::stageCount - endStages) return SetNormalisedPosition(0);
  SetNormalisedPosition(1 - scrollPerRow * static_cast<float>((index - 1) / slotsPerRow));
}

// How far the view has come down a content of 82885 units, less a lead, in pages of about 3300.
int StageMap::PageAt(float scrollY) {
  return static_cast<int>(((1 - scrollY) * 82885 - 195) * 0.000301f);
}

void StageMap::OnScrollRectValueChanged() {
  if (lanes.empty()) return;
  SetScrollSlotPos(NormalisedPosition());
  HideLanesOutOfView();
}

void StageMap::SetScrollSlotPos(float scrollY) {
  const int scrollIndex = PageAt(scrollY);
  if (scrollIndex == std::exchange(scrollIndexTemp, scrollIndex)) return;
  firstRow = scrollIndex * rowsPerPage - rowsBeforePage;
  for (int i = 0; i < laneCount; ++i) LayOutLane(i, firstRow + i);
  MarkOfferedStage();
}

void StageMap::LayOutLane(int index, int row) {
  const Lane& lane = lanes[index];
  const float direction = RowDirection(row);
  lane.node.position.y = RowY(row);
  lane.ladder.position = {direction * laneEndX, 12 - rowHeight};
  // It stands where the ladder leaves, clear of the one that comes down from the row above.
  lane.prop.position = {direction * laneEndX, -6};
  lane.prop.scale.x = direction;
  lane.prop.SetSprite(mapProps[static_cast<std::size_t>(row + rowsBeforePage) % mapProps.size()]);

  for (int k = 0; k < slotsPerRow; ++k) {
    SlotStage& slot = *slotStage[index * slotsPerRow + k];
    slot.position.x = direction * (static_cast<float>(k) - 1.5f) * SlotStage::cellSize.x;
    slot.Init(row * slotsPerRow + k + 1);
  }
}

void StageMap::MarkOfferedStage() {
  SlotStage* slot = FindSlot(offeredStage);
  glow.SetActive(slot != nullptr);
  currentStepEffect.SetActive(slot != nullptr);
  if (!slot) return;
  slot->SetReadyStage();
  glow.position = currentStepEffect.position = slot->Parent()->position + slot->position;
}

void StageMap::HideLanesOutOfView() {
  // A lane's ladder hangs into the row below it.
  const float top = -Offset() + 2 * rowHeight;
  const float bottom = -Offset() - size->y - rowHeight;
  for (int i = 0; i < laneCount; ++i) {
    const int row = firstRow + i;
    lanes[i].node.SetActive(row >= 0 && row < rowCount && RowY(row) < top && RowY(row) > bottom);
  }
}

SlotStage* StageMap::FindSlot(int stageNum) const {
  const int index = stageNum - 1 - firstRow * slotsPerRow;
  if (index < 0 || index >= std::ssize(slotStage)) return nullptr;
  return slotStage[index]->IsActive() ? slotStage[index] : nullptr;
}

}  // namespace dw
