#pragma once

#include <string_view>

#include "data/object_pool.h"
#include "platform/manager.h"
#include "platform/sound_source.h"

namespace dw {

// Plays all music and sound effects, and keeps the two switches of the options screen. A clip
// named "rockSE" is the file sound/rockSE.ogg. A channel that is switched off still plays, at
// volume 0, so music that is switched on again carries on from where it has got to.
class AudioManager : public Manager<AudioManager> {
 public:
  explicit AudioManager(Node& parent);

  // Reads both switches from the store.
  void Init();
  bool IsMusicOn() const { return isMusicOn; }
  bool IsSEOn() const { return isSEOn; }
  // Flip a switch and save it.
  void ChangeMusicVolume();
  void ChangeSEVolume();
  // Set a volume, 0 or 1, for this run only.
  void SetMusicVolume(int value);
  void SetSEVolume(int value);

  // Each of these first stops the music and the warning.
  void PlayMainGameBgm() { PlayLoop("menuMusic"); }
  void PlayMainMenuBgm() { PlayLoop("mainMusic"); }
  void PlayTitleBgm() { StopBgm(); }
  void PlayWinBgm() { PlayJingle("bgmWin"); }
  void PlayRankWinBgm() { PlayJingle("bgmRankWin"); }
  void PlayContinueBgm() { PlayJingle("bgmContinue"); }
  void PlayFailBgm() { PlayJingle("bgmFail"); }
  void StopBgm();

  // The loop that sounds while the limit is nearly used up.
  void PlayWarningSE();
  void StopWarningSE();

  // These join the music on its source, so they are heard only while both switches are on.
  void PlayClearSE() { PlayOverMusic("bgmStageClear"); }
  void PlayLinkBallSE() { PlayOverMusic("linkBallSE"); }
  void PlayOpenStageSE() { PlayOverMusic("openStageSE"); }
  void PlayOpenModeSE() { PlayOverMusic("openModeSE"); }

  // The blast of a `BombType`; nothing for any other number.
  void PlayBombSE(int typeNum);
  // Two rising scales, counted from 0; numbers past either end play the note at that end.
  void PlayBallSE(int num);
  void PlayComboSE(int num);
  // The thud of two pieces. It has players of its own, so a falling pile drowns no other effect.
  void PlayFruitSE();

  void PlayAmagingSE() { PlaySEOnce("amagingSE"); }
  void PlayAttackBlockSE() { PlaySEOnce("attackBlockSE"); }
  void PlayBatSE() { PlaySEOnce("batSE"); }
  void PlayBlackJellySE() { PlaySEOnce("blackJellySE"); }
  void PlayBombBornSE() { PlaySEOnce("bombBornSE"); }
  void PlayBossHitSE() { PlaySEOnce("bossHitSE"); }
  void PlayBubbleSE() { PlaySEOnce("bubbleSE"); }
  void PlayButtonSE() { PlaySEOnce("buttonSE"); }
  void PlayColorLightSE() { PlaySEOnce("colorLightSE"); }
  void PlayCompleatedSE() { PlaySEOnce("compleatedSE"); }
  void PlayFeverOverSE() { PlaySEOnce("feverOverSE", longHold); }
  void PlayGetCoinSE() { PlaySEOnce("getCoinSE"); }
  void PlayGetGoldSE() { PlaySEOnce("getGoldSE"); }
  void PlayGetStarSE() { PlaySEOnce("getStarSE"); }
  void PlayGiftBoxInSE() { PlaySEOnce("giftBoxIn"); }
  void PlayGiftBoxOpenSE() { PlaySEOnce("giftBoxOpen"); }
  void PlayGiftStarInSE() { PlaySEOnce("giftStarIn"); }
  void PlayGoSE() { PlaySEOnce("goSE"); }
  void PlayGoodSE() { PlaySEOnce("goodSE"); }
  void PlayGradeUpSE() { PlaySEOnce("rankGradeUpSE", longHold); }
  void PlayHammerSE() { PlaySEOnce("hammerSE"); }
  void PlayIceShiledSE() { PlaySEOnce("iceShieldSE"); }
  void PlayItemGetMissionSE() { PlaySEOnce("itemGetMissionSE"); }
  void PlayKeyBoxSE() { PlaySEOnce("keyBoxSE"); }
  void PlayLevelUpSE() { PlaySEOnce("levelUpSE"); }
  void PlayLineSE() { PlaySEOnce("lineSE"); }
  void PlayNibbetSE() { PlaySEOnce("nibbetSE"); }
  void PlayNibbetBarSE() { PlaySEOnce("nibbetBarSE"); }
  void PlayNibbetTimeSE() { PlaySEOnce("nibbetTimeSE", longHold); }
  void PlayNiceSE() { PlaySEOnce("niceSE"); }
  void PlayParticleSE() { PlaySEOnce("particleSE"); }
  void PlayPerfectSE() { PlaySEOnce("perfectSE"); }
  void PlayRankBestMarkSE() { PlaySEOnce("rankBestMarkSE", longHold); }
  void PlayRankPopupOpenSE() { PlaySEOnce("rankPopupSE"); }
  void PlayReadySE() { PlaySEOnce("readySE"); }
  void PlayReaperSE() { PlaySEOnce("reaperSE"); }
  void PlayRedStarSE() { PlaySEOnce("redStarSE"); }
  void PlayRockSE() { PlaySEOnce("rockSE"); }
  void PlayScoreUpSE() { PlaySEOnce("scoreUpSE"); }
  void PlaySeedSE() { PlaySEOnce("seedSE"); }
  void PlaySmashSE() { PlaySEOnce("smashSE"); }
  void PlayStageStartSE() { PlaySEOnce("stageStartSE"); }
  void PlayTimeUpSE() { PlaySEOnce("timeUpSE"); }
  void PlayTouchScreenSE() { PlaySEOnce("touchScreenSE"); }
  void PlayUfoClearSE() { PlaySEOnce("ufoClearSE"); }
  void PlayUfoGetScoreSE() { PlaySEOnce("ufoGetScoreSE"); }

 private:
  // Seconds for which an effect keeps its player; a longer clip is cut off there.
  static constexpr float shortHold = 1;
  static constexpr float longHold = 3;

  void PlayLoop(std::string_view clip);
  void PlayJingle(std::string_view clip);
  void PlayOverMusic(std::string_view clip);
  void PlaySEOnce(std::string_view clip, float hold = shortHold);
  // With every player of the pool busy, the effect is not heard.
  void PlayPooled(ObjectPool<SoundSource>& pool, std::string_view clip, float hold);

  SoundSource& bgmSource;
  SoundSource& warningSource;
  ObjectPool<SoundSource>& audioPool;
  ObjectPool<SoundSource>& ballAudioPool;
  int volumeMusic = 1;
  int volumeSE = 1;
  bool isMusicOn = true;
  bool isSEOn = true;
};

}  // namespace dw
