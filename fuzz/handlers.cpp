// Messages of a hostile game server through the client's own dispatcher and
// handlers, into a world set up as the handler tests set it up: the shared
// fixtures' master data, the own character (player 77, a Warrior of level 7),
// two goblins, a fire minion, a gate NPC and another player, the battle's card
// window with its hand at rest, and a stage's phase graph of three states.
// Each input starts from that world, made anew on a new engine.
//
// An input is lines "OP [CODE] BODY": OP an op-code name (or its number), CODE
// the frame's return code (0 when left out), BODY the rest of the line; a line
// "frames N" lets N frames (at most 60) pass. Every message is followed by one
// frame. Afterwards the world must hold what it always holds: every unit's HP
// within 0 and its maximum (no upper bound while it has none), every object of
// the object manager alive and found under its own id, and every living unit
// in the object manager.
//
// Seeds (--write-seeds=DIR): one line per handled op code, its record's
// default body with the world's ids put in, and a few battles in a row (a
// spell cast, fired and dealing its damage; auras on and off; cards dealt and
// played; the phase graph stepped). The dictionary (--write-dict=FILE): the op
// codes, every member name of their records, and the world's object ids, card,
// spell and aura ids and the graph's states.

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "ui/cards/hand/GUI3DCard.h"
#include "ui/cards/hand/GUICardMgr.h"
#include "combat/battle/GGuide_ChargingHold.h"
#include "engine/GameObject.h"
#include "net/KavraEngine.h"
#include "net/KavraError.h"
#include "handlers/KavraHandlerCatalog.h"
#include "net/KavraResponse.h"
#include "net/protocol/ObjectGuid.h"
#include "net/protocol/OpCodeBodies.h"
#include "net/protocol/OperationCode.h"
#include "core/codec/ProtoJson.h"
#include "net/protocol/records/AuthMessages.h"
#include "net/protocol/records/CardMessages.h"
#include "net/protocol/records/CombatMessages.h"
#include "net/protocol/records/GuildMessages.h"
#include "net/protocol/records/ItemMessages.h"
#include "net/protocol/records/LoginMessages.h"
#include "net/protocol/records/QuestMessages.h"
#include "net/protocol/records/SocialMessages.h"
#include "net/protocol/records/StageMessages.h"
#include "player/GUserDataMgr.h"
#include "presentation/camera/GGameCameraManager.h"
#include "stage/phase/PhaseFSM.h"
#include "support/FuzzSupport.h"
#include "support/LocalAvatar.h"
#include "support/MasterData.h"
#include "support/UITest.h"
#include "support/WorldChecks.h"
#include "support/WorldRun.h"
#include "world/avatar/GAvatar.h"

namespace {

// --- the world -------------------------------------------------------------

constexpr uint32_t kPlayerId = 77;
const uint64_t kAvatar = ObjectGuid(kPlayerId, HighId::Player).Full;
const uint64_t kGoblin = ObjectGuid::GetMonsterId(1, 2002).Full;
const uint64_t kGoblin2 = ObjectGuid::GetMonsterId(2, 2002).Full;
const uint64_t kFire = ObjectGuid::GetMinionObjectId(3001).Full;
const uint64_t kGate = ObjectGuid::GetNpcId(1, 60002).Full;
const uint64_t kOther = ObjectGuid(78, HighId::Player).Full;
constexpr int kStates = 3;

// Spells 1001 to 1003 and auras 2001 to 2003 (the fixtures' and two more),
// the two fire cards of the hand and the Warrior's shuffles at level 7.
constexpr const char* kExtraSql = R"SQL(
  INSERT INTO "Spell" ("ID", "SpellDevName", "FireAniEnd") VALUES (1003, 'tail', 'Fire_E');
  INSERT INTO "Spell_Aura" ("ID", "AuraDevName", "AuraType", "GroupID", "IconName") VALUES
    (2002, 'chill', 2, 2, 'Icon_Chill'), (2003, 'venom', 2, 3, 'Icon_Venom');
  INSERT INTO "Card" ("ID", "CardDevName", "GroupId", "Job", "CardRare", "CardLevel", "UsageType", "CardFaction",
    "CardSchool", "ConsumeHP", "ConsumeMP", "SpellID") VALUES
    (3001, 'Fire_1', 3001, 1, 1, 1, 1, 1, 2, 0, 3, 0), (3002, 'Fire_2', 3002, 1, 1, 1, 1, 1, 2, 0, 5, 0);
  INSERT INTO "Player_LevelAbility" ("ID", "Job", "Level", "ShuffleMax") VALUES (70, 1, 7, 3);
)SQL";

