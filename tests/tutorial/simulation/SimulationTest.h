#pragma once
// Fixture of the battle simulation's tests: the client's real handlers and
// network engine, the shared unit fixtures plus the tutorial's spells, signals
// and cards (tests/fixtures/tutorial/simulation.sql), the world's models, and
// the simulated server switched on. Units are made through the world, so their
// client objects come from the CREATE_OBJECT handler.

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "handlers/HandlerTest.h"
#include "masterdata/tables/DBC_Monster.h"
#include "masterdata/tables/DBC_Spell.h"
#include "net/protocol/GMonsterData.h"
#include "net/protocol/GPlayerData.h"
#include "support/RecordingHud.h"
#include "support/WorldFixture.h"
#include "tutorial/simulation/GVirtualMonster.h"
#include "tutorial/simulation/GVirtualPlayer.h"
#include "tutorial/simulation/GVirtualServer.h"
#include "tutorial/simulation/GVirtualWorld.h"
#include "tutorial/simulation/Spell.h"
#include "tutorial/simulation/SpellFactory.h"
#include "tutorial/simulation/TutorialUtility.h"

namespace simtest {

// A message the simulation delivered to the client, with its body.
struct Message {
  OperationCode op;
  std::string body;
};

// Wraps a handler of the client (or stands in for one the client does not
// have yet): records each message it takes and what it answered.
class MessageRecorder : public KavraHandler {
 public:
  MessageRecorder(TCPCommandAttribute attribute, std::unique_ptr<KavraHandler> inner,
                  std::vector<handlertest::Handled>* handled, std::vector<Message>* messages)
      : m_attribute(attribute), m_inner(std::move(inner)), m_handled(handled), m_messages(messages) {}
  TCPCommandAttribute GetTCPCommandAttribute() const override { return m_attribute; }

 protected:
  bool OnHandle(KavraClient* peer, const KavraResponse& response) override {
    m_messages->push_back({response.Opcode, response.Buffer});
    const bool result = m_inner ? m_inner->HandlePacket(peer, response) : true;
    m_handled->push_back({response.Opcode, result});
    return result;
  }

 private:
  TCPCommandAttribute m_attribute;
  std::unique_ptr<KavraHandler> m_inner;
  std::vector<handlertest::Handled>* m_handled;
  std::vector<Message>* m_messages;
};

// Every op code the simulation sends.
inline const std::vector<OperationCode>& SimulationOpCodes() {
  static const std::vector<OperationCode> ops{
      OperationCode::UNIT_KNOCKBACK, OperationCode::UNIT_KNOCKDOWN, OperationCode::UNIT_RUSH,
      OperationCode::UNIT_FLAGS, OperationCode::SPELL_CAST, OperationCode::SPELL_CANCEL,
      OperationCode::SPELL_HEAL, OperationCode::SPELL_CHANNEL_START, OperationCode::SPELL_CHANNEL_UPDATE,
      OperationCode::CREATE_OBJECT, OperationCode::CARD_ADD_TO_HANDS, OperationCode::CARD_REMOVE_FROM_HANDS,
      OperationCode::CARD_FULL_HAND, OperationCode::CARD_CHASE_SHOW, OperationCode::CARD_QUICK_RETURN,
      OperationCode::CARD_IGNORE_MP, OperationCode::CARD_RECALL, OperationCode::CARD_MPMODIFIER,
      OperationCode::CARD_BLOCKMODIFIER, OperationCode::CARD_SHUFFLE, OperationCode::CARD_ADD,
      OperationCode::GAME_CARD_LIST, OperationCode::GAME_SELECT_TARGET};
  return ops;
}

constexpr int32_t kGoblin = 2002;
constexpr float kStep = 0.1f;  // 100 ms frames

class SimulationTest : public handlertest::HandlerTest {
 protected:
  void SetUp() override {
    HandlerTest::SetUp();
    testsupport::SetUpWorldContent();
    hud = testsupport::RecordingHud::Install();
    Connect();
    Tutorial::Utility::holdrand = 1;
    server = GVirtualServer::Get();
    server->SetEnable(true);
    world = GVirtualWorld::Get();
  }
  void TearDown() override {
    if (GVirtualServer::IsSafe()) {
      GVirtualServer::Get()->Destroy();
      GSingletoneMgr::Get()->Remove(GVirtualServer::Get());
    }
    HandlerTest::TearDown();
  }
  // The client's handlers, each recorded; a stand-in for each op code of the
  // simulation that none of them takes.
  KavraEngine::HandlerSet MakeHandlers() override {
    KavraEngine::HandlerSet set;
    std::vector<OperationCode> bound;
    for (auto& h : CreateKavraHandlers()) {
      const TCPCommandAttribute attribute = h->GetTCPCommandAttribute();
      bound.push_back(attribute.Opcode);
      set.push_back(std::make_unique<MessageRecorder>(attribute, std::move(h), &handled, &messages));
    }
    for (OperationCode op : SimulationOpCodes())
      if (std::find(bound.begin(), bound.end(), op) == bound.end())
        set.push_back(std::make_unique<MessageRecorder>(TCPCommandAttribute(op), nullptr, &handled, &messages));
    return set;
  }
  // The bodies of the messages of one op code delivered since `from`.
  std::vector<std::string> Bodies(OperationCode op, size_t from = 0) const {
    std::vector<std::string> out;
    for (size_t i = from; i < messages.size(); ++i)
      if (messages[i].op == op) out.push_back(messages[i].body);
    return out;
  }

