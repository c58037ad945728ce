/*
 * Routes every sound to one of three kinds of player: the music source, the looping warning
 * source, or a pool of short-lived effect players. Pooled players are borrowed for a fixed hold
 * and handed back by a sequence. The two switches are loaded from the store on construction and
 * act through volumes of 0 or 1.
 */
#include "data/audio_manager.h"

#include <fmt/core.h>

#include <algorithm>

#include "data/data_master.h"
#include "data/store_keys.h"
#include "platform/scene.h"

namespace dw {
namespace {

// How many effects, and how many thuds, can sound within one hold.
constexpr int effectPlayerCount = 40;
// Each thud holds its player for one second, so at most six thuds start in any second.
constexpr int thudPlayerCount = 6;

constexpr int ballNoteCount = 12;
constexpr int comboNoteCount = 15;

std::string NoteOf(std::string_view scale, int noteCount, int num) {
  // With 12 notes, 14 becomes note 11 and -2 becomes note 0, so long chains repeat the top note.
  return fmt::format("{}.{}", scale, std::clamp(num, 0, noteCount - 1));
}

Sequence ReturnAfter(ObjectPool<SoundSource>& pool, SoundSource& player, float hold) {
  co_await Seconds(hold);
  pool.Push(player);
}

}  // namespace

AudioManager::AudioManager(Node& parent)
    : Manager(parent),
      bgmSource(Add<SoundSource>()),
      warningSource(Add<SoundSource>()),
      audioPool(Add<ObjectPool<SoundSource>>(effectPlayerCount)),
      ballAudioPool(Add<ObjectPool<SoundSource>>(thudPlayerCount)) {
  Init();
}

void AudioManager::Init() {
  SetMusicVolume(scene.store.GetInt(StoreKeys::musicOn));
  SetSEVolume(scene.store.GetInt(StoreKeys::seOn));
  // Only a stored 1 counts as on.
  isMusicOn = volumeMusic == 1;
  isSEOn = volumeSE == 1;
}

// Flips isMusicOn, not the volume, so an earlier SetMusicVolume(0) for this run does not affect
// which way the switch goes. The volume is set before saving because volumeMusic is what gets
// stored.
void AudioManager::ChangeMusicVolume() {
  isMusicOn = !isMusicOn;
  SetMusicVolume(isMusicOn ? 1 : 0);
  scene.store.SetInt(StoreKeys::musicOn, volumeMusic);
  scene.store.Save();
}

void AudioManager::ChangeSEVolume() {
  isSEOn = !isSEOn;
  SetSEVolume(isSEOn ? 1 : 0);
  scene.store.SetInt(StoreKeys::seOn, volumeSE);
  scene.store.Save();
}

void AudioManager::SetMusicVolume(int value) {
  volumeMusic = value;
  bgmSource.SetVolume(static_cast<float>(value));
}

void AudioManager::SetSEVolume(int value) {
  volumeSE = value;
  // Other effects end within seconds, but the warning loops and would outlast the switch.
  warningSource.SetVolume(static_cast<float>(value));
}

void AudioManager::StopBgm() {
  bgmSource.Stop();
  warningSource.Stop();
}

void AudioManager::PlayWarningSE() { warningSource.Play("warning", true); }

void AudioManager::StopWarningSE() { warningSource.Stop(); }

void AudioManager::PlayBombSE(int typeNum) {
  // BombType::End is out of range too, and stays silent.
  if (typeNum < 0 || typeNum >= DataMaster::bombTypeCount) return;
  PlaySEOnce(fmt::format("bombSE.{}", typeNum));
}

void AudioManager::PlayBallSE(int num) { PlaySEOnce(NoteOf("ballSE", ballNoteCount, num)); }

void AudioManager::PlayComboSE(int num) { PlaySEOnce(NoteOf("comboSE", comboNoteCount, num)); }

void AudioManager::PlayFruitSE() { PlayPooled(ballAudioPool, "fruitSE", shortHold); }

void AudioManager::PlayLoop(std::string_view clip) {
  StopBgm();
  bgmSource.Play(clip, true);
}

void AudioManager::PlayJingle(std::string_view clip) {
  StopBgm();
  bgmSource.PlayOneShot(clip, static_cast<float>(volumeMusic));
}

void AudioManager::PlayOverMusic(std::string_view clip) {
  // The clip is scaled by the effects volume here and by the music volume on the source itself, so
  // either one at 0 mutes it.
  bgmSource.PlayOneShot(clip, static_cast<float>(volumeSE));
}

void AudioManager::PlaySEOnce(std::string_view clip, float hold) {
  PlayPooled(audioPool, clip, hold);
}

void AudioManager::PlayPooled(ObjectPool<SoundSource>& pool, std::string_view clip, float hold) {
  SoundSource* player = pool.Pop();
  if (!player) return;
  // The volume is taken at the start; switching effects off later does not mute a clip already
  // playing.
  player->PlayOneShot(clip, static_cast<float>(volumeSE));
  // Without this the player would never return to its pool, which would run dry.
  Start(ReturnAfter(pool, *player, hold));
}

}  // namespace dw