std::string Id(uint64_t id) { return std::to_string(id); }

// The phase graph's state ids, as every world makes them.
std::vector<int32_t>& States() {
  static std::vector<int32_t> states;
  return states;
}

void Frames(int n) { fuzzsupport::StepWorld(n, 1.0f / 30.0f); }

// As the connection hands a message over: on the main thread, where a body
// that does not read as its record throws and the engine's guard reports it.
void Deliver(OperationCode op, int32_t code, std::string body) {
  KavraEngine* net = KavraEngine::Get();
  if (!net) return;
  try {
    net->OnReceived(KavraResponse(op, std::move(body), code));
  } catch (const KavraParseError&) {
  }
}

std::string CreateObjects(std::initializer_list<std::pair<uint64_t, std::string>> objects) {
  std::string list;
  for (const auto& [id, fields] : objects) list += (list.empty() ? "\"" : ", \"") + Id(id) + "\": {" + fields + "}";
  return "{\"Objects\": {" + list + "}}";
}

// The world of one input, on a new engine over the run's folders.
void MakeWorld() {
  fuzzsupport::StartWorld([] {
    testsupport::InstallMasterData({"masterdata/lang.sql", "masterdata/enum_tables.sql", "masterdata/content_cards.sql",
                                    "masterdata/content_items.sql", "masterdata/content_fields.sql",
                                    "masterdata/content_units.sql", "masterdata/quest_spell_reward_store.sql"},
                                   kExtraSql);
    testsupport::InstallInterfaceTemplates();
  });
  GGuide_ChargingHold::IsStart = false;
  GGameCameraManager::Get();
  GUserDataMgr::Get()->SetPlayerId(kPlayerId);

  static testsupport::LocalAvatar me(kAvatar);
  *me.record = GPlayerData{};
  me.data.Job = 1;
  me.data.Level = 7;
  me.data.Hp = me.data.HpMax = 120;
  me.data.Mp = 30;
  me.data.MpMax = 60;
  me.data.Faction = 1;
  me.data.Name = "Hero";
  me.Make();
  if (GAvatar::IsSafe()) GAvatar::Get()->SetPhaseStart(true);
  Deliver(OperationCode::CREATE_OBJECT, 0,
          CreateObjects({{kGoblin, R"("Hp": 100, "HpMax": 100, "Faction": 2, "Level": 1)"},
                         {kGoblin2, R"("Hp": 60, "HpMax": 60, "Faction": 2, "Level": 1)"},
                         {kFire, R"("Hp": 10, "HpMax": 10, "Faction": 1)"},
                         {kGate, R"("Hp": 1, "HpMax": 1)"},
                         {kOther, R"("Hp": 80, "HpMax": 80, "Job": 1, "Level": 5, "Name": "Mira", "Faction": 1)"}}));

  // The battle's card window, its hand at rest.
  GUICardMgr* cards = GUICardMgr::Get();
  cards->Create();
  for (int i = 0; i < 60 && cards->GetHost() && !cards->GetHost()->m_bInit; ++i) Frames(1);
  cards->Init();
  cards->CurrentMP = 10;
  cards->ChangeHands();

  // The stage's phase graph.
  Phase::PhaseFSM* fsm = engine::GameObject::Create("Stage")->AddComponent<Phase::PhaseFSM>();
  States().clear();
  for (int i = 0; i < kStates; ++i) States().push_back(fsm->CreateState()->stateID());
  Frames(1);
}

// --- the input ---------------------------------------------------------------

// A message's line: "[CODE] BODY", CODE the frame's return code (0 when left out).
void RunMessage(OperationCode op, std::string_view rest) {
  int32_t code = 0;
  if (!rest.empty() && (std::isdigit(static_cast<unsigned char>(rest[0])) || rest[0] == '-')) {
    const size_t codeEnd = std::min(rest.find(' '), rest.size());
    std::from_chars(rest.data(), rest.data() + codeEnd, code);
    rest = rest.substr(std::min(codeEnd + 1, rest.size()));
  }
  Deliver(op, code, std::string(rest));
  Frames(1);
}

// --- seeds and dictionary ------------------------------------------------------

template <class T>
void AddDefault(std::vector<std::pair<OperationCode, std::string>>& out, OperationCode op) {
  if constexpr (std::is_same_v<T, NotSent>) {
  } else if constexpr (std::is_same_v<T, NoBody>) {
    out.emplace_back(op, "");
  } else {
    out.emplace_back(op, protojson::Write(T{}));
  }
}

