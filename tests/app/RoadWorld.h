#pragma once
// What the road tests that check the world share: checks of the game server's
// world run as the road prints a line, the road's character in it, worlds
// saved after a few steps for the fault tables to start from, and the rows of
// a fault table (a request refused, or its answer never sent).

#include "RoadFixture.h"

#include <filesystem>
#include <map>
#include <memory>

#include "net/GPacketWaitUiMgr.h"
#include "net/protocol/ErrorCode.h"
#include "net/protocol/OperationCode.h"

namespace roadtest {

// The roads' account (scripts/road/account.json).
constexpr const char* kRoadLogin = "100000000501";

// The server's refusal of a request: its return code, no body.
inline std::vector<testsupport::ServerReply> Refusal(OperationCode op, ErrorCode code) {
  return {{static_cast<int16_t>(op), static_cast<int16_t>(code), ""}};
}

// The road's character (none: an empty one).
inline standins::WorldCharacter Hero(const standins::StandInWorld& world) {
  const auto heroes = world.Characters(kRoadLogin);
  return heroes.empty() ? standins::WorldCharacter{} : heroes[0];
}
// The pieces of an item kind in its bag and storage.
inline int32_t Held(const standins::StandInWorld& world, int32_t tableId) {
  int32_t n = 0;
  for (const standins::WorldItem& i : Hero(world).items.items) n += i.tableId == tableId ? i.stack : 0;
  return n;
}
// The cards of a kind it owns.
inline int32_t CardsOf(const standins::StandInWorld& world, uint32_t entry) {
  int32_t n = 0;
  for (const standins::WorldCard& c : Hero(world).items.cards) n += c.entry == entry ? 1 : 0;
  return n;
}
// Its social record (mail, friends, ranks).
inline standins::SocialCharacter HeroSocial(const standins::StandInWorld& world) {
  const standins::SocialState state = world.Social();
  auto it = state.characters.find(Hero(world).playerId);
  return it == state.characters.end() ? standins::SocialCharacter{} : it->second;
}

class WorldRoadTest : public RoadTest {
 protected:
  // A check of the world when the run prints the first line that starts with
  // `after` (after an earlier check's line).
  struct StepCheck {
    std::string after;
    std::function<void(const standins::StandInWorld&)> check;
  };

  // Plays `script`; each check runs when its line comes, in order, and a check
  // whose line never came fails.
  RoadRun PlayChecked(const std::string& script, const std::vector<StepCheck>& checks) {
    size_t next = 0;
    m_onLine = [&](const std::string& line) {
      if (next < checks.size() && line.rfind(checks[next].after, 0) == 0) {
        SCOPED_TRACE("after \"" + checks[next].after + "\"");
        checks[next].check(*m_world);
        ++next;
      }
    };
    RoadRun run = Play(script);
    m_onLine = nullptr;
    for (size_t i = next; i < checks.size(); ++i) ADD_FAILURE() << "no line \"" << checks[i].after << "\"";
    return run;
  }

  // A world file saved once `steps` were played from a new account, made at
  // the first call with that name; the rows that start from it skip the
  // steps (and the launch's tutorial).
  const std::string& SavedWorld(const std::string& name, const std::string& steps) {
    auto it = m_saved.find(name);
    if (it != m_saved.end()) return it->second;
    standins::WorldSettings settings = m_worldSettings;
    settings.stateFile = m_dir->File(name + "-play.json");
    NewWorld("", settings);
    const RoadRun run = PlayText(steps);
    EXPECT_EQ(run.code, 0) << run.Text();
    m_world->StopClock();
    std::string error;
    EXPECT_TRUE(m_world->Save(&error)) << error;
    const std::string file = m_dir->File(name + ".json");
    std::filesystem::copy_file(settings.stateFile, file, std::filesystem::copy_options::overwrite_existing);
    return m_saved[name] = file;
  }

  // The game server's world for the next play: a copy of a saved world's
  // file, or ("") a new account's, kept where `settings` says.
  void NewWorld(const std::string& saved, standins::WorldSettings settings) {
    if (!saved.empty()) {
      settings.stateFile = m_dir->File("world.json");
      std::filesystem::copy_file(saved, settings.stateFile, std::filesystem::copy_options::overwrite_existing);
    } else {
      std::filesystem::remove_all(Persistent());
    }
    m_world->StopClock();
    m_world = std::make_unique<standins::StandInWorld>(*m_game, settings);
  }

  // A row of a fault table: a request kind refused, or its answer never
  // sent, in a world of its own.
  struct FaultRow {
    std::string name;
    OperationCode op;
    std::vector<testsupport::ServerReply> answer;  // empty: no answer ever comes
    std::string world;                              // a saved world's file ("": a new account)
    std::string steps;                              // the whole script
    std::vector<std::string> shows;  // lines the run prints ("console: ...": a warning of the client)
    // What the server made of the steps around the request.
    std::function<void(const standins::StandInWorld&)> decided = {};
    std::string never = {};  // a line it must not print
  };
  // Plays each row; its steps end in the field, with the road's last line.
  void PlayFaultRows(const std::vector<FaultRow>& rows) {
    const float timeOut = GPacketWaitUiMgr::TimeOutSeconds;
    for (const FaultRow& c : rows) {
      SCOPED_TRACE(c.name);
      LogRow logRow(*this, c.name);
      NewWorld(c.world, m_worldSettings);
      m_game->Script(static_cast<int16_t>(c.op), c.answer);
      const RoadRun run = PlayText(c.steps, [] { GPacketWaitUiMgr::TimeOutSeconds = 1.0f; });
      GPacketWaitUiMgr::TimeOutSeconds = timeOut;
      SCOPED_TRACE(run.Text());
      EXPECT_EQ(run.code, 0);
      ASSERT_FALSE(run.lines.empty());
      EXPECT_THAT(run.lines.back(), ::testing::StartsWith("road: done ("));
      for (const std::string& line : c.shows)
        EXPECT_TRUE(line.rfind("console: ", 0) == 0 ? run.Text().find(line) != std::string::npos : run.Has(line))
            << line;
      if (!c.never.empty()) { EXPECT_FALSE(run.Has(c.never)) << c.never; }
      if (c.decided) c.decided(*m_world);
    }
  }

  std::map<std::string, std::string> m_saved;  // name -> saved world file
};

}  // namespace roadtest
