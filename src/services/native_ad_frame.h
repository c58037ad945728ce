#pragma once

#include "platform/advertising.h"
#include "platform/node.h"
#include "widgets/view_parts.h"

namespace dw {

// The card under the clear popup in which a native advertisement is laid out. Without one it
// shows nothing.
class NativeAdFrame : public Node {
 public:
  struct View {
    Node& card;
    Image& nativeAdLogoImage;
    Image& nativeAdIconImage;
    Image& nativeAdMainImage;
    Label& nativeAdHeadText;
    Label& nativeAdMainText;
    FaceButton& nativeAdCallTextButton;
  };

  explicit NativeAdFrame(Node& parent);

  void Clear();
  void LayOut(NativeAd ad);

  const View view;

 private:
  View Build();
  Button& AddClickArea(Node& parent, Vec2 at, Vec2 size, NativeAd::Asset asset);
  void Click(NativeAd::Asset asset) const;
  void LayOutMainPicture();

  NativeAd nativeAd;
};

}  // namespace dw
