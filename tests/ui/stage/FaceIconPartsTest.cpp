// The face parts of the face templates, as portrait lists show them: the
// monster face keeps its texture while the same monster is shown again and
// loads it anew after a clear, switches rank frames (other ranks keep the
// last), and the player face reads records or loose entries.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/GameObject.h"
#include "engine/widgets/TextureWidget.h"
#include "masterdata/store/GLocalizeMgr.h"
#include "masterdata/types/Type_UIGameString.h"
#include "net/protocol/GPlayerData.h"
#include "net/protocol/GStageEntryMember.h"
#include "support/MasterData.h"
#include "support/TestImages.h"
#include "support/UITest.h"
#include "ui/stage/info/GUIInfoSlot_Monster.h"
#include "ui/stage/info/GUIInfoSlot_Npc.h"
#include "ui/stage/info/GUIInfoSlot_Player.h"
#include "ui/widgets/GUIKavraFont.h"
#include "ui/widgets/GUIPrefab_Ctrl.h"

namespace {

// The monster types drive the frames: 3 shows the boss frame, 2 the elite one, and 8 has no frame
// of its own. Wolf and Shaman share the picture mob_wolf but differ in type and level.
constexpr const char* kSql = R"SQL(
  INSERT INTO "Monster" ("ID", "DevName", "MonsterType", "School", "MonsterLevel", "Icon") VALUES
    (91001, 'Wolf', 1, 1, 7, 'mob_wolf'), (91002, 'Ogre', 3, 2, 20, 'mob_ogre'),
    (91003, 'Crate', 8, 1, 1, 'mob_crate'), (91004, 'Shaman', 2, 1, 12, 'mob_wolf');
  INSERT INTO "Npc" ("ID", "DevName", "Icon") VALUES (61001, 'Guide', 'npc_guide');
)SQL";

// Fixture that shows one face at a time through a prefab control with a single entry.
class FaceIconPartsTest : public testsupport::UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    testsupport::InstallMasterData({"masterdata/lang.sql", "masterdata/enum_tables.sql", "masterdata/content_units.sql"},
                                   kSql);
    // The names must match the Icon columns above, since the faces find their pictures by them.
    for (const char* icon : {"mob_wolf", "mob_ogre", "mob_crate", "npc_guide"})
      Put(std::string("UI/Textures/Monsters/") + icon + ".png", testsupport::MakePng(4, 4));
    parent = engine::GameObject::Create("Faces");
    // One entry is enough, and Show relies on it by reading entry 0.
    faces.Initialize(1);
  }
  // Shows the template of the given type under the parent, already filled with the data, and
  // returns its face component. The result is null when the template carries another class, so
  // callers check it first.
  template <class T>
  T* Show(GUIPrefab_Base::eType type, const ObjectArray& data) {
    faces.Show(GUIPrefab_Ctrl::GetPath(type), parent, true, data);
    return dynamic_cast<T*>(faces.m_Datas[0]->m_InstUI.Get());
  }
  // An unset reference counts as inactive, so a false result does not prove that the object
  // exists.
  static bool Active(const engine::Ref<engine::GameObject>& go) { return go.Get() && go.Get()->activeSelf(); }
  // A missing label reads "?", which matches none of the expected texts and so fails the
  // comparison instead of crashing.
  static std::string Text(const engine::Ref<GUIKavraFont>& font) { return font.Get() ? font.Get()->GetText() : "?"; }

  engine::GameObject* parent = nullptr;
  GUIPrefab_Ctrl faces;
};

