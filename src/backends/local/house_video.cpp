/*
 * Plays a scripted scene out of tweened images. The constructor fills the stage and starts two
 * coroutines side by side: Play moves the picture along, while CountDown alone decides when the
 * video is over and calls the callback. AddCast fills `chain` and `onlookers`, which Play and
 * DrawChain read, so it comes before them. The waits in Play add up to about 3.9 seconds, which
 * leaves the last picture standing until the countdown ends.
 */
#include "backends/local/house_video.h"

#include <array>
#include <string_view>

#include "backends/local/house_ads.h"
#include "data/data_master.h"
#include "platform/tween.h"
#include "sprites/house_ads.h"
#include "sprites/icons.h"
#include "widgets/lights.h"
#include "widgets/panels.h"

namespace dw {
namespace {

// The pile, top row first, by BallType; every second row is shifted by half a Wobblin.
constexpr std::array<std::string_view, 4> pile{"34002", "13041", "20023", "10314"};
constexpr float pitch = 104;
// The yellow ones in the order in which they are linked, counted along the rows.
constexpr std::array chainOrder{16, 11, 12, 7, 2, 3};

// The two shifts keep the staggered pile centred: even rows run from x = -182 to 234, odd rows
// from -234 to 182.
Vec2 PlaceInPile(int row, int column) {
  const float shift = row % 2 == 0 ? -1.75f : -2.25f;
  return {pitch * (static_cast<float>(column) + shift), 40 - 92 * static_cast<float>(row)};
}

// Shrinks from the present scale, because chain members have grown to 1.1 by then and would jump
// if it began at 1.
void Pop(Node& node, float delay = 0) {
  TweenScale(node, node.scale.x, 0, {0.22f, Ease::InBack, Repeat::Once, delay}).Restart();
}

void Appear(Node& node, float scale) {
  TweenScale(node, 0, scale, {0.35f, Ease::OutBack}).Restart();
}

Label& AddCountdown(Node& parent) {
  Image& ring = parent.AddAt<Image>({0, 576}, ResourceManager::adCountdownSprite);
  ring.pin = {0, 1};
  return AddLabel(ring, {}, {70, 64}, Styles::Outlined(42, Palette::gold));
}

}  // namespace

HouseVideo::HouseVideo(Node& parent, std::function<void()> onFinished)
    : Node(parent),
      stage(AddAt<Image>({0, 60}, ResourceManager::adStageSprite)),
      glows(stage.Add()),
      cast(stage.Add()),
      stroke(stage.Add()),
      countdown(AddCountdown(*this)) {
  stage.AddAt<Ribbon>({0, 326}, Hue::Violet, 580).label.SetText(HouseAds::gameName);
  AddLabel(AddCard(stage, {0, -420}, {620, 160}), {0, 3}, {572, 132}, Styles::cardText,
           HouseAds::Text(*this, TextCode::Tutorial3));
  AddCast();
  Start(Play());
  Start(CountDown(std::move(onFinished)));
}

void HouseVideo::AddCast() {
  std::vector<Image*> all;
  for (int row = 0; row < std::ssize(pile); ++row) {
    for (int column = 0; column < std::ssize(pile[row]); ++column) {
      // The digit is both the colour and the index of the actor's sprite.
      const int color = pile[row][column] - '0';
      const Vec2 place = PlaceInPile(row, column);
      Image& actor = cast.Add<Image>(ResourceManager::adActorSprites[color]);
      // Lower rows fall faster and land first: 0.36 s for row 3, 0.6 s for row 0. All are at rest
      // before Play's first wait of 0.7 s ends, so DrawChain reads final positions.
      TweenPosition(actor, place + Vec2{0, 190}, place,
                    {0.6f - 0.08f * static_cast<float>(row), Ease::OutBounce})
          .Restart();
      all.push_back(&actor);
      if (color != Index(BallType::Yellow)) onlookers.push_back(&actor);
    }
  }
  // Indices count five to a row: 16 is row 3, column 1. A change to the pile needs a matching
  // change to chainOrder.
  for (int index : chainOrder) chain.push_back(all[index]);
}

// Taken by value, so that the callback lives in the coroutine after the constructor has returned.
Sequence HouseVideo::CountDown(std::function<void()> onFinished) {
  for (int left = seconds; left > 0; --left) {
    countdown.SetNumber(left);
    co_await Seconds(1);
  }
  onFinished();
}

Sequence HouseVideo::Play() {
  co_await Seconds(0.7f);
  co_await DrawChain();

  glows.SetActive(false);
  stroke.SetActive(false);
  for (Image* actor : chain) {
    Pop(*actor);
    AddSparkBurst(stage, actor->position, 110, 8);
  }
  // The marble takes the place of actor 7, a chain member that has just popped.
  Image& marble = stage.AddAt<Image>(PlaceInPile(1, 2), ResourceManager::adMarbleSprite);
  Appear(marble, 1.3f);
  co_await Seconds(0.8f);

  marble.SetActive(false);
  AddSparkBurst(stage, marble.position, 340, 40);
  // The delay grows with distance, so the blast spreads outwards. The farthest actors are about
  // 278 away, start after 0.23 s and are gone after 0.45 s, just as the wait below ends.
  for (Image* actor : onlookers) Pop(*actor, Distance(actor->position, marble.position) / 1200);
  co_await Seconds(0.45f);
  co_await AwardStars();
}

Sequence HouseVideo::DrawChain() {
  // The first step has no length and gives a dot of 16 by 16. Later strokes are centred between
  // two actors and reach 8 beyond each centre, so that the joints overlap.
  for (Vec2 from = chain.front()->position; Image * actor : chain) {
    const Vec2 step = actor->position - from;
    stroke
        .AddAt<Image>(from + step / 2, ResourceManager::adStrokeSprite, Vec2{Length(step) + 16, 16})
        .rotation = AngleOf(step);
    AddGlow(glows, actor->position, 220);
    TweenScale(*actor, 1, 1.1f, {0.2f, Ease::OutBack}).Restart();
    from = actor->position;
    co_await Seconds(0.22f);
  }
}

Sequence HouseVideo::AwardStars() {
  Appear(AddSunburst(stage, {}, 580), 1);
  Appear(stage.AddAt<Image>({0, -130}, ResourceManager::adActorSprites[0]), 1.5f);
  for (const float side : {-1.0f, 0.0f, 1.0f}) {
    Image& star =
        stage.AddAt<Image>({170 * side, side == 0 ? 90.0f : 40.0f}, ResourceManager::bigStarSprite);
    star.rotation = -16 * side;
    Appear(star, 1);
    co_await Seconds(0.2f);
  }
}

}  // namespace dw
