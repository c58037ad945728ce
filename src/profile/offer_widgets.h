#pragma once

#include "data/data_master.h"
#include "widgets/popup.h"

namespace dw {

// A blue button with the sign of a video.
FaceButton& AddVideoButton(Node& parent, Vec2 at, Vec2 size, Action onClick);
// The place on a video button for the word "free", which is a picture.
Image& AddVideoCaption(FaceButton& videoButton);
const Sprite& VideoCaption(LanguageType language);

// A small price in gold, over the top edge of a button.
void AddPriceTag(FaceButton& button, int gold);

// A round, lit window, 280 units across, with a prize that bobs in it. Returns the prize.
Image& AddPrizeWindow(Node& parent, Vec2 at);
// A large golden number.
Label& AddAmount(Node& parent, Vec2 at);

}  // namespace dw
