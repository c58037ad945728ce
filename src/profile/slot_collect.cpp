/*
 * Builds one cell of the collection book and keeps its look in step with its state. The number
 * given to the constructor picks one of two forms: a card in a niche, or a set with a coin reward
 * and a get button, whose extra parts live in `claim`. Init brings the cell to a locked, unmarked
 * start. SetCollectLock and SetGetButton then change it, and a tap on an unlocked cell is passed
 * on to the book.
 */
#include "profile/slot_collect.h"

#include "data/audio_manager.h"
#include "profile/player_info_manager.h"
#include "sprites/icons.h"
#include "sprites/jewels.h"
#include "sprites/treasury.h"
#include "widgets/caption.h"
#include "widgets/panels.h"

namespace dw {
namespace {

constexpr Vec2 nicheSize{130, 134};
constexpr Vec2 setCellSize{170, 170};
constexpr Color silhouette{0.157f, 0.157f, 0.157f};
constexpr Color captionGold{0.863f, 0.698f, 0.196f};

}  // namespace

SlotCollect::SlotCollect(Node& parent, int collectNum)
    : Button(parent, collectNum >= firstSetNum ? setCellSize : nicheSize,
             [this] { OnClickedCollectButton(); }),
      collectNum(collectNum),
      imageCollect(AddPicture()),
      objNewMark(IsSet() ? AddIcon(*this, {50, 26}, ResourceManager::collectClaimedMarkSprite, 60)
                         : AddAt<Image>({26, 56}, ResourceManager::collectNewMarkSprite)) {
  if (IsSet()) claim.emplace(AddClaim());
}

// Reads collectNum, so that member must stay declared before imageCollect, which this call
// initialises. Sets count from 101: cell 103 shows sprite 2 of the sets.
Image& SlotCollect::AddPicture() {
  if (IsSet())
    return AddIcon(*this, {-26, 26}, ResourceManager::collectSetSprites[collectNum - firstSetNum],
                   98);
  Add<Image>(ResourceManager::collectNicheSprite, nicheSize);
  return AddIcon(*this, {}, ResourceManager::collectSprites[collectNum], 122);
}

SlotCollect::Claim SlotCollect::AddClaim() {
  AddIcon(*this, {-48, -36}, ResourceManager::coinIconSprite, 34);
  AddLabel(*this, {16, -36}, {100, 36}, Styles::Outlined(25, captionGold))
      .SetNumber(Collection::SetReward(collectNum - firstSetNum));
  Image& button = AddAt<Image>({0, -72});
  Image& mark = AddAt<Image>({44, 50});
  mark.rotation = -10;
  mark.scale = Uniform(0.72f);
  return {
      .imageGetButton = button,
      .textReward = AddLabel(button, {0, 2}, {156, 40}, Styles::Outlined(22)),
      .imageRewardMark = mark,
      .tweenScaleSlot = TweenScale(imageCollect, 1, 1.16f, {0.4f, Ease::InOut, Repeat::PingPong}),
  };
}

void SlotCollect::Init() {
  SetNewMark(false);
  SetCollectLock(false);
  if (!claim) return;
  using namespace ResourceManager;
  const PlayerInfoManager& profile = *PlayerInfoManager::GetInstance();
  const Caption mark{&collectRewardMarkEn, &collectRewardMarkKr, &collectRewardMarkJp};
  claim->textReward.SetText(profile.Text(TextCode::Reward));
  claim->imageRewardMark.SetSprite(mark.For(profile.LangType));
}

void SlotCollect::SetCollectLock(bool isOn) {
  isUnlocked = isOn;
  imageCollect.color = isUnlocked ? Palette::white : silhouette;
  // Every call hides the get button, even one that unlocks, so SetGetButton has to come after
  // SetCollectLock.
  SetGetButton(GetButton::Hidden);
}

void SlotCollect::SetGetButton(GetButton state) {
  if (!claim) return;
  const bool isOn = state == GetButton::On;
  claim->imageGetButton.SetActive(state != GetButton::Hidden);
  claim->imageGetButton.SetSprite(isOn ? ResourceManager::collectGetButtonOnSprite
                                       : ResourceManager::collectGetButtonOffSprite);
  claim->imageRewardMark.SetActive(isOn);
  claim->tweenScaleSlot.Rewind();
  if (isOn) claim->tweenScaleSlot.Play();
}

void SlotCollect::OnClickedCollectButton() {
  if (!isUnlocked) return;
  AudioManager::GetInstance()->PlayButtonSE();
  CollectionBook& book = PlayerInfoManager::GetInstance()->book;
  // For a card this clears the mark of a new one; for a set it shows the mark of a claimed one.
  SetNewMark(IsSet());
  if (IsSet()) {
    book.ChangeCollectSetInfo(collectNum);
    // False locks the cell: the picture darkens, the get button goes, and further taps end at the
    // first check, so the same reward is not asked for again.
    SetCollectLock(false);
  } else {
    book.ChangeCollectInfo(collectNum);
  }
}

}  // namespace dw