TEST_F(FaceIconPartsTest, TheSameMonsterKeepsItsTextureUntilClearedAndOtherRanksKeepTheFrames) {
  auto* face = Show<GUIInfoSlot_Monster>(GUIPrefab_Base::eType::Face_Mob_SmallSquare, {std::any(91002)});
  ASSERT_NE(face, nullptr);
  engine::TextureWidget* icon = face->m_Icon.Get();
  ASSERT_NE(icon->mainTexture(), nullptr);
  EXPECT_TRUE(Active(face->m_Boss));
  EXPECT_FALSE(Active(face->m_Normal));
  EXPECT_EQ(Text(face->m_Level), "20");

  // A texture put in by hand stays: the same monster loads nothing.
  auto marker = std::make_shared<engine::Texture>();
  // The marker is a texture no load could produce, so finding it again proves that nothing was
  // loaded, and finding another proves that something was.
  icon->SetMainTexture(marker);
  face->UpdateData({std::any(91002)});
  EXPECT_EQ(icon->mainTexture(), marker);

  // A rank outside normal, elite, boss and raid leaves the boss frame on.
  face->UpdateData({std::any(91003)});
  // Type 8 switches no frame, so the one left by monster 91002 is still on.
  EXPECT_TRUE(Active(face->m_Boss));
  EXPECT_FALSE(Active(face->m_Elite));
  // Type 2 has a frame, so this one turns the boss frame off as well as the elite one on.
  face->UpdateData({std::any(91004)});
  EXPECT_TRUE(Active(face->m_Elite));
  EXPECT_FALSE(Active(face->m_Boss));

  // Clearing forgets the path and the school, so the next update counts as a new monster even when
  // its id is the same.
  face->Clear();
  EXPECT_EQ(face->m_CurPath, "");
  EXPECT_EQ(face->m_SchoolType, -1);
  // The marker goes in again after the clear. Were the old path mob_wolf still remembered, the
  // update with 91004 would skip the load and leave the marker in place.
  icon->SetMainTexture(marker);
  face->UpdateData({std::any(91004)});
  EXPECT_NE(icon->mainTexture(), marker);
}

// The creation check finds a template that carries a picture already; a face
// filled before it is first shown (under a frame still hidden) is no such
// template.
TEST_F(FaceIconPartsTest, OnlyATemplateWithAPictureIsWarnedOfAtCreation) {
  EnableLog();
  // Under a hidden parent the face gets its picture before its creation check has run, which is
  // the order that could be mistaken for a template with a picture.
  parent->SetActive(false);
  auto* face = Show<GUIInfoSlot_Monster>(GUIPrefab_Base::eType::Face_Mob_SmallCircle, {std::any(91001)});
  ASSERT_NE(face, nullptr);
  ASSERT_NE(face->m_Icon->mainTexture(), nullptr);
  // Showing the parent lets the delayed check run, now with a texture already on the icon.
  parent->SetActive(true);
  Step();
  EXPECT_FALSE(m_console->Contains("texture is not null"));

  // This template names a texture in its own fields, so the picture is there before any data
  // arrives.
  Put("UI/Test_PicturedFace.prefab", R"({"root": {"name": "Face", "components": [
      {"type": "GUIInfoSlot_Monster", "fields": {"m_Icon": {"$ref": 2}}}],
      "children": [{"name": "Icon", "components": [{"type": "Texture", "id": 2,
        "fields": {"mainTexture": {"$asset": "UI/Textures/Monsters/mob_wolf"}}}]}]}})");
  // A second control keeps this face apart from the one that faces still holds.
  GUIPrefab_Ctrl pictured;
  pictured.Initialize(1);
  pictured.Show("UI/Test_PicturedFace", parent, true, {std::any(91001)});
  // The message names both the widget's object and the face's class, which is what leads to the
  // template at fault.
  EXPECT_TRUE(m_console->Contains("UITexture's texture is not null. Icon, className : GUIInfoSlot_Monster"));
}

TEST_F(FaceIconPartsTest, AMissingMonsterOrNpcOrAnEmptyEntryChangesNothing) {
  auto* face = Show<GUIInfoSlot_Monster>(GUIPrefab_Base::eType::Face_Mob_SmallCircle, {std::any(91001)});
  ASSERT_NE(face, nullptr);
  // Three kinds of useless input in turn: an id without a row, an entry without a value and no
  // entries at all. The path and level of monster 91001 must outlast all three.
  face->UpdateData({std::any(12345)});
  face->UpdateData({std::any()});
  face->UpdateData({});
  EXPECT_EQ(face->m_CurPath, "mob_wolf");
  EXPECT_EQ(Text(face->m_Level), "7");

  // This takes over the control's only entry, so the monster face is not used from here on.
  auto* npc = Show<GUIInfoSlot_Npc>(GUIPrefab_Base::eType::Face_Npc_MiddleSquare, {std::any(61001)});
  ASSERT_NE(npc, nullptr);
  EXPECT_EQ(npc->m_CurPath, "npc_guide");
  EXPECT_NE(npc->m_Icon.Get()->mainTexture(), nullptr);
  npc->UpdateData({std::any(99)});
  EXPECT_EQ(npc->m_CurPath, "npc_guide");
}

