/*
 * Keeps the stars of the stages in memory and turns them, together with the player's profile, into
 * save text and back. ToStrings takes the stars from its own map and the profile from the store
 * and the wallet, then lets SaveText format them. MergeWithString runs the other way: it parses
 * first, then replaces the stars and hands each profile item to the store or the wallet. Both
 * directions go through the PlayerInfoManager instance, so it must exist by then.
 */
#include "profile/game_progress.h"

#include <algorithm>
#include <utility>

#include "data/store_keys.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "profile/player_info_manager.h"
#include "profile/save_text.h"

namespace dw {
namespace {

// The items that go straight from and to the store, in the order in which they are written.
constexpr std::pair<int, TextKey> storedTexts[] = {
    {SaveKey::collection, StoreKeys::hasCollection},
    {SaveKey::collectionSets, StoreKeys::hasCollectionSet},
};
constexpr std::pair<int, IntKey> storedNumbers[] = {
    {SaveKey::couponLog, StoreKeys::couponLog},
    {SaveKey::dailyRewardNum, StoreKeys::dailyRewardNum},
    {SaveKey::starReward, StoreKeys::starReward},
    {SaveKey::starRewardNum, StoreKeys::starRewardNum},
    {SaveKey::movieShareCount, StoreKeys::movieShareCount},
    {SaveKey::firstRankRecord, StoreKeys::rankRecords[0]},
    {SaveKey::firstRankRecord + 1, StoreKeys::rankRecords[1]},
    {SaveKey::firstRankRecord + 2, StoreKeys::rankRecords[2]},
    {SaveKey::firstRankRecord + 3, StoreKeys::rankRecords[3]},
    {SaveKey::firstRankRecord + 4, StoreKeys::rankRecords[4]},
};

// Stage 12 is held under 11; 0 and negative numbers share index 0 with stage 1.
int RecordIndex(int stageNum) { return std::max(stageNum, 1) - 1; }

std::vector<SaveText::Item> ProfileItems(const Store& store, const Wallet& wallet) {
  std::vector<SaveText::Item> items;
  for (const auto& [key, stored] : storedTexts) items.push_back({key, store.GetString(stored)});
  items.push_back({SaveKey::gold, wallet.Gold()});
  for (int i = 0; i < DataMaster::itemTypeCount; ++i) {
    items.push_back({SaveKey::firstItem + i, wallet.ItemCount(static_cast<ItemType>(i))});
  }
  // Written as 0 whatever the player owns; reading skips this key.
  items.push_back({SaveKey::sixthItem, 0});
  for (const auto& [key, stored] : storedNumbers) items.push_back({key, store.GetInt(stored)});
  return items;
}

// The texts are tried first, because std::get<int> throws on an item that holds a string. A key
// that is in neither table and is not gold is taken as an item's, counted from firstItem.
void ApplyProfileItem(const SaveText::Item& item, Store& store, Wallet& wallet) {
  for (const auto& [key, stored] : storedTexts) {
    if (key == item.key) return store.SetString(stored, std::get<std::string>(item.value));
  }
  const int value = std::get<int>(item.value);
  for (const auto& [key, stored] : storedNumbers) {
    if (key == item.key) return store.SetInt(stored, value);
  }
  if (item.key == SaveKey::gold) return wallet.ChangeGold(value);
  wallet.SetItemCount(static_cast<ItemType>(item.key - SaveKey::firstItem), value);
}

}  // namespace

int GameProgress::GetData(int stageNum) const {
  const auto found = stageRecords.find(RecordIndex(stageNum));
  return found == stageRecords.end() ? 0 : found->second;
}

void GameProgress::InputData(int stageNum, int star) {
  const int index = RecordIndex(stageNum);
  const int stars = std::clamp(star, 0, DataMaster::maxStarCount);
  // Only a new index joins the order, so a stage entered again keeps its place and is written
  // once.
  if (stageRecords.insert_or_assign(index, stars).second) order.push_back(index);
}

std::string GameProgress::ToStrings() const {
  SaveText save;
  for (int index : order) save.stages.push_back({index, stageRecords.at(index)});
  save.profile = ProfileItems(scene.store, PlayerInfoManager::GetInstance()->wallet);
  return save.Format();
}

bool GameProgress::MergeWithString(std::string_view input) {
  const std::optional<SaveText> save = SaveText::FromString(input);
  if (!save) {
    LogError("Failed to parse game progress from: {}", input);
    return false;
  }
  stageRecords.clear();
  order.clear();
  for (const SaveText::Item& stage : save->stages) {
    // Saved keys start at 0 and InputData expects stage numbers: key 11 becomes stage 12, which is
    // held under 11 again.
    InputData(stage.key + 1, std::get<int>(stage.value));
  }
  for (const SaveText::Item& item : save->profile) {
    ApplyProfileItem(item, scene.store, PlayerInfoManager::GetInstance()->wallet);
  }
  scene.store.Save();
  return true;
}

}  // namespace dw
