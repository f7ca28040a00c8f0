// The battle tutorial's simulated server fed its client's requests, mutated:
// the world of its fight as the simulation tests make it (the Warrior with a
// hand of the tutorial's cards and its spells, two goblins and a boss goblin),
// the client's own handlers taking what the simulation answers. Each input
// starts from that fight, made anew on a new engine.
//
// An input is lines "OP BODY" (OP an op-code name or number, BODY the rest of
// the line), each handed to the server as the client hands it a request; a line
// "frames N" lets N steps of 100 ms (at most 100) pass. Every request is
// followed by one step (the server handles one request a step). Afterwards the
// client's world holds what it always holds (support/WorldChecks.h), and every
// unit of the simulated world has its HP within 0 and its maximum.
//
// Seeds (--write-seeds=DIR): the requests the client's own senders make in the
// tutorial's fight (the walk, the shuffle, each card used and aimed at a
// goblin, at a place or at nothing, a target chosen), recorded as the server
// takes them.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "masterdata/tables/DBC_Monster.h"
#include "net/GTCPSender.h"
#include "net/protocol/GMonsterData.h"
#include "net/protocol/GPlayerData.h"
#include "net/protocol/ObjectGuid.h"
#include "net/protocol/OpCodeBodies.h"
#include "net/protocol/OperationCode.h"
#include "net/protocol/records/CardMessages.h"
#include "net/protocol/records/CombatMessages.h"
#include "net/protocol/records/StageMessages.h"
#include "support/FuzzSupport.h"
#include "support/MasterData.h"
#include "support/WorldChecks.h"
#include "support/WorldFixture.h"
#include "support/WorldRun.h"
#include "tutorial/simulation/CardDeckCollection.h"
#include "tutorial/simulation/GVirtualMonster.h"
#include "tutorial/simulation/GVirtualPlayer.h"
#include "tutorial/simulation/GVirtualServer.h"
#include "tutorial/simulation/GVirtualWorld.h"
#include "tutorial/simulation/TutorialUtility.h"

