#pragma once
// Fixture of the battle hand tests: the window manager with the client's own
// card window template ("BF_GUI3DCard") and card template ("BF_Card"), the
// local character (level 7, phase started), the cards below, the requests
// recorded as the simulated server takes them ("OP body"), and the head-up
// display's shuffle widget and combo banner of the card window's template.
// Spell 3001 aims at the ground.
//
// Template paths (seconds of the last node): pile to hand 0.3, mix fans 0.3,
// fans to pile 0.3, chase in 0.3, back 0.3, select 0.3, used 0.4, out list
// 0.3, exchange out 1.0 then 1.0 into the pile (0.2 written by the state),
// hand shuffle out 0.3 + 0.3, in 0.3, recall flight 0.4, recall deal 0.3.
// Card spacing 100, hand centre (0, -250), invalid row y -300, hidden -500,
// long tap y -150 at scale 1.3.
//
// Cards (id: school, faction, usage, MP, HP, spell):
//   3001 Fire  1 attack  3 0 3001     3002 Fire  1 attack 5 0 none
//   3003 Water 2 defence 2 0 3001     3004 Tree  1 special 0 0 none
//   14001 Water 1 defence 1 0 3001

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/auto/GAutoSpellAiMgr.h"
#include "engine/Transform.h"
#include "engine/widgets/WidgetCollider.h"
#include "net/KavraEngine.h"
#include "net/protocol/OperationCode.h"
#include "support/LocalAvatar.h"
#include "support/MasterData.h"
#include "support/SimulatedServerCapture.h"
#include "support/StepUntil.h"
#include "support/UITest.h"
#include "support/WorldFixture.h"
#include "ui/cards/hand/GUI3DCard.h"
#include "ui/cards/hand/GUICard.h"
#include "ui/cards/hand/GUICardBaseList.h"
#include "ui/cards/hand/GUICardChase.h"
#include "ui/cards/hand/GUICardDeck.h"
#include "ui/cards/hand/GUICardHands.h"
#include "ui/cards/hand/GUICardMgr.h"
#include "ui/cards/hand/GUICardNode.h"
#include "ui/cards/hand/GUICardUsed.h"
#include "ui/hud/GUICombo.h"
#include "ui/hud/GUIShuffle.h"
#include "world/avatar/GAvatar.h"
#include <optional>

namespace handtest {

inline constexpr const char* kHandSql = R"SQL(
  INSERT INTO "Card" ("ID", "CardDevName", "GroupId", "Job", "CardRare", "CardLevel", "UsageType", "CardFaction",
    "CardSchool", "ConsumeHP", "ConsumeMP", "SpellID") VALUES
    (3001, 'Fire_1', 3001, 1, 1, 1, 1, 1, 2, 0, 3, 3001), (3002, 'Fire_2', 3002, 1, 1, 1, 1, 1, 2, 0, 5, 0),
    (3003, 'Water_1', 3003, 1, 1, 1, 2, 2, 3, 0, 2, 3001), (3004, 'Tree_1', 3004, 1, 1, 1, 3, 1, 4, 0, 0, 0),
    (14001, 'Guard_1', 14001, 1, 1, 1, 2, 1, 3, 0, 1, 3001);
  INSERT INTO "Spell" ("ID", "SpellDevName", "BattleControl", "BattleControlTime", "BattelContorolRange")
    VALUES (3001, 'Fire_1', 4, 10000, 8);
  INSERT INTO "Player_LevelAbility" ("ID", "Job", "Level", "ShuffleMax") VALUES (70, 1, 7, 3), (71, 1, 12, 3);
)SQL";