// The written default record of each op code's server message.
std::vector<std::pair<OperationCode, std::string>> DefaultBodies() {
  std::vector<std::pair<OperationCode, std::string>> out;
#define FUZZ_ROW(code, flow, request, reply, read) AddDefault<OpCodeBody<OperationCode::code>::Reply>(out, OperationCode::code);
  G_OPCODE_BODIES(FUZZ_ROW)
#undef FUZZ_ROW
  return out;
}

// Every `"Key":0` of the body given the world's value for a member of that name.
std::string WithWorldIds(std::string body, const std::vector<int32_t>& states) {
  const std::pair<const char*, std::string> ids[] = {
      {"ObjectId", Id(kGoblin)},  {"Attacker", Id(kAvatar)},     {"Target", Id(kGoblin)},
      {"Victim", Id(kGoblin)},    {"TargetId", Id(kGoblin)},     {"Owner", Id(kAvatar)},
      {"Caster", Id(kAvatar)},    {"CardId", "3001"},            {"NextCard", "3002"},
      {"NextCardId", "3002"},     {"SpellId", "1001"},           {"AuraId", "2001"},
      {"Id", std::to_string(states.empty() ? 0 : states[1])},    {"PlayerId", std::to_string(kPlayerId)},
      {"Damage", "7"},            {"Heal", "5"},                 {"Hp", "50"},
      {"Duration", "500"},        {"StackCount", "1"},           {"Count", "1"},
  };
  for (const auto& [key, value] : ids) {
    const std::string from = "\"" + std::string(key) + "\":0";
    for (size_t at = body.find(from); at != std::string::npos; at = body.find(from, at + 1)) {
      const size_t end = at + from.size();
      if (end < body.size() && std::isdigit(static_cast<unsigned char>(body[end]))) continue;
      body.replace(at + from.size() - 1, 1, value);
    }
  }
  return body;
}

std::vector<std::string> Seeds(const std::vector<int32_t>& states) {
  std::set<OperationCode> handled;
  for (const auto& h : CreateKavraHandlers()) handled.insert(h->GetTCPCommandAttribute().Opcode);
  std::vector<std::string> seeds;
  for (const auto& [op, body] : DefaultBodies())
    if (handled.count(op)) seeds.push_back(ToString(op) + " " + WithWorldIds(body, states) + "\n");
  const std::string goblin = Id(kGoblin), me = Id(kAvatar), fire = Id(kFire);
  const std::string state = [&](size_t i) { return std::to_string(i < states.size() ? states[i] : 0); }(1);
  const std::string auras = R"({"ObjectId": )" + goblin +
                            R"(, "Auras": [{"AuraId": 2001, "SpellId": 1001, "Duration": 5000, "StackCount": 1},
                                          {"AuraId": 2003, "SpellId": 1001, "Duration": 5000, "StackCount": 2}]})";
  // A fight's messages in their order: the phase, the hand dealt and played,
  // a spell cast, fired and hitting, auras on and off, the goblin's death.
  seeds.push_back("GAME_START {}\nPHASE_START\nPHASE_START_SEQUENCE {\"Id\": " + state +
                  "}\nGAME_CARD_LIST {\"CardCount\": 8, \"Cards\": [3001, 3002, 3001], \"NextCardId\": 3002}\n"
                  "CARD_ADD_TO_HANDS {\"Cards\": [3001, 3002], \"NextCard\": 3001}\nframes 30\n"
                  "CARD_USE {\"CardId\": 3001, \"IsSucc\": true}\nCARD_USE_CONTROL {}\n"
                  "SPELL_CAST {\"ObjectId\": " + me + ", \"SpellId\": 1001, \"CastTime\": 500}\nframes 15\n"
                  "SPELL_FIRE {\"ObjectId\": " + me + ", \"SpellId\": 1001, \"HitTargets\": [" + goblin + "]}\n"
                  "SPELL_DAMAGE {\"Attacker\": " + me + ", \"Target\": " + goblin +
                  ", \"SpellId\": 1001, \"Damage\": 40}\nUPDATE_OBJECT {\"Objects\": {\"" + goblin +
                  "\": {\"Hp\": 60}}}\nAURA_ADD " + auras + "\nframes 10\nAURA_LINK {\"ObjectId\": " + goblin +
                  ", \"AuraId\": 2001, \"Links\": [" + fire + "]}\nAURA_REMOVE " + auras +
                  "\nUPDATE_OBJECT {\"Objects\": {\"" + goblin + "\": {\"Hp\": 0}}}\nframes 30\n"
                  "PHASE_END\nGAME_RESULT {\"Success\": true, \"Gold\": 120, \"Exp\": 40, \"StarCount\": 3}\n");
  seeds.push_back("CARD_FULL_HAND {\"Cards\": [3001, 3002], \"IsExchange\": true}\nframes 20\n"
                  "CARD_CHASE_SHOW {\"Cards\": [3001, 3002]}\nframes 10\nCARD_IGNORE_MP {\"IgnoreMp\": 1}\n"
                  "CARD_RECALL {\"CardCount\": 1, \"NextCardId\": 3002}\nCARD_SHUFFLE {\"ShuffleCount\": 2}\nframes 30\n"
                  "CARD_MPMODIFIER {\"Modifiers\": [{}, {}]}\nCARD_BLOCKMODIFIER {\"Blocks\": [{}]}\n");
  seeds.push_back("SPELL_CHANNEL_START {\"ObjectId\": " + goblin + ", \"SpellId\": 1001, \"Duration\": 900}\n"
                  "SPELL_CHANNEL_UPDATE {\"ObjectId\": " + goblin + ", \"SpellId\": 1001, \"Duration\": 0}\n"
                  "UNIT_KNOCKBACK {\"ObjectId\": " + me + ", \"Attacker\": " + goblin + "}\nframes 20\n"
                  "SPELL_HEAL {\"Attacker\": " + fire + ", \"Victim\": " + me + ", \"Heal\": 30}\n"
                  "REMOVE_OBJECT {\"Objects\": [" + goblin + "]}\nDESTROY_OBJECT {\"ObjectId\": " + fire + "}\n");
  return seeds;
}

