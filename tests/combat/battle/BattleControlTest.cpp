#include "BattleControlTest.h"

#include <boost/json.hpp>

#include <cmath>

#include "combat/battle/GBattleControl.h"
#include "masterdata/store/GGameConst.h"
#include "masterdata/tables/DBC_Spell.h"
#include "masterdata/tables/DBC_Spell_Minion.h"
#include "startup/GMainModeMgr.h"
#include "net/protocol/ObjectGuid.h"
#include "net/protocol/OperationCode.h"
#include "net/protocol/GMinionData.h"
#include "startup/GAssetBundleMgr.h"
#include "startup/GComponentTypes.h"
#include "support/InstantModes.h"
#include "support/MainThreadConnection.h"
#include "support/UITest.h"
#include "support/WireWaits.h"
#include "ui/framework/GUIMgr.h"
#include "ui/framework/UIComponentTypes.h"
#include "combat/GCombatWindows.h"
#include "ui/hud/GBattleControlHUD.h"
#include "ui/hud/GUIWindowBattleControlHud.h"
#include "ui/bind/GUICombatWindows.h"
#include "ui/widgets/GUIKavraFont.h"
#include "world/avatar/GAvatar.h"
#include "world/monsters/GMinion.h"
#include "world/objects/GObjectMgr.h"
#include "world/objects/GObjectRes.h"
#include "world/objects/GObjectResProxy.h"
#include "world/objects/GUnit.h"
#include "world/touch/GTouchCtrl.h"

namespace battletest {

namespace {

// The two text tables are joined by number: 'Battle_BattleControl_EnemyTab_Many' carries 9204, and
// row 9204 of Lang_UIString_Kor holds 'Enemies {0}', so a new title needs a row in both. Spell ids
// here must stay clear of 600 to 606, which the base fixture inserts into the same table.
const char* const kControlRows = R"SQL(
INSERT INTO "Spell" ("ID", "BattleControl", "BattleControlDefault", "BattleControlTime", "BattelContorolRange",
    "MaxTarget", "MoveDistance") VALUES
  (700, 2, 1, 1000, 8, 1, 0), (701, 2, 2, 1000, 8, 3, 0), (702, 7, 2, 1000, 8, 3, 0), (703, 7, 1, 1000, 8, 1, 0),
  (704, 1, 3, 1000, 8, 1, 0), (705, 1, 3, 1000, 8, 2, 0), (706, 3, 7, 1000, 8, 1, 0), (707, 3, 7, 1000, 8, 2, 0),
  (710, 4, 0, 1000, 8, 1, 5), (711, 4, 1, 1000, 8, 1, 5), (712, 4, 2, 1000, 8, 1, 5), (713, 4, 3, 1000, 8, 1, 5),
  (714, 4, 4, 1000, 8, 1, 5), (715, 4, 5, 1000, 8, 1, 5), (716, 4, 6, 1000, 8, 1, 5),
  (720, 4, 5, 1000, 8, 2, 5), (730, 5, 0, 1000, 8, 1, 0), (740, 6, 0, 2000, 8, 1, 0),
  (750, 8, 0, 1000, 8, 1, 0), (751, 0, 0, 1000, 8, 1, 0), (752, 9, 0, 1000, 8, 1, 0),
  (760, 2, 2, 1000, 8, 1, 0), (761, 1, 4, 1000, 8, 1, 0), (762, 3, 3, 1000, 8, 2, 0);
INSERT INTO "Spell_Minion" ("ID", "ObjectPrefab") VALUES (3001, 'Minion_Fire');
INSERT INTO "Type_UIGameString" VALUES
  (110201, 'Battle_BattleControl_GroundTab', '', 9201, '', 'FFFFFF', 0),
  (110202, 'Battle_BattleControl_GroundFlick', '', 9202, '', 'FFFFFF', 0),
  (110203, 'Battle_BattleControl_EnemyTab_Single', '', 9203, '', 'FFFFFF', 0),
  (110204, 'Battle_BattleControl_EnemyTab_Many', '', 9204, '', 'FFFFFF', 0),
  (110205, 'Battle_BattleControl_MultipleEnemyTab', '', 9205, '', 'FFFFFF', 0),
  (110206, 'Battle_BattleControl_AllyTab_Single', '', 9206, '', 'FFFFFF', 0),
  (110207, 'Battle_BattleControl_AllyTab_Many', '', 9207, '', 'FFFFFF', 0),
  (110208, 'Battle_BattleControl_SummonTab_Single', '', 9208, '', 'FFFFFF', 0),
  (110209, 'Battle_BattleControl_SummonTab_Many', '', 9209, '', 'FFFFFF', 0),
  (110210, 'Battle_BattleControl_ChargingHold', '', 9210, '', 'FFFFFF', 0);
INSERT INTO "Lang_UIString_Kor" VALUES
  (9201, 'Ground'), (9202, 'Flick'), (9203, 'Enemy'), (9204, 'Enemies {0}'), (9205, 'Multiple {0}'),
  (9206, 'Ally'), (9207, 'Allies {0}'), (9208, 'Summon'), (9209, 'Summons {0}'), (9210, 'Hold');
)SQL";

}  // namespace

