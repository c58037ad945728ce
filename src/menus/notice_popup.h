#pragma once

#include <string_view>

#include "data/text_code.h"
#include "widgets/view_parts.h"

namespace dw {

// A title and a message: the result of a coupon, or that the stars are too few for a box.
class NoticePopup {
 public:
  struct View {
    Popup& objCouponResultPopup;
    Image& picture;
    Label& textCouponPopupResult;
    Button& objBuyStarRewardOnFail;
    FaceButton& closeButton;
  };

  explicit NoticePopup(Node& parent);

  void Show(TextCode title, std::string_view message);
  // Offers the box for gold instead.
  void ShowStarRewardFailPopup();
  void ShowPostResultPopup(std::string_view code) { Show(TextCode::GiftMail, code); }

  void OnClickedHideCouponResultPopupButton();
  // Leaves the native advertisement where it is.
  void Hide();
  bool IsActivedCouponResultPopup() const;

  const View view;
};

}  // namespace dw