// Every member name of a record and of the records inside it.
void MemberNames(const protojson::Type& type, std::set<std::string>& names, int depth = 0) {
  if (depth > 8) return;
  switch (type.kind()) {
    case protojson::Kind::Record:
      for (const protojson::Member& m : static_cast<const protojson::RecordType&>(type).members()) {
        names.insert(std::string(m.name));
        MemberNames(*m.type, names, depth + 1);
      }
      break;
    case protojson::Kind::Optional:
      MemberNames(static_cast<const protojson::OptionalType&>(type).inner(), names, depth + 1);
      break;
    case protojson::Kind::List:
      MemberNames(static_cast<const protojson::ListType&>(type).element(), names, depth + 1);
      break;
    case protojson::Kind::Map:
      MemberNames(static_cast<const protojson::MapType&>(type).value(), names, depth + 1);
      break;
    default:
      break;
  }
}

// The words of the input language: op codes, record members, the world's ids.
std::vector<std::string> Words(const std::vector<int32_t>& states) {
  std::vector<std::string> words;
  std::set<std::string> members;
  for (const OpCodeBodyRow& row : OpCodeBodyRows()) {
    words.push_back(ToString(row.Code) + " ");
    if (row.ReplyRecord) MemberNames(*row.ReplyRecord, members);
  }
  for (const std::string& m : members) words.push_back("\"" + m + "\":");
  for (uint64_t id : {kAvatar, kGoblin, kGoblin2, kFire, kGate, kOther}) words.push_back(Id(id));
  for (const char* id : {"3001", "3002", "1001", "1002", "1003", "2001", "2002", "2003", "2002", "60002", "77"})
    words.push_back(id);
  for (int32_t s : states) words.push_back(std::to_string(s));
  for (const char* token : {"{", "}", "[", "]", ":", ",", "true", "false", "null", "\n", "frames ", "-1", "0",
                            "2147483647", "1e30", "\"\\/Date(0)\\/\""})
    words.push_back(token);
  return words;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  // The graph's state ids, as every world makes them.
  MakeWorld();
  const std::vector<int32_t> states = States();
  fuzzsupport::DropWorld();
  fuzzsupport::WriteDictionaryWhenAsked(*argc, *argv, [&](std::vector<std::string>& words) { words = Words(states); });
  fuzzsupport::WriteSeedsWhenAsked(*argc, *argv, [&](std::vector<std::string>& seeds) { seeds = Seeds(states); });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view input = fuzzsupport::Text(data, size);
  MakeWorld();
  fuzzsupport::RunLines(input, 60, 1.0f / 30.0f, RunMessage);
  Frames(3);
  fuzzsupport::CheckWorldHolds();
  fuzzsupport::DropWorld();
  return 0;
}
