/*
 * Builds the game's scenes and hands control from one to the next. HeadScene and Title each
 * receive a callback that loads their successor, so the path runs from HeadScene to Title to the
 * main scene, unless the entry asks for the main scene at once. BuildMainScene then connects the
 * managers with the content and the local services.
 */
#include "app/game.h"

#include "data/audio_manager.h"
#include "data/db_manager.h"
#include "data/text_master.h"
#include "hud/ui_manager.h"
#include "menus/menu_manager.h"
#include "menus/start_scenes.h"
#include "profile/game_progress.h"
#include "profile/player_info_manager.h"
#include "rules/game_master.h"
#include "services/ad_manager.h"
#include "services/analytics_manager.h"
#include "services/gpg_manager.h"
#include "sprites/icons.h"
#include "sprites/wobblins.h"

namespace dw {

// The parameter `content` hides the member and has been moved from by the second line, hence
// `this->content`. Members are set up in the order of their declaration, so `localServices` is
// handed an engine that is not constructed yet: its constructor may keep the address but must not
// use the engine.
Game::Game(Devices devices, LocalHost host, Content content, Entry entry)
    : content(std::move(content)),
      localServices(engine, this->content.config, std::move(host)),
      engine(std::move(devices)) {
  entry == Entry::FirstScene ? LoadFirstScene() : LoadMainScene();
}

SceneLoad& Game::LoadFirstScene() {
  // The callbacks keep `this`, so the Game must stay at its address while a scene can still call
  // them.
  return engine.LoadScene([this](Scene& scene) {
    scene.canvas.Add<HeadScene>([this]() -> SceneLoad& { return LoadTitle(); });
  });
}

SceneLoad& Game::LoadTitle() {
  return engine.LoadScene([this](Scene& scene) {
    scene.canvas.Add<Title>([this]() -> SceneLoad& { return LoadMainScene(); });
  });
}

SceneLoad& Game::LoadMainScene() {
  // The two pages that every stage needs are loaded behind the title's bar.
  return engine.LoadScene(
      [this](Scene& scene) { BuildMainScene(scene); },
      {ResourceManager::ballLinkSprite.texture, ResourceManager::checkIcon.texture});
}

// The managers start in this order, each after those that it needs at its start.
void Game::BuildMainScene(Scene& scene) {
  const Services services = localServices.All();
  Node& canvas = scene.canvas;
  canvas.Add<DBManager>(content.stages);
  canvas.Add<TextMaster>();
  canvas.Add<AudioManager>();
  canvas.Add<GameProgress>();
  canvas.Add<AnalyticsManager>(services.analytics);
  canvas.Add<GPGManager>(services.games, content.config.games);
  canvas.Add<PlayerInfoManager>();
  canvas.Add<AdManager>(services.advertising, content.config.advertising);

  // The menu's setup takes both of these nodes, so they have to exist before it.
  Node& objMainGameUI = canvas.Add<UIManager>();
  Node& objMainGame = scene.world.Add<GameMaster>();
  canvas.Add<MenuManager>(
      MenuSetup{services, content.config, objMainGame, objMainGameUI, DRIZZLEWICK_VERSION});
}

}  // namespace dw