// The base fixture creates Spell but not Spell_Minion, so that table is made here, ahead of the
// rows that go into it.
std::string BattleControlTest::ExtraRows() const {
  return DBC_CreateTableSql(DBC_Spell_Minion::Schema()) + kControlRows;
}

bool BattleControlTest::EnterMode(eModeType mode, bool combatField) {
  if (combatField)
    testsupport::EnterInstantCombatField(mode);
  else
    testsupport::EnterInstantMode(mode);
  // The mode manager decides the result, not the calls above. Both conditions count: a change that
  // is over but ended in another mode still gives false once the limit of 300 is reached.
  return StepUntil([&] {
    GMainModeMgr* modes = GMainModeMgr::Get();
    return !modes->IsChangingMode() && modes->GetCurrentMode() == mode;
  }, 300);
}

// The order matters: component types are registered before the interface templates are installed,
// the mode is entered before the avatar is made, and the connection comes last, with the control
// already idle. A failed ASSERT leaves the method at once, so control may still be null in
// TearDown.
void BattleControlTest::SetUp() {
  BattleTest::SetUp();
  RegisterStartupComponentTypes();
  RegisterUIComponentTypes();
  GCombatWindows::Bind(std::make_shared<GUICombatWindows>());
  AssetBundles::GAssetBundleMgr::Get()->m_TargetResouces = true;
  testsupport::InstallInterfaceTemplates();
  ASSERT_NE(GUIMgr::Get(), nullptr);
  ASSERT_TRUE(EnterMode(eModeType::BattleField));
  me.data.Faction = 1;
  me.data.Job = 1;
  me.data.Hp = 100;
  GAvatar* avatar = me.Make();
  ASSERT_NE(avatar, nullptr);
  StepUntil([&] { return avatar->IsSafeRes(); }, 10);
  GTouchCtrl::Get()->Init(false);
  control = GBattleControl::Get();
  ASSERT_NE(control, nullptr);
  control->Initialize();
  control->End();  // idle
  ASSERT_TRUE(testsupport::ConnectOnMainThread(*m_engine, server));
}

// Goes backwards through SetUp: the main-thread reads end first, while what the base fixture built
// still stands.
void BattleControlTest::TearDown() {
  testsupport::EndMainThreadReads();
  BattleTest::TearDown();
}

// The ASSERT returns from Use alone. After an unknown spell id the calling test has its failure
// recorded but runs on, with no choice started.
void BattleControlTest::Use(int32_t spellId) {
  const DBC_Spell* spell = DBC_Spell::GetById(spellId);
  ASSERT_NE(spell, nullptr) << spellId;
  control->ServerCardUse(spell);
}

// A gap anywhere in the chain (no unit, no proxy, no model) gives null, so the unit's model should
// be loaded before this is asked.
engine::GameObject* BattleControlTest::PickOf(GUnit* unit) {
  GObjectResProxy* proxy = unit ? unit->GetObjectRes() : nullptr;
  GObjectRes* res = proxy ? proxy->GetRes() : nullptr;
  return res ? res->gameObject() : nullptr;
}

