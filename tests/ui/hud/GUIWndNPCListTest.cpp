// The NPC list: the shop and crafting NPCs in table order, the first slot
// chosen on the first show only, the colour-tagged type, and the way to the
// chosen NPC: a walk in the current field, a field move for another.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "masterdata/tables/DBC_Npc.h"
#include "net/KavraEngine.h"
#include "net/protocol/OperationCode.h"
#include "player/GUserDataMgr.h"
#include "stage/phase/GPhaseFrameMgr.h"
#include "support/LocalAvatar.h"
#include "support/MasterData.h"
#include "support/StandInGameServer.h"
#include "support/StepUntil.h"
#include "support/WireWaits.h"
#include "support/UITest.h"
#include "support/WorldFixture.h"
#include "ui/hud/GUINpc.h"
#include "ui/hud/GUINpcSlot.h"
#include "ui/hud/GUIWndNPCList.h"
#include "ui/widgets/GUIKavraFont.h"
#include "ui/widgets/scroll/GUIScrollView.h"
#include "world/movement/GOpenFieldMoveStateCtrl.h"

namespace {

// A quest giver, a card maker of the underground, a relic box of the stone
// desert (stored after it) and a shop whose kind has no enumeration row.
const char* const kNpcSql = R"SQL(
  DELETE FROM "Npc" WHERE "NPCType" IN (3, 4, 5, 6);
  INSERT INTO "Lang_ContentString_Kor" VALUES (9950, '카드 장인'), (9951, '카드를 만든다'), (9952, '유물 상자');
  INSERT INTO "Npc" ("ID", "DevName", "NPCName_Lang", "Script_Lang", "NPCType", "Icon", "Prefab", "Scale", "RunSpeed",
    "OpenFiedID", "Event_ScriptID1", "Event_ScriptID2") VALUES
    (60201, 'Elder', 0, 0, 1, 'npc_elder', 'Npc_Gate', 1, 1, 1001, 0, 0),
    (60205, 'Maker', 9950, 9951, 5, 'npc_maker', 'Npc_Gate', 1, 1, 1002, 0, 0),
    (60203, 'Relic', 9952, 0, 3, 'npc_relic', 'Npc_Gate', 1, 1, 1001, 0, 0);
  DELETE FROM "Type_NPC" WHERE "ID" = 4;
  INSERT INTO "Npc" ("ID", "DevName", "NPCType", "Prefab", "Scale", "RunSpeed", "OpenFiedID", "Event_ScriptID1",
    "Event_ScriptID2") VALUES (60204, 'Shop', 4, 'Npc_Gate', 1, 1, 1001, 0, 0);
)SQL";

class GUIWndNPCListTest : public testsupport::UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    testsupport::SetUpWorldContent();
    testsupport::InstallMasterData({"masterdata/lang.sql", "masterdata/enum_tables.sql", "masterdata/content_units.sql",
                                    "masterdata/content_fields.sql"},
                                   kNpcSql);
    ASSERT_TRUE(GUserDataMgr::Get()->SetCurrentField(1001, 1));
    KavraEngine::Get()->Connect(m_game.address(), m_game.port(), "key-1");
    ASSERT_TRUE(testsupport::StepUntil(*m_engine, [] { return KavraEngine::Get()->IsConnected(); }));
    GOpenFieldMoveStateCtrl::Get()->SetAutoMoveNpc(GOpenFieldMoveStateCtrl::kNoNpc);
  }
  GUINpc* Open() {
    GUIWndNPCList* w = mgr->ShowUI<GUIWndNPCList>();
    EXPECT_TRUE(testsupport::StepUntil(*m_engine, [&] { return !mgr->IsShowPending(w) && w->IsVisible(); }));
    Step(2);
    return w->GetComponentInChildren<GUINpc>();
  }
  GUINpcSlot* Slot(GUINpc* part, int32_t npc) {
    for (GUINpcSlot* s : part->m_ScrollView->gameObject()->GetComponentsInChildren<GUINpcSlot>(true))
      if (s->m_DbcId == npc) return s;
    return nullptr;
  }
  // The field moves the server holds, once it holds at least `n`, and a few
  // frames more (for one that should not come).
  size_t FieldMoves(size_t n = 0) {
    const auto op = static_cast<int16_t>(OperationCode::MOVE_OPEN_FIELD);
    testsupport::StepUntil(*m_engine, [&] { return m_game.Bodies(op).size() >= n; });
    EXPECT_TRUE(testsupport::SettleSent(*m_engine, m_game));
    return m_game.Bodies(static_cast<int16_t>(OperationCode::MOVE_OPEN_FIELD)).size();
  }
  testsupport::StandInGameServer m_game;
};

TEST_F(GUIWndNPCListTest, TheListHoldsTheShopKindsInTableOrderAndTheFirstShowChoosesTheFirst) {
  GUINpc* part = Open();
  ASSERT_NE(part, nullptr);
  std::vector<int32_t> listed;
  for (const DBC_Npc* n : part->m_Npcs) listed.push_back(n->ID);
  EXPECT_EQ(listed, (std::vector<int32_t>{60205, 60203, 60204}));
  ASSERT_NE(part->m_CurNpc, nullptr);
  EXPECT_EQ(part->m_CurNpc->ID, 60205);
  EXPECT_EQ(part->NpcName->GetText(), "카드 장인");
  EXPECT_EQ(part->NpcInfo->GetText(), "카드를 만든다");
  EXPECT_NE(part->NpcType->GetText().find("FE3146"), std::string::npos);
  ASSERT_NE(Slot(part, 60204), nullptr);
  EXPECT_EQ(Slot(part, 60204)->NpcType->GetText(), "4");  // no enumeration row: the bare number
  EXPECT_EQ(Slot(part, 60205)->NpcArea->GetText(), "Underground");
  EXPECT_TRUE(Slot(part, 60205)->SelectSprite->activeSelf());

  Slot(part, 60203)->Click();
  EXPECT_EQ(part->m_CurNpc->ID, 60203);
  EXPECT_FALSE(Slot(part, 60205)->SelectSprite->activeSelf());
  mgr->CloseUI<GUIWndNPCList>(false);
  Step(2);
  part = Open();
  EXPECT_EQ(part->m_CurNpc->ID, 60203);  // a later show keeps the choice
  EXPECT_EQ(part->NpcName->GetText(), "유물 상자");
}

TEST_F(GUIWndNPCListTest, MovingToAnNpcWalksInTheFieldOrAsksForItsFieldFirst) {
  GUINpc* part = Open();
  ASSERT_NE(part, nullptr);
  Slot(part, 60203)->Click();  // the stone desert: here
  part->Move();
  Step(2);
  EXPECT_FALSE(mgr->IsVisible<GUIWndNPCList>());
  EXPECT_EQ(FieldMoves(), 0u);
  EXPECT_EQ(GOpenFieldMoveStateCtrl::Get()->GetAutoMoveNpc(), GOpenFieldMoveStateCtrl::kNoNpc);

  part = Open();
  Slot(part, 60205)->Click();  // the underground
  part->Move();
  EXPECT_EQ(FieldMoves(1), 1u);
  EXPECT_EQ(GOpenFieldMoveStateCtrl::Get()->GetAutoMoveNpc(), 60205);

  part->m_CurNpc = nullptr;  // nothing chosen: nothing happens
  part->Move();
  EXPECT_EQ(FieldMoves(1), 1u);
}

}  // namespace