class HandTest : public testsupport::UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    testsupport::SetUpWorldContent();
    testsupport::InstallMasterData({"masterdata/lang.sql", "masterdata/enum_tables.sql",
                                    "masterdata/content_cards.sql", "masterdata/content_items.sql", "masterdata/content_units.sql",
                                    "masterdata/quest_spell_reward_store.sql"},
                                   std::string(kHandSql) + ExtraSql());
    capture.emplace([this](OperationCode op, const std::string& json) { ClientToServer(op, json); });
    KavraEngine::HandlerSource = [] { return KavraEngine::HandlerSet{}; };
    KavraEngine::Get();
    me.data.Job = 1;
    me.data.Level = 7;
    ASSERT_TRUE(me.Make());
    GAvatar::Get()->SetPhaseStart(true);
    EnableLog();
  }
  void TearDown() override {
    UITest::TearDown();
    KavraEngine::HandlerSource = nullptr;
  }

  // Rows a derived fixture adds to the hand's own.
  virtual std::string ExtraSql() const { return ""; }

  void ClientToServer(OperationCode op, const std::string& json) {
    requests.push_back(ToString(op) + (json.empty() ? "" : " " + json));
  }

  // --- helpers ---
  static GUICardMgr& Mgr() { return *GUICardMgr::Get(); }
  GUI3DCard& Host() { return *Mgr().GetHost(); }
  GUICardHands& Hands() { return *Mgr().GetCardHands(); }
  // Opens the card window and initialises the battle's hand.
  void OpenHand() {
    Mgr().Create();
    if (!Mgr().GetHost())
      for (const auto& line : m_console->lines()) ADD_FAILURE() << line.text;
    ASSERT_NE(Mgr().GetHost(), nullptr);
    ASSERT_TRUE(testsupport::StepUntil(*m_engine, [&] { return Mgr().GetHost()->m_bInit; }));
    Mgr().Init();
    Mgr().CurrentMP = 10;
    Mgr().CurrentHP = 100;
  }
  // Steps frames of 0.05 s for `seconds`.
  void Run(float seconds) { Step(static_cast<int>(seconds / kDt + 0.5f), kDt); }
  // Seconds (in frames of kDt) until `done` holds; -1 when it does not within `limit`.
  template <class F>
  float TimeUntil(F done, float limit = 10.0f) {
    for (float t = 0; t <= limit; t += kDt) {
      if (done()) return t;
      Step(1, kDt);
    }
    return -1.0f;
  }
  // A card made from the template, holding the card id, not yet anywhere.
  GUICard* MakeCard(uint32_t id) {
    GUICard* card = Mgr().NewCard(Mgr().GetCardBaseList()->gameObject());
    card->SetCardInfo(id, Mgr().MpModifiers);
    return card;
  }
  // Puts cards straight into the hand (settled, without flights).
  std::vector<GUICard*> Deal(const std::vector<uint32_t>& ids) {
    std::vector<GUICard*> out;
    for (uint32_t id : ids) {
      GUICard* c = MakeCard(id);
      Hands().AddCard(c);
      out.push_back(c);
    }
    Mgr().ChangeHands();
    return out;
  }
  // Fills the pile with `n` card objects.
  void FillPile(int n) {
    for (int i = 0; i < n; ++i) Mgr().AddDeckCard(MakeCard(0));
  }
  std::vector<uint32_t> HandIds() {
    std::vector<uint32_t> out;
    for (const auto& c : Hands().GetHands()) out.push_back(c->CardID);
    return out;
  }
  // The combo banner's count while it shows, "" while it is hidden.
  std::string ComboShown() {
    const GUICombo* banner = Hands().m_Combo.Get();
    if (!banner || !banner->gameObject()->activeSelf() || !banner->m_Combo_number) return "";
    return banner->m_Combo_number->text();
  }
  // Whether the shuffle widget's completion effect shows.
  static bool ShuffleEffectShown() {
    const GUIShuffle* shuffle = Mgr().GetSuffle();
    const engine::GameObject* effect = shuffle ? shuffle->m_SuffleCompleteEffect.Get() : nullptr;
    return effect && effect->activeSelf();
  }
  std::vector<std::string> Sent(OperationCode op) const {
    std::vector<std::string> out;
    for (const std::string& r : requests)
      if (r.rfind(ToString(op), 0) == 0) out.push_back(r);
    return out;
  }

  static constexpr float kDt = 0.05f;
  testsupport::LocalAvatar me;
  std::vector<std::string> requests;
  // The simulated server in capture mode: requests go to ClientToServer.
  std::optional<testsupport::SimulatedServerCapture> capture;
};

}  // namespace handtest
