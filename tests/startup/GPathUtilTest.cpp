/*
 * Checks the resource paths that GPathUtil builds from short names, comparing each result with the
 * exact text expected. The calls run while the table is being filled, and a single loop then
 * compares the pairs, so a case needs no code beyond its row. Most builders put a fixed folder
 * before the name, while the player and monster ones also work a job or a monster name into the
 * path. Code that loads assets by these strings depends on their exact spelling and case.
 */
#include "startup/GPathUtil.h"

#include "support/EngineTest.h"

namespace {

class GPathUtilTest : public testsupport::EngineTest {};

TEST_F(GPathUtilTest, EveryRuleBuildsItsPathAndItsEmptyNameForm) {
  GPathUtil* p = GPathUtil::Get();
  // Stops here on null, because the table below calls through the pointer.
  ASSERT_NE(p, nullptr);
  using J = Type_Job;
  struct Case {
    std::string got, want;
  };
  // Empty names follow two rules. Some builders keep the folder, as in "UI/" or "Player/Warrior/",
  // and others return an empty string, as for effects and minions, so a caller can't use one test
  // for a missing name everywhere. An empty part can also stay visible: the monster animation with
  // no middle name becomes "Monster/Orc/_Run". A job outside the named ones is written as its
  // number, giving "Player/7/7_Idle", and the booster path is the same for both jobs tried.
  const Case cases[] = {
      {p->BuildUIPath("Login"), "UI/Login"},
      {p->BuildUIPath(""), "UI/"},
      {p->BuildUI3dResPath("Fx"), "UI3dRes/Fx"},
      {p->BuildUI3dResPath(""), ""},
      {p->Build3dCardPath("C1"), "UI/Card/C1"},
      {p->Build3dCardPath(""), ""},
      {p->BuildCardTexPath("c1"), "UI/Textures/Cards/c1"},
      {p->BuildCardTexPath(""), "UI/Textures/Cards/"},
      {p->BuildMonsterTexPath("m"), "UI/Textures/Monsters/m"},
      {p->BuildMonsterTexPath(""), "UI/Textures/Monsters/"},
      {p->BuildPlayerTexPath("p"), "UI/Textures/Player/p"},
      {p->BuildItemTexPath("i"), "UI/Textures/Item/i"},
      {p->BuildShopTexPath("s"), "UI/Textures/Shop/s"},
      {p->BuildHolystoneTexPath("h"), "UI/Textures/HolyStones/h"},
      {p->BuildMapTexPath("m"), "UI/Textures/Map/m"},
      {p->BuildMapTexPath(""), "UI/Textures/Map/"},
      {p->BuildPlayerPath(J::Warrior, "Body"), "Player/Warrior/Body"},
      {p->BuildPlayerPath(J::Warrior, ""), "Player/Warrior/"},
      {p->BuildPlayerBodyPath(J::Magician, "B"), "Player/Magician/B"},
      {p->BuildPlayerWeaponPath(J::Assassin, "W"), "Player/Assassin/W"},
      {p->BuildPlayerBoosterPath(J::Magician, "B01"), "Player/Booster/B01"},
      {p->BuildPlayerBoosterPath(J::Warrior, "B01"), "Player/Booster/B01"},
      {p->BuildPlayerAnimPath(J::Warrior, "Idle"), "Player/Warrior/Warrior_Idle"},
      {p->BuildPlayerAnimPath(J::Warrior, ""), "Player/Warrior/Warrior_"},
      {p->BuildPlayerAnimPath(static_cast<Type_Job>(7), "Idle"), "Player/7/7_Idle"},
      {p->BuildPlayerAnimDir(J::Assassin), "Assets/ResourceData/Player/Assassin"},
      {p->BuildMonsterPath("Orc", "Chief"), "Monster/Orc/Chief"},
      {p->BuildMonsterPath("Orc", ""), ""},
      {p->BuildMonsterAnimPath("Orc", "", "Run"), "Monster/Orc/_Run"},
      {p->BuildMonsterAnimPath("Orc", "Chief", "Run"), "Monster/Orc/Chief_Run"},
      {p->BuildMonsterDummyRes(), "Monster/DummyMonsterRes"},
      {p->BuildMinionPath("Wolf"), "Minion/Wolf"},
      {p->BuildMinionPath(""), ""},
      {p->BuildBgPath("Sky"), "BG/Sky"},
      {p->BuildBgPath(""), ""},
      {p->BuildEnvPath("Night"), "BG_ENV/Night"},
      {p->BuildEnvPath(""), ""},
      {p->BuildEffectPath("Hit"), "Effects/Hit"},
      {p->BuildEffectPath(""), ""},
      {p->BuildSoundBattle("Slash"), "Sound/Slash"},
      {p->BuildSoundBattle(""), ""},
      {p->BuildSoundBGM("Town"), "Sound/BGM/Town"},
      {p->BuildSoundUI("Click"), "Sound/UI/Click"},
      {p->BuildSoundVoice("Hello"), "Sound/VOICE/Hello"},
      {p->BuildSoundVoice(""), ""},
      {p->BuildTutorialPath("BattleTutorial"), "TutorialFSM/BattleTutorial"},
      {p->BuildPhasePath("Stage1"), "PhaseFSM/Stage1"},
      {p->BuildQuestPath("Q1"), "QuestFSM/Q1"},
      {p->BuildQuestPath(""), ""},
  };
  // EXPECT lets the loop go on after a mismatch, so one run lists each wrong path.
  for (const auto& c : cases) EXPECT_EQ(c.got, c.want);
  EXPECT_EQ(p->GetDestroyOrder(), GSingletoneDestroyOrder::Default_After_2);
}

}  // namespace