TEST_F(FaceIconPartsTest, PlayerFacesShowTheLevelByFigureAndTheLeaderOnlyFromLooseEntries) {
  // Square faces put the level into a localised pattern, while round ones show the bare number.
  // The expected text is built from the same string id, so it follows the language data.
  const std::string rectLevel = GLocalizeMgr::Get()->FormatByUIString(Type_UIGameString::OpenFieldHUD_PartyLevel, 7);
  auto player = std::make_shared<GPlayerData>();
  player->Job = 1;
  player->Level = 7;
  GStageEntryMember member;
  member.MemberJob = 2;
  // One kind of input with the level text and leader mark it should leave; the dash stands for a
  // label that was not written to.
  struct Case {
    const char* what;
    GUIPrefab_Base::eType type;
    ObjectArray data;
    std::string level;  // "-": untouched
    bool leader;
  };
  // The loose entries are read by place: the third is the leader flag and a fourth, when present,
  // the level. {0, 1, false, 7} therefore gives level 7 without the leader mark, and {0, 1, true}
  // the mark with the level untouched.
  const Case cases[] = {
      {"a player record on a square face", GUIPrefab_Base::eType::Face_Player_SmallSquare, {player}, rectLevel, false},
      {"a player record on a round face", GUIPrefab_Base::eType::Face_Player_SmallCircle, {player}, "7", false},
      {"an entry member has no level", GUIPrefab_Base::eType::Face_Player_SmallSquare, {member}, "-", false},
      {"three entries: leader, no level", GUIPrefab_Base::eType::Face_Player_SmallCircle, {0, 1, true}, "-", true},
      {"four entries: the level too", GUIPrefab_Base::eType::Face_Player_SmallCircle, {0, 1, false, 7}, "7", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Lets go of the previous case's face, so that its leader mark or level cannot carry over.
    faces.Close();
    auto* face = Show<GUIInfoSlot_Player>(c.type, {std::string("placeholder")});
    ASSERT_NE(face, nullptr);
    // Written after the face is shown and before the update, so a dash that survives shows that
    // the update left the level alone.
    face->m_Level.Get()->SetText("-");
    face->UpdateData(c.data);
    EXPECT_EQ(Text(face->m_Level), c.level);
    EXPECT_EQ(Active(face->m_LeaderIcon), c.leader);
  }
}

TEST_F(FaceIconPartsTest, ARecordFaceLoadsOnlyWhenJobOrArmourChange) {
  // Starts from a default record, so the first update below brings a real change of job.
  auto* face = Show<GUIInfoSlot_Player>(GUIPrefab_Base::eType::Face_Player_SmallSquare, {GStageEntryMember{}});
  ASSERT_NE(face, nullptr);
  GStageEntryMember member;
  member.MemberJob = 1;
  face->UpdateData({member});
  EXPECT_EQ(face->m_Job, 1);
  auto marker = std::make_shared<engine::Texture>();
  // The marker stands in for the loaded picture: an equal record must leave it there, as job and
  // armour are the same as before.
  face->m_Icon.Get()->SetMainTexture(marker);
  face->UpdateData({member});
  EXPECT_EQ(face->m_Icon.Get()->mainTexture(), marker);
  // Both remembered values go back to -1, so a cleared face no longer holds the job 1 it had just
  // shown.
  face->Clear();
  EXPECT_EQ(face->m_Job, -1);
  EXPECT_EQ(face->m_Armor, -1);
}

}  // namespace
