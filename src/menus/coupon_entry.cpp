/*
 * Takes a coupon code from the player and pays for a valid one. The send button only normalises
 * the typed text and closes the popup; payment runs separately through RequestUseCoupon and
 * Redeem. Redeem looks the code up in the configured list, checks its digit in the stored log,
 * pays, marks the digit and saves. The position of a code in the list decides both its payment and
 * its digit, so reordering the list changes what old logs mean.
 */
#include "menus/coupon_entry.h"

#include <algorithm>
#include <cctype>

#include "data/store_keys.h"
#include "menus/menu_manager.h"
#include "platform/text_field.h"
#include "profile/player_info_manager.h"
#include "widgets/popup.h"

namespace dw {
namespace {

// The first code is the generous one, and also gives one of each item.
constexpr int firstCodeGold = 5000;
constexpr int otherCodeGold = 3000;

// The log has five digits for four codes; the last digit is carried along unchanged.
constexpr std::size_t logLength = 5;
constexpr char usedMark = '2';

constexpr std::string_view alreadyUsed = "이미 같은 종류의 쿠폰을 사용했습니다";
constexpr std::string_view noSuchCoupon = "존재하지 않는 쿠폰입니다";

CouponEntry::View Layout(Node& parent) {
  auto& popup = parent.Add<Popup>(PopupLook{.size = {610, 460}, .at = {0, 100}});
  Node& body = popup.body;
  return {popup, AddLabel(body, {0, 116}, {530, 80}, Styles::panelText),
          AddCard(body, {0, 12}, {530, 100}).Add<TextField>(Vec2{490, 88}, Styles::Plain(38)),
          AddButton(body, {-136, -128}, {256, 100}, Hue::Violet),
          AddButton(body, {136, -128}, {256, 100}, Hue::Green)};
}

// One digit for each code.
std::string ReadLog(const Store& store) {
  // The log is kept as a number, so its first digit must not be 0: 01111 would come back as 1111,
  // four digits, and be replaced by the fallback. The length check also keeps the indexing in
  // Redeem within the text. The fallback is not checked, so it must have five digits itself.
  const int log = store.GetInt(StoreKeys::couponLog);
  const bool isSound = log > 0 && std::to_string(log).size() == logLength;
  return std::to_string(isSound ? log : StoreKeys::couponLog.fallback);
}

void Pay(bool isFirstCode) {
  Wallet& wallet = PlayerInfoManager::GetInstance()->wallet;
  wallet.AddGold(isFirstCode ? firstCodeGold : otherCodeGold);
  if (isFirstCode) wallet.AddOneOfEachItem();
}

}  // namespace

CouponEntry::CouponEntry(MenuManager& menus, Codes codes)
    : view(Layout(menus)), menus(menus), codes(std::move(codes)) {
  view.cancelButton.onClick = [this] { OnClickedHideCouponPopupButton(); };
  view.sendButton.onClick = [this] { OnClickedSendCouponCodeButton(); };
}

void CouponEntry::SetLanguageUI() {
  const PlayerInfoManager& profile = *PlayerInfoManager::GetInstance();
  view.objCouponPopup.title.SetText(profile.Text(TextCode::Coupon));
  view.textOptionCouponDesc.SetText(profile.Text(TextCode::CouponDesc));
  view.cancelButton.label.SetText(profile.Text(TextCode::Close));
  view.sendButton.label.SetText(profile.Text(TextCode::Confirm));
}

void CouponEntry::OnClickedShowCouponPopupButton() {
  view.inputCouponNum.SetText({});
  view.objCouponPopup.Open();
}

void CouponEntry::OnClickedHideCouponPopupButton() { view.objCouponPopup.Close(); }

bool CouponEntry::IsActivedCouponPopup() const { return view.objCouponPopup.IsOpen(); }

void CouponEntry::OnClickedSendCouponCodeButton() {
  std::string code = view.inputCouponNum.Text();
  if (code.empty()) return;
  // The check above sees the raw text, so an entry of spaces alone gets past it and ends up empty
  // here.
  std::erase(code, ' ');
  // The cast to unsigned char is needed because toupper is undefined for negative values, which
  // bytes outside ASCII can have.
  for (char& c : code) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  view.inputCouponNum.SetText(code);
  OnClickedHideCouponPopupButton();
}

// The typed text serves only as a guard; the code looked up is the argument. Clearing the entry
// afterwards makes a repeated call do nothing until something is typed again.
void CouponEntry::RequestUseCoupon(std::string_view redeemCode) {
  if (view.inputCouponNum.Text().empty()) return;
  Redeem(redeemCode);
  view.inputCouponNum.SetText({});
}

void CouponEntry::Redeem(std::string_view redeemCode) {
  const auto found = std::ranges::find(codes, redeemCode);
  // A code that the configuration leaves empty is no code.
  if (found == codes.end() || found->empty()) {
    return menus.notice.Show(TextCode::CouponFail, noSuchCoupon);
  }

  Store& store = menus.scene.store;
  std::string log = ReadLog(store);
  // A reference into `log`, so setting the mark below edits the text that is then stored. With the
  // second code and a log of 21111, the digit at index 1 changes and 22111 is saved.
  char& mark = log[found - codes.begin()];
  if (mark == usedMark) return menus.notice.Show(TextCode::CouponFail, alreadyUsed);

  Pay(found == codes.begin());
  mark = usedMark;
  store.SetInt(StoreKeys::couponLog, std::stoi(log));
  store.Save();
  menus.notice.Show(TextCode::CouponSuccess, {});
}

}  // namespace dw
