/*
 * Builds advertisements from the game's own sprites and texts and hangs them on a parent node.
 * Text turns a code into words in the language saved in the store, and the posters and the native
 * ad look theirs up once, when they are made. TopBanner instead compares the scene's language at
 * each draw and changes its slogan when that differs.
 */
#include "backends/local/house_ads.h"

#include <array>
#include <optional>

#include "data/store_keys.h"
#include "data/text_master.h"
#include "sprites/ad_banner.h"
#include "sprites/house_ads.h"
#include "widgets/lights.h"
#include "widgets/popup.h"

namespace dw::HouseAds {
namespace {

struct Poster {
  Hue hue;
  std::optional<TextCode> headline;  // Without one, the name of the game.
  TextCode slogan;
};

// AddPoster uses one index for this list and for the poster sprites, so both must keep the same
// order.
constexpr std::array<Poster, posterCount> posters{{
    {Hue::Red, TextCode::TreasureBox, TextCode::Tutorial42},
    {Hue::Blue, TextCode::RankMode, TextCode::ChallengeNewRecord},
    {Hue::Green, std::nullopt, TextCode::TutorialTitle5},
}};

constexpr float bannerHeight = 100;

// It stays for the whole run, so it looks up the language whenever it is drawn.
class TopBanner : public Node {
 public:
  explicit TopBanner(Node& parent) : Node(parent) {
    Add<Image>(ResourceManager::adBannerNightSprite, Vec2{Screen::maxSize.x, bannerHeight});
    Add<Image>(ResourceManager::adBannerSprite);
    slogan = &AddLabel(*this, {46, 2}, {450, 66}, Styles::Wrapped(Styles::Outlined(26)));
  }

 private:
  void Draw(Painter&) override {
    // The member starts empty, so the first draw in a named language fills the label. Later draws
    // return here until the language changes, which spares a lookup and a new text per frame.
    if (language == scene.language) return;
    language = scene.language;
    slogan->SetText(language == "en" ? "60 jewels wait in the star boxes!"
                                     : Text(*this, TextCode::ChallengeStage));
  }

  Label* slogan;
  std::string language;
};

}  // namespace

std::string Text(const Node& node, TextCode code) {
  // A negative stored number counts as language 0, so the cast below does not get a value under
  // the first language.
  const int language = std::max(node.scene.store.GetInt(StoreKeys::language), 0);
  return TextMaster::GetText(code, static_cast<LanguageType>(language));
}

void AddTopBanner(Node& parent) {
  // The offset is half the canvas height less half the banner's. On a canvas 1280 high it is 590,
  // so a banner 100 high around that point ends flush with the edge at 640.
  parent.AddAt<TopBanner>({0, (Screen::canvasSize.y - bannerHeight) / 2}).pin = {0, 1};
}

void AddRectangle(Node& parent) {
  Image& picture = parent.AddAt<Image>({0, -496}, ResourceManager::adWidePosterSprite);
  picture.pin = {0, -1};
  picture.AddAt<Image>({-232, 92}, ResourceManager::adTagSprite);
}

NativeAd Native(const Node& node) {
  // The texts are those of the language at the time of the call, so a change of language needs a
  // new NativeAd.
  return {
      .headline = Text(node, TextCode::RankMode),
      .body = Text(node, TextCode::ChallengeNewRecord),
      .callToAction = Text(node, TextCode::Open),
      .adChoices = &ResourceManager::adChoicesSprite,
      .icon = &ResourceManager::adIconSprite,
      .pictures = {{&ResourceManager::adCardPosterSprite}},
  };
}

Button& AddFullScreenFrame(Node& parent, std::function<void()> onClose) {
  parent.Add<Image>(ResourceManager::adBackdropSprite);
  parent.Add<NightWeather>();
  AddIcon(parent, {-296, 576}, ResourceManager::adTagSprite, 78).pin = {-1, 1};
  Button& close = AddCloseButton(parent, {298, 576}, std::move(onClose));
  close.pin = {1, 1};
  // The caller gets the button back and can go on to adjust it.
  return close;
}

void AddPoster(Node& parent, int index) {
  // `index` must lie from 0 to posterCount - 1, since it selects both the texts and the sprite.
  const Poster& poster = posters[index];
  Image& picture = parent.AddAt<Image>({0, 60}, ResourceManager::adPosterSprites[index]);
  AddTwinkles(picture, {}, {540, 540}, 10);
  picture.AddAt<Ribbon>({0, 326}, poster.hue, 580)
      .label.SetText(poster.headline ? Text(parent, *poster.headline) : gameName);
  AddLabel(AddCard(picture, {0, -420}, {620, 160}), {0, 3}, {572, 132},
           Styles::Wrapped(Styles::Plain(34)), Text(parent, poster.slogan));
  // The ribbon, the card and the twinkles were added to the picture, so scaling it moves the
  // poster as one piece. OutBack carries the scale a little past 1 before it settles there.
  TweenScale(picture, 0.85f, 1, {0.4f, Ease::OutBack}).Restart();
}

}  // namespace dw::HouseAds
