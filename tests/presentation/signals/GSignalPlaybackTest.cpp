// Signal playback: cues fire over frames by the clip clock in ascending insert
// time, once per pass, again in each pass of a looping clip; a change of clip
// closes what the old one left open; effect and sound cues play through the
// effect and sound managers.

#include <gtest/gtest.h>

#include <algorithm>

#include "SignalFixture.h"
#include "presentation/effects/GEffectMgr.h"
#include "presentation/effects/GEffectPool.h"
#include "presentation/sound/GSoundMgr.h"

namespace signaltest {
namespace {

using Strings = std::vector<std::string>;
constexpr float kDt = 0.125f;  // exact in binary: clip times add up without rounding

class GSignalPlaybackTest : public SignalTest {
 protected:
  void Frames(int n) { StepNotingSounds(n, kDt); }
};

TEST_F(GSignalPlaybackTest, CuesFireInTheFirstFrameWhoseClipTimeIsPastThemInInsertOrder) {
  ListeningObject* owner = MakeOwner("Mob", {{"Attack", 0.5f}});
  GSignal_BkData& bank = Bank();
  // Authored out of order; three of them fall due between frames 2 and 3.
  bank.SerializeEvent("Attack", {Event(eEventType::ShotEnd, 0.3f), Event(eEventType::Shoot, 0.0f),
                                 Event(eEventType::Rush, 0.125f), Event(eEventType::Hand_Down, 0.26f),
                                 Event(eEventType::Hand_Up, 0.27f), Event(eEventType::Lookat, 0.7f)});
  GSignal_Ctrl& ctrl = Attach(owner, bank);
  ctrl.Change("Attack", false);

  struct Frame {
    float time;
    Strings fired;
  };
  const std::vector<Frame> frames = {
      {0.125f, {"Shoot@0.125"}},  // insert time 0 fires in the first frame
      {0.25f, {"Rush@0.25"}},     // 0.125 equals the first frame's time: one frame later
      {0.375f, {"Hand_Down@0.375", "Hand_Up@0.375", "ShotEnd@0.375"}},
      {0.5f, {}},
      {0.625f, {}},
      {0.75f, {"Lookat@0.75"}},  // past the end of a clip that does not loop: still fires
      {0.875f, {}},
  };
  for (const Frame& f : frames) {
    owner->heard.clear();
    Frames(1);
    EXPECT_FLOAT_EQ(ctrl.GetTime(), f.time);
    EXPECT_EQ(owner->heard, f.fired) << "at " << f.time;
  }
}

TEST_F(GSignalPlaybackTest, ALoopingClipFiresItsCuesAgainInEveryPassAndUpToTheWrapBeforeIt) {
  ListeningObject* owner = MakeOwner("Mob", {{"Run", 0.5f}});
  GSignal_BkData& bank = Bank();
  bank.SerializeEvent("Run", {Event(eEventType::FootWalk_Left, 0.0f), Event(eEventType::FootWalk_Right, 0.45f)});
  GSignal_Ctrl& ctrl = Attach(owner, bank);
  ctrl.Change("Run", true);
  Frames(9);
  EXPECT_EQ(owner->heard, (Strings{"FootWalk_Left@0.125", "FootWalk_Right@0.5",  // the wrap frame fires 0.45 first
                                   "FootWalk_Left@0.125", "FootWalk_Right@0.5", "FootWalk_Left@0.125"}));
}

TEST_F(GSignalPlaybackTest, RestartingBeforeTheClipTimeFallsBackContinuesThePass) {
  ListeningObject* owner = MakeOwner("Mob", {{"Attack", 1.0f}});
  GSignal_BkData& bank = Bank();
  bank.SerializeEvent("Attack", {Event(eEventType::Shoot, 0.0f), Event(eEventType::ShotEnd, 0.3f)});
  GSignal_Ctrl& ctrl = Attach(owner, bank);
  ctrl.Change("Attack", false);
  Frames(1);
  // Twice within one frame: the clock restarts, but the first firing after it
  // is not below the previous one, so Shoot does not fire again.
  ctrl.Change("Attack", false);
  ctrl.Change("Attack", false);
  Frames(3);
  EXPECT_EQ(owner->heard, (Strings{"Shoot@0.125", "ShotEnd@0.375"}));
  // A later restart begins a new pass.
  ctrl.Change("Attack", false);
  Frames(1);
  EXPECT_EQ(owner->heard.back(), "Shoot@0.125");
}

TEST_F(GSignalPlaybackTest, AChangeFiresThePendingEndOfAStartThatFired) {
  struct Case {
    const char* name;
    int framesBeforeChange;  // 0.125 s each
    Strings heard;
  };
  const std::vector<Case> cases = {
      // start at 0.2 fired at 0.25; end authored at 0.8; change at 0.5: the end fires during the change
      {"change before the end", 4, {"BlackMode_Start@0.25", "BlackMode_End@0.5"}},
      // change at 0.875: the end already fired; nothing more
      {"change after the end", 7, {"BlackMode_Start@0.25", "BlackMode_End@0.875"}},
      // change before the start fired: nothing to close
      {"change before the start", 1, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ListeningObject* owner = MakeOwner("Mob", {{"Skill", 1.0f}, {"Idle", 1.0f}});
    GSignal_BkData& bank = Bank();
    bank.SerializeEvent("Skill", {Event(eEventType::BlackMode_Start, 0.2f), Event(eEventType::BlackMode_End, 0.8f)});
    GSignal_Ctrl& ctrl = Attach(owner, bank);
    ctrl.Change("Skill", false);
    Frames(c.framesBeforeChange);
    ctrl.Change("Idle", true);
    Frames(3);
    EXPECT_EQ(owner->heard, c.heard);
  }
}

TEST_F(GSignalPlaybackTest, AStartOfALaterPassIsNotClosedWhileTheEndOfAnEarlierPassIsStillRecorded) {
  ListeningObject* owner = MakeOwner("Mob", {{"Loop", 0.5f}, {"Idle", 1.0f}});
  GSignal_BkData& bank = Bank();
  bank.SerializeEvent("Loop", {Event(eEventType::Invisible_Start, 0.1f), Event(eEventType::Invisible_End, 0.3f)});
  GSignal_Ctrl& ctrl = Attach(owner, bank);
  ctrl.Change("Loop", true);
  Frames(5);  // a whole pass (start and end), then the start of the second pass
  ctrl.Change("Idle", true);  // at 0.125: the first pass's end (0.3 ≥ 0.125) is still recorded
  EXPECT_EQ(owner->heard, (Strings{"Invisible_Start@0.125", "Invisible_End@0.375", "Invisible_Start@0.125"}));
}

TEST_F(GSignalPlaybackTest, AStartFiredInManyPassesIsClosedOnceAndRecordedOnce) {
  ListeningObject* owner = MakeOwner("Mob", {{"Loop", 0.5f}, {"Idle", 1.0f}});
  GSignal_BkData& bank = Bank();
  // The end lies past the loop's wrap: it never fires on its own.
  bank.SerializeEvent("Loop", {Event(eEventType::Hand_Down, 0.1f), Event(eEventType::Hand_Up, 0.6f)});
  GSignal_Ctrl& ctrl = Attach(owner, bank);
  ctrl.Change("Loop", true);
  Frames(40);  // ten passes
  EXPECT_EQ(ctrl.GetCurSignal()->GetMessenger().m_ListSignalCompleted.size(), 1u);
  owner->heard.clear();
  ctrl.Change("Idle", true);
  EXPECT_EQ(owner->heard, Strings{"Hand_Up@0.5"});
}

TEST_F(GSignalPlaybackTest, EffectsThatEndWithTheClipGoAtTheChangeAndExitEndsEveryEffectCue) {
  ListeningObject* owner = MakeOwner("Mob", {{"Skill", 1.0f}, {"Idle", 1.0f}});
  GSignal_BkData& bank = Bank();
  bank.SerializeFx("Skill", {Effect("FX_Aura", 0.0f, true), Effect("FX_Trail", 0.01f, false)});
  bank.SerializeFx("Idle", {Effect("FX_Dust", 0.0f, false)});
  GSignal_Ctrl& ctrl = Attach(owner, bank);
  ctrl.Change("Skill", false);
  Frames(1);
  EXPECT_EQ(PlayingEffects(), (Strings{"FX_Aura", "FX_Trail"}));
  ctrl.Change("Idle", false);  // the aura ends with its clip; the trail plays on
  EXPECT_EQ(PlayingEffects(), Strings{"FX_Trail"});
  Frames(1);
  EXPECT_EQ(PlayingEffects(), (Strings{"FX_Trail", "FX_Dust"}));
  ctrl.Exit();  // every effect cue of the current clip
  EXPECT_EQ(PlayingEffects(), Strings{"FX_Trail"});
}

TEST_F(GSignalPlaybackTest, ALoopingEffectCueFiredAgainEndsTheEffectItStillHolds) {
  ListeningObject* owner = MakeOwner("Mob", {{"Run", 0.5f}});
  GSignal_BkData& bank = Bank();
  bank.SerializeFx("Run", {Effect("FX_Flame", 0.0f, false, eWrapMode::Loop), Effect("FX_Spark", 0.0f)});
  GSignal_Ctrl& ctrl = Attach(owner, bank);
  ctrl.Change("Run", true);
  Frames(9);  // three passes
  // One flame at a time; the one-shot sparks play on until they end by themselves.
  auto count = [](const char* name) {
    const Strings playing = PlayingEffects();
    return std::count(playing.begin(), playing.end(), name);
  };
  EXPECT_EQ(count("FX_Flame"), 1);
  EXPECT_GE(count("FX_Spark"), 1);
  ctrl.Reset();
  EXPECT_EQ(count("FX_Flame"), 0);
  EXPECT_GE(count("FX_Spark"), 1);
}

TEST_F(GSignalPlaybackTest, EachLoopingSoundIsStoppedAfterItsOwnDuration) {
  ListeningObject* owner = MakeOwner("Mob", {{"Run", 0.5f}, {"Idle", 1.0f}});
  GSignal_BkData& bank = Bank();
  bank.SerializeSound("Run", {Sound("SO_Engine", 0.0f, eWrapMode::Loop, 0.75f)});
  GSignal_Ctrl& ctrl = Attach(owner, bank);
  ctrl.Change("Run", true);
  Frames(5);  // played at 0.125 and again at 0.625 (the second pass)
  ASSERT_EQ(m_played.size(), 2u);
  EXPECT_EQ(m_soundLog, (Strings{"Play SO_Engine loop", "Play SO_Engine loop"}));
  ctrl.Change("Idle", true);  // a change does not cut a looping sound short
  Frames(1);
  EXPECT_TRUE(m_played[0]->isPlaying());
  Frames(1);  // 0.75 s after the first play
  EXPECT_FALSE(m_played[0]->isPlaying());
  EXPECT_TRUE(m_played[1]->isPlaying());
  Frames(3);
  EXPECT_TRUE(m_played[1]->isPlaying());
  Frames(1);  // 0.75 s after the second play
  EXPECT_FALSE(m_played[1]->isPlaying());
}

TEST_F(GSignalPlaybackTest, SoundCuesFollowTheSoundSwitchPerPassAndPlayOnceWhenAskedTo) {
  ListeningObject* owner = MakeOwner("Mob", {{"Run", 0.5f}});
  GSignal_BkData& bank = Bank();
  auto once = Sound("SO_Shout", 0.2f);
  once->m_PlayOnceInRoopMotion = true;
  bank.SerializeSound("Run", {Sound("SO_Step", 0.1f), once});
  GSignal_Ctrl& ctrl = Attach(owner, bank);
  ctrl.Change("Run", true);
  GSoundMgr::Get()->SetEnable(false);
  Frames(1);  // SO_Step falls due with sounds off: passed over for this pass
  GSoundMgr::Get()->SetEnable(true);
  Frames(3);   // SO_Shout plays; SO_Step not again in this pass
  Frames(4);   // second pass: SO_Step plays; SO_Shout only once per start of the clip
  ctrl.Change("Run", true);
  Frames(2);  // a new start: both again
  EXPECT_EQ(m_soundLog, (Strings{"Play SO_Shout", "Play SO_Step", "Play SO_Step", "Play SO_Shout"}));
}

TEST_F(GSignalPlaybackTest, AClipWithoutCuesLeavesNoCurrentManager) {
  ListeningObject* owner = MakeOwner("Mob", {{"Attack", 1.0f}, {"Idle", 1.0f}});
  GSignal_BkData& bank = Bank();
  bank.SerializeEvent("Attack", {Event(eEventType::Shoot, 0.0f), Event(eEventType::Shoot, 0.5f),
                                 Event(eEventType::ShotEnd, 0.9f)});
  GSignal_Ctrl& ctrl = Attach(owner, bank);
  ctrl.Change("Attack", false);
  Frames(2);
  EXPECT_EQ(ctrl.GetSignalEventAmount(eEventType::Shoot), 2);
  EXPECT_EQ(ctrl.GetSignalEventAmount(eEventType::ShotEnd), 1);
  EXPECT_EQ(ctrl.GetSignalEventAmount(eEventType::Rush), 0);
  ctrl.Change("Idle", true);
  Frames(2);
  EXPECT_EQ(ctrl.GetCurSignal(), nullptr);
  EXPECT_FLOAT_EQ(ctrl.GetTime(), 0.25f);  // the last clip time stays
  EXPECT_EQ(ctrl.GetSignalEventAmount(eEventType::Shoot), 0);
}

TEST_F(GSignalPlaybackTest, PausingTheAnimationDoesNotStopTheClipClock) {
  ListeningObject* owner = MakeOwner("Mob", {{"Attack", 1.0f}});
  GSignal_BkData& bank = Bank();
  bank.SerializeEvent("Attack", {Event(eEventType::Shoot, 0.3f)});
  GSignal_Ctrl& ctrl = Attach(owner, bank);
  ctrl.Change("Attack", false);
  owner->SetAnimationPause(true);
  Frames(3);
  EXPECT_EQ(owner->heard, Strings{"Shoot@0.375"});
}

TEST_F(GSignalPlaybackTest, PreLoadAsksOncePerCueOfEveryManagerAndDuplicateNamesKeepTheFirstSet) {
  ListeningObject* owner = MakeOwner("Mob", {{"Attack", 1.0f}});
  GSignal_BkData& common = Bank();
  common.SerializeFx("Attack", {Effect("FX_Hit", 0.1f)});
  common.SerializeSound("Attack", {Sound("SO_Hit", 0.1f)});
  GSignal_BkData& battle = Bank();
  battle.SerializeFx("Attack", {Effect("FX_Other", 0.1f)});
  battle.SerializeFx("Cast", {Effect("FX_Cast", 0.1f)});

  GSignal_Ctrl ctrl;
  ctrl.Initialize();
  ctrl.AddData(*common.DeSerialize(owner), 0);
  ctrl.AddData(*battle.DeSerialize(owner), 2);
  EXPECT_TRUE(m_console->Contains("This Key is Already in Container. Key :Attack"));
  // Two spare instances of every performer of the kept managers, the dropped one's none.
  auto spares = [](GPrefabPool& pool, const std::shared_ptr<GSignal_BaseData>& cue) {
    auto* entries = pool.GetPoolGroup().GetPool(cue->m_Signal->m_Performer);
    return entries ? entries->GetUnuseItemCount() : 0;
  };
  GPrefabPool& effects = *GEffectMgr::Get()->m_PoolMgr.Get();
  GPrefabPool& sounds = *GSoundMgr::Get();
  EXPECT_EQ(spares(effects, common.m_SignalBank[0]->m_EffectBak[0]), 2);
  EXPECT_EQ(spares(sounds, common.m_SignalBank[0]->m_SoundBak[0]), 2);
  EXPECT_EQ(spares(effects, battle.m_SignalBank[1]->m_EffectBak[0]), 2);
  EXPECT_EQ(spares(effects, battle.m_SignalBank[0]->m_EffectBak[0]), 0);
  // A second pre-creation makes nothing more.
  ctrl.PreLoad(2);
  EXPECT_EQ(spares(effects, common.m_SignalBank[0]->m_EffectBak[0]), 2);
}

}  // namespace
}  // namespace signaltest