namespace {

constexpr float kStep = 0.1f;  // the simulation's steps, one a frame
constexpr int32_t kGoblin = 2002;

// The fight's own units.
struct Fight {
  uint64_t player = 0;
  std::vector<uint64_t> goblins;
};

Fight& TheFight() {
  static Fight fight;
  return fight;
}

void Steps(int n) { fuzzsupport::StepWorld(n, kStep); }

std::shared_ptr<GMonsterData> Goblin(uint32_t serial, const engine::Vector3& pos, int32_t hp) {
  auto record = testsupport::PlacedUnit<GMonsterData>(ObjectGuid::GetMonsterId(serial, kGoblin).Full, pos);
  record->Hp = record->HpMax = hp;
  record->Level = 1;
  return record;
}

// The fight of one input, on a new engine over the run's folders.
void MakeFight() {
  fuzzsupport::StartWorld([] {
    testsupport::InstallMasterData({"masterdata/lang.sql", "masterdata/enum_tables.sql", "masterdata/content_items.sql",
                                    "masterdata/content_fields.sql", "masterdata/content_units.sql",
                                    "masterdata/quest_spell_reward_store.sql"},
                                   testsupport::ReadFixture("tutorial/simulation.sql"));
  });
  Fight& run = TheFight();
  Tutorial::Utility::holdrand = 1;
  GVirtualServer* server = GVirtualServer::Get();
  server->SetEnable(true);
  GVirtualWorld* world = GVirtualWorld::Get();

  auto me = testsupport::PlacedUnit<GPlayerData>(0, {0, 0, 0});
  me->Job = 1;
  me->Faction = 1;
  me->Hp = me->HpMax = 1000;
  me->Mp = 10;
  me->MpMax = 10;
  me->Level = 6;
  me->Name = "Aria";
  std::shared_ptr<GVirtualPlayer> player = world->CreateAvatarPlayer(me, 10, 10);
  run.player = player ? player->GetObjectID() : 0;
  if (player) {
    player->AddSpell(9101, 2);
    player->Cards()->Init({8001, 8002, 8003, 8004, 8005, 8007}, 3);
  }
  run.goblins.clear();
  const DBC_Monster* row = DBC_Monster::GetById(kGoblin);
  for (auto [serial, pos] : {std::pair{1u, engine::Vector3{0, 0, 4}}, std::pair{2u, engine::Vector3{3, 0, 6}}})
    if (auto goblin = world->CreateMonster(Goblin(serial, pos, 100), row, 10, 10)) {
      goblin->AddSpell(9201, 2);
      run.goblins.push_back(goblin->GetObjectID());
    }
  if (auto boss = world->CreateBossMonster(Goblin(3, {-3, 0, 8}, 300), row, 10, 10))
    run.goblins.push_back(boss->GetObjectID());
  world->SetPlayState(GVirtualWorld::eWorldPlayState::Idle);
  Steps(1);
}

// The simulated units' HP, after the client's world.
void CheckFight() {
  fuzzsupport::CheckWorldHolds();
  if (!GVirtualWorld::IsSafe()) return;
  std::vector<GVirtualObject*> units;
  GVirtualWorld::Get()->FindObjects(units);
  for (const GVirtualObject* unit : units)
    if (unit->Hp() < 0 || (unit->HpMax() > 0 && unit->Hp() > unit->HpMax()))
      fuzzsupport::Fail(__FILE__, __LINE__, "a simulated unit's HP lies outside 0 and its maximum",
                        "Hp " + std::to_string(unit->Hp()), "HpMax " + std::to_string(unit->HpMax()));
}

// A request's line: "OP BODY", handed to the server as the client hands it.
void RunRequest(OperationCode op, std::string_view body) {
  if (!GVirtualServer::IsServerOn()) return;
  GVirtualServer::Get()->ClientToServer(op, std::string(body));
  Steps(1);
}

// The tutorial's requests, as the client's senders write them.
std::vector<std::string> Seeds() {
  MakeFight();
  const Fight& run = TheFight();
  std::string lines;
  GVirtualServer::GetKnobs().captureRequests = [&lines](OperationCode op, const std::string& json) {
    lines += ToString(op) + (json.empty() ? "" : " " + json) + "\n";
  };
  const uint64_t goblin = run.goblins.empty() ? 0 : run.goblins.front();
  std::vector<std::string> seeds;
  auto take = [&seeds, &lines](const std::string& after = "") {
    seeds.push_back(lines + after);
    lines.clear();
  };
  GTCPSender::MoveToLocation({0, 0, 0}, {5, 0, 5});
  take("frames 20\n");
  GTCPSender::CardShuffle();
  take("frames 10\n");
  for (uint32_t card : {8001u, 8002u, 8003u, 8004u, 8005u, 8007u}) {
    NDCardUse use;
    use.ObjectId = run.player;
    use.CardId = card;
    GTCPSender::CardUse(use);
    NDCardUseControl atGoblin;
    atGoblin.TargetId = goblin;
    GTCPSender::CardUseControl(atGoblin);
    take("frames 30\n");
  }
  NDCardUse use;
  use.ObjectId = run.player;
  use.CardId = 8002;
  GTCPSender::CardUse(use);
  NDCardUseControl atPlace;
  atPlace.Pos = GPosition{2, 0, 3};
  GTCPSender::CardUseControl(atPlace);
  GTCPSender::CardUseControl(NDCardUseControl{});
  take("frames 30\n");
  NDGameSelectTarget target;
  target.ObjectId = goblin;
  GTCPSender::GameSelectTarget(target);
  target.ObjectId = run.goblins.back();
  GTCPSender::GameSelectTarget(target);
  take("frames 50\n");
  GVirtualServer::GetKnobs().captureRequests = nullptr;
  fuzzsupport::DropWorld();
  return seeds;
}

// The requests' op codes and members, the fight's ids and JSON's tokens.
std::vector<std::string> Words() {
  std::vector<std::string> words;
  for (OperationCode op : {OperationCode::MOVE_TO_LOCATION, OperationCode::CARD_USE, OperationCode::CARD_USE_CONTROL,
                           OperationCode::CARD_SHUFFLE, OperationCode::GAME_SELECT_TARGET})
    words.push_back(ToString(op) + " ");
  for (const char* member : {"ObjectId", "CardId", "IsSucc", "TargetId", "TargetList", "Pos", "X", "Y", "Z",
                             "Heading", "CurrentPos", "Destination", "MoveFlag", "MoveType", "MoveSpeed", "ShuffleCount"})
    words.push_back("\"" + std::string(member) + "\":");
  MakeFight();
  words.push_back(std::to_string(TheFight().player));
  for (uint64_t id : TheFight().goblins) words.push_back(std::to_string(id));
  fuzzsupport::DropWorld();
  for (const char* id : {"8001", "8002", "8003", "8004", "8005", "8006", "8007", "9101", "9201"}) words.push_back(id);
  for (const char* token : {"{", "}", "[", "]", ":", ",", "true", "false", "null", "\n", "frames ", "-1", "0", "1e30"})
    words.push_back(token);
  return words;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  fuzzsupport::WriteSeedsWhenAsked(*argc, *argv, [](std::vector<std::string>& seeds) { seeds = Seeds(); });
  fuzzsupport::WriteDictionaryWhenAsked(*argc, *argv, [](std::vector<std::string>& words) { words = Words(); });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view input = fuzzsupport::Text(data, size);
  MakeFight();
  fuzzsupport::RunLines(input, 100, kStep, RunRequest);
  Steps(10);
  CheckFight();
  fuzzsupport::DropWorld();
  return 0;
}