// 3001 is the Spell_Minion row inserted above. The wait ends at once when creation gave null, and
// that null goes back to the caller.
GMinion* BattleControlTest::MakeMinion(const engine::Vector3& pos) {
  auto data = testsupport::PlacedUnit<GMinionData>(ObjectGuid::GetMinionObjectId(3001).Full, pos);
  GMinion* minion = GObjectMgr::Get()->CreateMinion(data->ObjectId, data);
  StepUntil([&] { return !minion || minion->IsSafeRes(); }, 10);
  return minion;
}

std::vector<Answer> BattleControlTest::Answers(size_t count) {
  const auto op = static_cast<int16_t>(OperationCode::CARD_USE_CONTROL);
  std::vector<Answer> out;
  // The wait is for the running total, not for new messages alone. With two answers taken and a
  // count of 1 it waits for three and parses bodies[2]. If they do not come, m_taken stays put and
  // a later call starts at the same answer.
  if (!server.WaitForMessages(op, m_taken + count)) return out;
  const std::vector<std::string> bodies = server.Bodies(op);
  for (size_t i = m_taken; i < m_taken + count; ++i) {
    const boost::json::object body = boost::json::parse(bodies[i]).as_object();
    Answer a;
    // A null list stays nullopt while an empty array becomes an empty vector, so a test can tell
    // the two apart.
    if (!body.at("TargetList").is_null()) {
      a.TargetList.emplace();
      for (const boost::json::value& v : body.at("TargetList").as_array())
        a.TargetList->push_back(v.to_number<uint64_t>());
    }
    a.TargetId = body.at("TargetId").to_number<uint64_t>();
    if (!body.at("Pos").is_null()) {
      const boost::json::object& p = body.at("Pos").as_object();
      a.Pos = engine::Vector4{p.at("X").to_number<float>(), p.at("Y").to_number<float>(),
                              p.at("Z").to_number<float>(), p.at("Heading").to_number<float>()};
    }
    out.push_back(a);
  }
  m_taken += count;
  return out;
}

bool BattleControlTest::NoMoreAnswers() {
  // A frame first, for an answer put off to the next one. Answers go out in
  // the call or frame that makes them: once the server holds all the client
  // wrote, one that is not there was never sent.
  Step();
  // False here means that the server could not be shown to hold everything, not that an extra
  // answer was seen.
  if (!testsupport::ServerHoldsAllWritten(server)) return false;
  return Count(static_cast<int16_t>(OperationCode::CARD_USE_CONTROL)) == m_taken &&
         Count(static_cast<int16_t>(OperationCode::CARD_USE_CONTROL_UP)) == 0;
}

// A control time of 1000 ms takes 30 frames, and the plain NoMoreAnswers() at the end steps one
// more. Rounding up covers a part frame: 1010 ms is 30.3 frames, so 31 are stepped.
bool BattleControlTest::NoMoreAnswers(int32_t spellId) {
  const DBC_Spell* spell = DBC_Spell::GetById(spellId);
  // ASSERT_NE cannot stand in a function that returns bool, so the failure is recorded and false
  // returned by hand.
  if (!spell) {
    ADD_FAILURE() << "no spell " << spellId;
    return false;
  }
  // The guides' clocks run on game time: whole frames of 1/30 s that cover it.
  Step(static_cast<int>(std::ceil(GGameConst::ConvertTime(spell->BattleControlTime) * 30.0f)));
  return NoMoreAnswers();
}

size_t BattleControlTest::Count(int16_t opCode) const {
  size_t n = 0;
  for (const auto& f : server.Messages()) n += f.opCode == opCode;
  return n;
}

// Null while the manager or the window does not exist; IsSafe is asked before Get is used.
GBattleControlHUD* BattleControlTest::Hud() const {
  GUIWindowBattleControlHud* window = GUIMgr::IsSafe() ? GUIMgr::Get()->GetUI<GUIWindowBattleControlHud>() : nullptr;
  return window ? window->GetChildWnd<GBattleControlHUD>() : nullptr;
}

// The fallback text sets a missing window or label apart from a title that is merely empty.
std::string BattleControlTest::Title() const {
  GBattleControlHUD* hud = Hud();
  GUIKavraFont* title = hud ? hud->SystemMessage.Get() : nullptr;
  return title ? title->m_LabelText : "(no title)";
}

}  // namespace battletest
