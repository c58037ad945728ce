#pragma once

#include "platform/sequence.h"
#include "widgets/view_parts.h"

namespace dw {

// Asks for a review on every thirteenth step to a next stage, until the player has given one.
class ReviewPrompt {
 public:
  struct View {
    Popup& objEventPopup;
    Image& imageMultiLangReview;
    Label& textReviewPopupText;
    FaceButton& laterButton;
    FaceButton& rateButton;
    Image& imageMultiLangReviewLater;
    Image& imageMultiLangRateNow;
  };

  // The popup is added to `owner`, on which its sequence runs too.
  explicit ReviewPrompt(Node& owner);

  // Goes on to the next stage's information, by way of the prompt when it is due.
  void ShowReviewPopup();
  void AddReviewCounter();
  void ResetReviewCounter();

  void OnClickedReviewOKButton();
  void OnClickedCloseReviewPopup();
  // Closes it without going on.
  void Hide();
  bool IsActivedEventPopup() const;

  const View view;

 private:
  Sequence PlayReviewPopup();
  void SetLanguageUI();
  void SetReviewCounter(int value);

  Node& owner;
};

}  // namespace dw
