#pragma once

#include <array>
#include <string>
#include <string_view>

#include "widgets/view_parts.h"

namespace dw {

class MenuManager;
class TextField;

// The entry of a coupon code, and what the codes pay. The button that opens it is hidden, and
// sending a code only tidies it: nothing asks for a redemption at present.
class CouponEntry {
 public:
  using Codes = std::array<std::string, 4>;

  struct View {
    Popup& objCouponPopup;
    Label& textOptionCouponDesc;
    TextField& inputCouponNum;
    FaceButton& cancelButton;
    FaceButton& sendButton;
  };

  CouponEntry(MenuManager& menus, Codes codes);

  void OnClickedShowCouponPopupButton();
  void OnClickedHideCouponPopupButton();
  void OnClickedSendCouponCodeButton();
  bool IsActivedCouponPopup() const;
  void SetLanguageUI();

  // Pays each code once, and shows the result. Nothing happens while the entry is empty.
  void RequestUseCoupon(std::string_view redeemCode);

  const View view;

 private:
  void Redeem(std::string_view redeemCode);

  MenuManager& menus;
  const Codes codes;
};

}  // namespace dw
