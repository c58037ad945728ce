/*
 * Builds one card of widgets up front and refills it for each advertisement. LayOut takes the
 * advertisement over, shows or hides its pictures and shrinks them to fit, without ever enlarging
 * them. The pictures and texts sit in click areas of their own, and a click passes through Click
 * to the advertisement's handler together with the asset that was hit. That is why the
 * advertisement is kept after its layout.
 */
#include "services/native_ad_frame.h"

#include <algorithm>

#include "sprites/house_ads.h"
#include "widgets/buttons.h"
#include "widgets/panels.h"

namespace dw {
namespace {

constexpr Vec2 cardSize{660, 172};
constexpr Vec2 pictureAt{-200, 3};
constexpr Vec2 pictureRoom{224, 138};
constexpr Vec2 iconAt{-46, 40};
constexpr Vec2 logoAt{302, 62};

// The largest that the network's pictures are shown.
constexpr Vec2 logoSize{20, 20};
constexpr float maxIconHeight = 60;
constexpr Vec2 maxPictureSize{500, 275};

// The factor, 1 at most, that makes `size` fit `room`.
float Shrink(Vec2 size, Vec2 room) { return std::min({1.0f, room.x / size.x, room.y / size.y}); }

// An image's parent is its click area, which comes and goes with it.
void SetPicture(Image& image, const Sprite* sprite) {
  image.Parent()->SetActive(sprite != nullptr);
  if (sprite) image.SetSprite(*sprite);
}

}  // namespace

// `view` is declared before nativeAd, so Build runs before nativeAd exists; its buttons may
// capture `this` but read nativeAd only on a click.
NativeAdFrame::NativeAdFrame(Node& parent) : Node(parent), view(Build()) { Clear(); }

void NativeAdFrame::Clear() { view.card.SetActive(false); }

void NativeAdFrame::LayOut(NativeAd ad) {
  nativeAd = std::move(ad);
  // The headline decides whether there is an advertisement at all: without one the card is hidden
  // and its widgets keep their old contents.
  view.card.SetActive(!nativeAd.headline.empty());
  if (nativeAd.headline.empty()) return;

  SetPicture(view.nativeAdLogoImage, nativeAd.adChoices);
  view.nativeAdLogoImage.size = logoSize;
  SetPicture(view.nativeAdIconImage, nativeAd.icon);
  if (const Sprite* icon = nativeAd.icon) {
    // The room is as wide as the icon itself, so only the height can shrink it: 120 by 90 gives 60
    // / 90, and so 80 by 60.
    view.nativeAdIconImage.size = icon->size * Shrink(icon->size, {icon->size.x, maxIconHeight});
  }
  LayOutMainPicture();
  view.nativeAdHeadText.SetText(nativeAd.headline);
  view.nativeAdMainText.SetText(nativeAd.body);
  view.nativeAdCallTextButton.label.SetText(nativeAd.callToAction);
}

NativeAdFrame::View NativeAdFrame::Build() {
  using enum NativeAd::Asset;
  constexpr TextStyle headline = Styles::Aligned(Styles::Plain(28), Align::Left);
  constexpr TextStyle body =
      Styles::Aligned(Styles::Wrapped(Styles::Plain(21, Palette::violet)), Align::Left);
  Node& card = AddCard(*this, {}, cardSize);
  const View built{
      .card = card,
      .nativeAdLogoImage = AddClickArea(card, logoAt, logoSize, AdChoices).Add<Image>(),
      .nativeAdIconImage = AddClickArea(card, iconAt, Uniform(maxIconHeight), Icon).Add<Image>(),
      .nativeAdMainImage = AddClickArea(card, pictureAt, pictureRoom, Picture).Add<Image>(),
      .nativeAdHeadText =
          AddLabel(AddClickArea(card, {124, 40}, {256, 48}, Headline), {}, {256, 48}, headline),
      .nativeAdMainText =
          AddLabel(AddClickArea(card, {38, -32}, {228, 88}, Body), {}, {228, 88}, body),
      .nativeAdCallTextButton =
          AddButton(card, {234, -30}, {156, 80}, Hue::Green, [this] { Click(CallToAction); }),
  };
  card.AddAt<Image>({-296, 72}, ResourceManager::adTagSprite);
  return built;
}

Button& NativeAdFrame::AddClickArea(Node& parent, Vec2 at, Vec2 size, NativeAd::Asset asset) {
  return parent.AddAt<Button>(at, size, [this, asset] { Click(asset); });
}

void NativeAdFrame::Click(NativeAd::Asset asset) const {
  // The handler may be empty, and calling an empty std::function throws.
  if (nativeAd.onClick) nativeAd.onClick(asset);
}

// An empty list leaves the picture of the advertisement before.
void NativeAdFrame::LayOutMainPicture() {
  Image& image = view.nativeAdMainImage;
  image.Parent()->SetActive(nativeAd.pictures.has_value());
  if (!nativeAd.pictures || nativeAd.pictures->empty()) return;
  const Sprite& picture = *nativeAd.pictures->front();
  image.SetSprite(picture);
  // Two fits follow each other: a picture of 1000 by 500 gets the size 500 by 250, then the scale
  // 224 / 500 = 0.448, and covers 224 by 112 of the card.
  image.size = picture.size * Shrink(picture.size, maxPictureSize);
  image.scale = Uniform(Shrink(*image.size, pictureRoom));
}

}  // namespace dw