  std::string ExtraSql() const override { return testsupport::ReadFixture("tutorial/simulation.sql"); }

  // The Warrior at a place, with HP, MP and level; a rotation of w_hit1.
  GVirtualPlayer* SpawnPlayer(const engine::Vector3& pos = {0, 0, 0}, int32_t hp = 1000, int32_t mp = 10,
                              int32_t level = 6) {
    auto record = testsupport::PlacedUnit<GPlayerData>(0, pos);
    record->Job = 1;
    record->Faction = 1;
    record->Hp = hp;
    record->HpMax = hp;
    record->Mp = mp;
    record->MpMax = 10;
    record->Level = level;
    record->Name = "Aria";
    auto player = world->CreateAvatarPlayer(record, 10, 10);
    player->AddSpell(9101, 2);
    return player.get();
  }
  // A goblin at a place with HP and a rotation of goblin spells.
  GVirtualMonster* SpawnGoblin(const engine::Vector3& pos, int32_t hp = 100, std::vector<int32_t> spells = {9201},
                               bool boss = false) {
    auto record = testsupport::PlacedUnit<GMonsterData>(ObjectGuid::GetMonsterId(++m_Serial, kGoblin).Full, pos);
    record->Hp = hp;
    record->HpMax = hp;
    record->Level = 1;
    const DBC_Monster* row = DBC_Monster::GetById(kGoblin);
    std::shared_ptr<GVirtualMonster> unit = boss ? std::static_pointer_cast<GVirtualMonster>(world->CreateBossMonster(record, row, 10, 10))
                                                 : world->CreateMonster(record, row, 10, 10);
    for (int32_t id : spells) unit->AddSpell(id, 2);
    return unit.get();
  }
  // A spell of `caster` aimed at `target`, prepared (null when the factory refuses it).
  static std::shared_ptr<Tutorial::Spells::Spell> Cast(GVirtualObject* caster, int32_t spellId,
                                                       GVirtualObject* target) {
    const DBC_Spell* row = DBC_Spell::GetById(spellId);
    std::shared_ptr<Tutorial::Spells::Spell> spell =
        row ? SpellFactory::Get()->CreateSpell(caster, spellId, row->ScriptID) : nullptr;
    if (!spell) return nullptr;
    auto record = std::make_shared<Tutorial::Spells::SpellTarget>();
    record->SetUnitTarget(target);
    spell->Prepare(record);
    return spell;
  }
  // Frames of 100 ms; each runs one server step.
  void Frames(int n) { Step(n, kStep); }
  // Frames of 100 ms until the condition holds, at most `frames`.
  template <class F>
  bool FramesUntil(F&& condition, int frames) {
    for (int i = 0; i < frames && !condition(); ++i) Frames(1);
    return condition();
  }
  // The op codes the simulation delivered to the client's handlers.
  std::vector<OperationCode> Delivered(size_t from = 0) const {
    std::vector<OperationCode> out;
    for (size_t i = from; i < handled.size(); ++i) out.push_back(handled[i].op);
    return out;
  }
  size_t CountDelivered(OperationCode op, size_t from = 0) const {
    size_t n = 0;
    for (size_t i = from; i < handled.size(); ++i) n += handled[i].op == op;
    return n;
  }

  GVirtualServer* server = nullptr;
  GVirtualWorld* world = nullptr;
  testsupport::RecordingHud* hud = nullptr;
  std::vector<Message> messages;

 private:
  uint32_t m_Serial = 0;
};

}  // namespace simtest
