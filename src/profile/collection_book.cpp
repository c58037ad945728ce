/*
 * Runs the book of jewels and its two side popups, the large card and the reward of a set. The
 * shelves are built on the first opening, and their cells are refreshed from the Collection on
 * each one. Opening also scrolls to the newest card, marks it as new and then forgets it. A claim
 * goes through ChangeCollectSetInfo, which pays the gold, marks the set and shows the reward.
 */
#include "profile/collection_book.h"

#include <fmt/core.h>

#include "menus/menu_manager.h"
#include "platform/scroll_view.h"
#include "profile/offer_widgets.h"
#include "profile/player_info_manager.h"
#include "profile/slot_collect.h"
#include "services/analytics_manager.h"
#include "sprites/jewels.h"
#include "sprites/shop.h"
#include "sprites/treasury.h"
#include "widgets/lights.h"

namespace dw {
namespace {

// With four shelves in view, every position of `ScrollPosition` shows its card whole.
constexpr float shelfPitch = 196;
constexpr Vec2 listSize{612, 4 * shelfPitch};
constexpr Vec2 shelfSize{604, 188};
constexpr Vec2 firstCardAt{-224, 12};
constexpr float cardPitch = 138;
constexpr Vec2 setCellAt{208, 12};

// From 1 at the top, to bring the newest card into view.
float ScrollPosition(int currentCollectNum) {
  // Card number 52 lies on shelf 17, where the formula below would give 1 - 1.02, less than the
  // bottom of the list, so it has a position of its own.
  if (currentCollectNum == 52) return 0.04f;
  if (currentCollectNum > 50) return 0;
  // The number is one-based, and 0 for no new card counts as the top shelf. Number 20 gives 19 / 3
  // = 6 and a position of 0.64.
  const int shelf = std::max(currentCollectNum - 1, 0) / Collection::cardsPerSet;
  return 1 - 0.06f * static_cast<float>(shelf);
}

// The depth keeps the three popups on separate layers: 10 for the book, 20 for the large card and
// 30 for the reward.
Popup& AddBookPopup(Node& parent, PopupLook look, int depth) {
  look.layer = CanvasLayer::profilePopup + depth;
  return parent.Add<Popup>(look);
}

FaceButton& AddGoldBoxButton(Node& body, Action onClick) {
  FaceButton& button = AddButton(body, {0, -418}, {440, 96}, Hue::Gold,
                                 ResourceManager::starRewardBoxCloseSprite, std::move(onClick));
  AddPriceTag(button, StarBoxPopup::storeBoxPrice);
  return button;
}

// `close` is used for two buttons, so it is taken by reference and copied rather than moved. The
// card image gets its picture later, from ChangeCollectInfo.
Image& AddLargeCard(Popup& info, const Action& close) {
  info.body.Add<Button>(std::nullopt, close);  // A tap anywhere puts the card away.
  info.AddCloseButton(close);
  Image& inset = AddInset(info.body, {0, -22}, {460, 440});
  AddSunburst(inset, {}, 440);
  Image& card = inset.Add<Image>();
  AddTwinkles(inset, {}, {380, 360}, 8);
  return card;
}

// The click handlers reach the book through `profile` when they are clicked, because the
// CollectionBook is still under construction while this runs.
CollectionBook::View Layout(PlayerInfoManager& profile) {
  Popup& book =
      AddBookPopup(profile, {.size = {684, 990}, .at = {0, -95}, .ribbon = Hue::Blue}, 10);
  Popup& info = AddBookPopup(profile, {.size = {540, 570}, .ribbon = Hue::Blue}, 20);
  Popup& reward = AddBookPopup(profile, {.size = {540, 640}, .ribbon = Hue::Gold}, 30);
  book.AddCloseButton([&] { profile.book.HideCollectPopup(); });
  AddPrizeWindow(reward.body, {0, 108}).SetSprite(ResourceManager::coinHoardSprite);
  AddSparkBurst(reward.body, {0, 108}, 360, 24);
  return {
      .book = book,
      .scrollRectCollect =
          book.body.AddAt<ScrollView>({0, 44}, listSize, Collection::setCount * shelfPitch),
      .objCollectGoldBoxButton =
          AddGoldBoxButton(book.body, [&] { profile.starBox.OnClickedBuyStarReward(); }),
      .info = info,
      .imageCollectBig = AddLargeCard(info, [&] { profile.book.HideCollectInfoPopup(); }),
      .reward = reward,
      .textCollectRewardText = AddAmount(reward.body, {0, -92}),
      .rewardOkButton = AddButton(reward.body, {0, -218}, {320, 104}, Hue::Green,
                                  [&] { profile.book.HideCollectRewardPopup(); }),
  };
}

}  // namespace

CollectionBook::CollectionBook(PlayerInfoManager& profile)
    : view(Layout(profile)), profile(profile) {}

void CollectionBook::ShowCollectPopup() {
  // Building waits for the first opening, so a player who never opens the book does not pay for
  // its 80 cells. The vector of cards also serves as the sign that it has been done.
  if (slotCollects.empty()) BuildShelves();
  view.book.Open();
  view.book.title.SetText(profile.LangType == LanguageType::Japanese ? "コレクション"
                                                                     : "Collection");
  view.objCollectGoldBoxButton.label.SetText(profile.Text(TextCode::TreasureBox));
  // On the title screen the book can be looked through, but no box can be bought from it.
  view.objCollectGoldBoxButton.SetActive(!MenuManager::GetInstance()->title.IsActiveTitleUI());
  view.scrollRectCollect.SetNormalisedPosition(
      ScrollPosition(profile.collection.currentCollectNum));
  RefreshCells();
  // Cleared only after the scroll position and the new marks have used it. Any earlier, the list
  // would open at the top with no card marked.
  profile.collection.currentCollectNum = 0;
  HideCollectInfoPopup();
}

void CollectionBook::HideCollectPopup() {
  view.book.Close();
  HideCollectInfoPopup();
}

bool CollectionBook::IsActivedCollectPopup() const { return view.book.IsOpen(); }

void CollectionBook::ChangeCollectInfo(int index) {
  // An index outside the cards falls back to the first picture, which keeps the array access in
  // range; the title still shows the index as given.
  const bool isCard = index >= 0 && index < Collection::cardCount;
  const Sprite& picture = ResourceManager::collectInfoSprites[isCard ? index : 0];
  // The card on show is recognised by its picture, so a second tap on the same cell closes the
  // popup, while a tap on another card swaps the picture.
  if (view.info.IsOpen() && view.imageCollectBig.Shows(picture)) return HideCollectInfoPopup();
  view.info.Open();
  view.info.title.SetText(fmt::format("Collection {}", index));
  view.imageCollectBig.SetSprite(picture);
}

void CollectionBook::HideCollectInfoPopup() { view.info.Close(); }

bool CollectionBook::IsActivedCollectInfoPopup() const { return view.info.IsOpen(); }

void CollectionBook::ChangeCollectSetInfo(int index) {
  // Set cells are numbered from `firstSetNum`, so subtracting it gives the set. An index that is
  // no set is ignored before any gold is paid.
  const int set = index - SlotCollect::firstSetNum;
  if (set < 0 || set >= Collection::setCount) return;
  // Gold is added before the set is marked, because MarkSetClaimed saves at once. This method does
  // not test whether the set is complete or already paid; the caller must offer it for an unpaid,
  // complete set.
  profile.wallet.AddGold(Collection::SetReward(set));
  profile.collection.MarkSetClaimed(set);
  ShowCollectRewardPopup(Collection::SetReward(set));
  AnalyticsManager::GetInstance()->SendAnalyticsEvent(AnalyticsType::Collect_CompleteSet, set);
}

void CollectionBook::ShowCollectRewardPopup(int value) {
  view.reward.Open();
  view.reward.title.SetText(profile.Text(TextCode::Reward));
  view.textCollectRewardText.SetNumber(value);
  view.rewardOkButton.label.SetText(profile.Text(TextCode::OK));
}

void CollectionBook::HideCollectRewardPopup() { view.reward.Close(); }

bool CollectionBook::IsActivedCollectRewardPopup() const { return view.reward.IsOpen(); }

void CollectionBook::BuildShelves() {
  for (int set = 0; set < Collection::setCount; ++set) {
    // Shelves hang by their centres: set 0 at -98, set 1 at -294.
    const Vec2 at{0, -shelfPitch * (static_cast<float>(set) + 0.5f)};
    Image& shelf = view.scrollRectCollect.content.AddAt<Image>(
        at, ResourceManager::collectShelfSprite, shelfSize);
    for (int i = 0; i < Collection::cardsPerSet; ++i) {
      const Vec2 cardAt = firstCardAt + Vec2{cardPitch * static_cast<float>(i), 0};
      // Cards are numbered straight through the shelves, so the second card of set 4 is 4 * 3 + 1
      // = 13, the same index that Collection uses.
      slotCollects.push_back(&shelf.AddAt<SlotCollect>(cardAt, set * Collection::cardsPerSet + i));
    }
    slotCollectSets.push_back(&shelf.AddAt<SlotCollect>(setCellAt, SlotCollect::firstSetNum + set));
  }
}

void CollectionBook::RefreshCells() {
  using enum SlotCollect::GetButton;
  const Collection& collection = profile.collection;
  for (SlotCollect* cell : slotCollects) {
    cell->Init();
    // Despite the name, true is passed for a card that the player owns.
    cell->SetCollectLock(collection.HasCard(cell->collectNum));
    // Card 7 is marked when the number is 8. With 0 no cell matches, since card numbers start at
    // 0.
    cell->SetNewMark(collection.currentCollectNum == cell->collectNum + 1);
  }
  for (SlotCollect* cell : slotCollectSets) {
    const int set = cell->collectNum - SlotCollect::firstSetNum;
    const bool isComplete = collection.IsSetComplete(set);
    const bool isClaimed = collection.IsSetClaimed(set);
    cell->Init();
    // A set cell gets true just while its reward is waiting; once it is claimed, the mark set on
    // the next line takes over.
    cell->SetCollectLock(isComplete && !isClaimed);
    cell->SetNewMark(isComplete && isClaimed);
    // Claimed is tested first, as a paid set is complete too and would otherwise show its button
    // again.
    cell->SetGetButton(isClaimed ? Hidden : isComplete ? On : Off);
  }
}

}  // namespace dw
