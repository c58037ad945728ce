/*
 * Drives the audio manager against a silent sound device, which tells what is looping and how
 * often a clip was played. The cases cover the two volume switches, note numbers out of range and
 * a flood of one effect.
 */
#include "data/audio_manager.h"

#include "platform/bare_engine.h"

namespace dw {
namespace {

class Audio : public testing::Test {
 protected:
  BareEngine game;
  AudioManager& audio = game.scene.canvas.Add<AudioManager>();
  const SilentSound& sound = game.devices.sound;
};

TEST_F(Audio, TheMusicSwitchMutesWithoutStoppingAndIsSaved) {
  audio.PlayMainGameBgm();
  audio.ChangeMusicVolume();
  audio.PlayLinkBallSE();
  audio.PlayRockSE();
  EXPECT_FALSE(sound.IsLooping("menuMusic"));
  EXPECT_EQ(sound.TimesPlayed("linkBallSE"), 0) << "it shares the music's source";
  EXPECT_EQ(sound.TimesPlayed("rockSE"), 1);

  game.RunFrames(1);
  EXPECT_EQ(game.devices.storage.values.at("MusicOn"), StoredValue(0));
  // A second manager picks up the saved switch and so starts muted.
  EXPECT_FALSE(game.scene.canvas.Add<AudioManager>().IsMusicOn());
  audio.ChangeMusicVolume();
  EXPECT_TRUE(sound.IsLooping("menuMusic"));
  // Still a single play: the muted music was never stopped, so it did not have to start again.
  EXPECT_EQ(sound.TimesPlayed("menuMusic"), 1);
}

TEST_F(Audio, TheEffectsSwitchAlsoSilencesAWarningThatIsSounding) {
  audio.PlayWarningSE();
  EXPECT_TRUE(sound.IsLooping("warning"));
  audio.ChangeSEVolume();
  audio.PlayRockSE();
  EXPECT_FALSE(sound.IsLooping("warning"));
  EXPECT_EQ(sound.TimesPlayed("rockSE"), 0);
}

TEST_F(Audio, ScalesStopAtTheirEnds) {
  // Notes are held to the ends of their scale: -1 plays ballSE.0, 12 plays ballSE.11 and 20 plays
  // comboSE.14. Bomb sound 4 is not brought down to 3.
  audio.PlayBallSE(-1);
  audio.PlayBallSE(12);
  audio.PlayComboSE(20);
  audio.PlayBombSE(4);
  for (const char* clip : {"ballSE.0", "ballSE.11", "comboSE.14"}) {
    EXPECT_EQ(sound.TimesPlayed(clip), 1) << clip;
  }
  EXPECT_EQ(sound.TimesPlayed("bombSE.3") + sound.TimesPlayed("bombSE.4"), 0);
}

TEST_F(Audio, AFloodOfThudsIsCutShortAndDrownsNothingElse) {
  for (int i = 0; i < 100; ++i) audio.PlayFruitSE();
  const int heard = sound.TimesPlayed("fruitSE");
  EXPECT_LT(heard, 100);
  audio.PlayRockSE();
  EXPECT_EQ(sound.TimesPlayed("rockSE"), 1);

  // The limit wears off with time, so after these frames one more thud is heard.
  game.RunFrames(65);
  audio.PlayFruitSE();
  EXPECT_EQ(sound.TimesPlayed("fruitSE"), heard + 1);
}

}  // namespace
}  // namespace dw
