/*
 * Leads from launch to the main scene. HeadScene stores the shape of the screen and moves on at
 * once; Title settles the language, asks for consent if it is needed, and then loads the main
 * scene behind a progress bar. NextScene starts either straight from OnStart or from the click
 * that completes the consent. Each scene is given the loading of the next as a function, so
 * neither names its successor.
 */
#include "menus/start_scenes.h"

#include "data/language_tag.h"
#include "data/store_keys.h"
#include "menus/title_scenery.h"
#include "platform/engine.h"
#include "sprites/icons.h"
#include "widgets/popup.h"

namespace dw {
namespace {

constexpr float pollSeconds = 0.5f;
constexpr float loadBarShare = 0.5f;  // The main scene fills the rest.

struct AgreementText {
  std::string_view heading;
  std::string_view body;
};

constexpr std::array<AgreementText, 2> agreementTexts{{
    // Terms of use: the game is free, its gold and items have no cash value, it shows
    // advertisements, and deleting its data loses the progress.
    {"이용약관",
     "드리즐윅은 무료 게임이며 광고가 표시됩니다. 게임 속 코인과 아이템은 현금 가치가 없습니다. "
     "게임 데이터를 삭제하면 진행 상황도 사라집니다."},
    // Personal data: no name or contact is asked for; progress, settings and play statistics stay
    // on this device.
    {"개인정보 처리방침",
     "이름이나 연락처는 수집하지 않습니다. 진행 상황, 설정, 플레이 통계는 이 기기에만 저장되며 "
     "외부로 전송되지 않습니다."},
}};

// Lays out one text with its button around the height y: for 190 the card is centred at 234 and
// the button at 58. The check mark starts hidden, and its active state is the record of whether
// this text is agreed to.
Title::Agreement AddAgreement(Node& parent, float y, const AgreementText& text) {
  Node& card = AddCard(parent, {0, y + 44}, {548, 250});
  AddLabel(card, {0, 84}, {500, 48}, Styles::Plain(34, Palette::violet), text.heading);
  AddLabel(card, {0, -22}, {496, 160}, Styles::Wrapped(Styles::Plain(25)), text.body);

  FaceButton& button = AddButton(parent, {0, y - 132}, {340, 88}, Hue::Green);
  button.label.SetText("동의합니다");
  button.label.position.x = 30;
  Node& box = AddInset(button.content, {-116, 0}, Uniform(58));
  Node& mark = AddIcon(box, {4, 6}, ResourceManager::checkIcon, 66);
  mark.SetActive(false);
  return {button, mark};
}

Title::View Layout(Node& parent) {
  auto& scenery = parent.Add<TitleScenery>();
  auto& frame = parent.Add<Popup>(PopupLook{.size = {630, 880}, .ribbon = Hue::Violet});
  frame.title.SetText("약관 동의");
  return {scenery,
          frame,
          {AddAgreement(frame.body, 190, agreementTexts[0]),
           AddAgreement(frame.body, -200, agreementTexts[1])}};
}

std::string_view LoadingText(LanguageType language) {
  if (language == LanguageType::English) return "Loading";
  return language == LanguageType::Korean ? "로딩 중" : "Now loading";
}

}  // namespace

HeadScene::HeadScene(Node& parent, LoadNextScene loadTitle)
    : Node(parent), loadTitle(std::move(loadTitle)) {}

void HeadScene::OnStart() {
  const auto [width, height] = scene.screen.Pixels();
  // Height over width, so 1080 by 1920 gives about 1.78. A width of 0 stores the key's fallback
  // instead of dividing by it.
  scene.store.SetFloat(StoreKeys::displayRatio,
                       width > 0 ? static_cast<float>(height) / static_cast<float>(width)
                                 : StoreKeys::displayRatio.fallback);
  scene.store.Save();
  loadTitle();
}

Title::Title(Node& parent, LoadNextScene loadMainScene)
    : Node(parent), view(Layout(*this)), loadMainScene(std::move(loadMainScene)) {
  for (int i = 0; i < std::ssize(view.agreements); ++i) {
    // The index is captured by value, because the loop variable is gone by the time of a click.
    view.agreements[i].button.onClick = [this, i] { OnClickedAgreementOKButton(i); };
  }
}

void Title::OnStart() {
  const int stored = scene.store.GetInt(StoreKeys::language);
  // The key's fallback stands for no choice yet; the device's language is then used, but not
  // stored here.
  const bool isChosen = stored != StoreKeys::language.fallback;
  const LanguageType language = isChosen ? static_cast<LanguageType>(stored)
                                         : DeviceLanguage(scene.engine.devices.systemLanguage);
  const bool isKorean = language == LanguageType::Korean;
  scene.language = LanguageTag(language);
  view.scenery.SetLogo(language);
  // Without a stored choice, a device in any language but Korean shows "Loading". "Now loading"
  // appears when the stored choice is neither English nor Korean.
  view.scenery.textNowLoading.SetText(
      LoadingText(isChosen || isKorean ? language : LanguageType::English));

  // The consent is asked for in Korean only, and not again once a 1 has been stored.
  if (isKorean && scene.store.GetInt(StoreKeys::agreement) == 0) {
    view.objAgreementFrame.Open();
  } else {
    Start(NextScene());
  }
}

void Title::OnClickedAgreementOKButton(int index) {
  if (index < 0 || index >= std::ssize(view.agreements)) return;
  Node& mark = view.agreements[index].mark;
  // A second touch takes the mark back, so consent needs both marks on at the same moment, in
  // either order.
  mark.SetActive(!mark.IsActive());
  if (!view.agreements[0].mark.IsActive() || !view.agreements[1].mark.IsActive()) return;

  // Saved before the scene changes, so that the next launch finds it.
  scene.store.SetInt(StoreKeys::agreement, 1);
  scene.store.Save();
  view.objAgreementFrame.Close();
  Start(NextScene());
}

Sequence Title::NextScene() {
  co_await Seconds(pollSeconds);
  SceneLoad& load = loadMainScene();
  load.allowActivation = false;
  do {
    co_await Seconds(pollSeconds);
    // The bar is set before the loop tests for the end, so it reaches its full half before the
    // scene is let in.
    view.scenery.imageLoadBar.fillAmount = load.Progress() * loadBarShare;
  } while (load.Progress() < 1);
  load.allowActivation = true;
}

}  // namespace dw
