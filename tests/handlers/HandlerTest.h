#pragma once
// Fixture of the handler tests: the client's own handler table (each handler
// wrapped so that a test sees which messages were handled and what each
// handler answered), the master data of the shared fixtures, a connection to
// the stand-in game server, instant game modes and a recorder of the windows
// the handlers' window interface is asked for.

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "core/ObjectArray.h"
#include "handlers/GHandlerWindows.h"
#include "ui/bind/GUIHandlerWindows.h"
#include "net/KavraEngineTest.h"
#include "handlers/KavraHandlerCatalog.h"
#include "net/protocol/GItemData.h"
#include "net/protocol/ObjectGuid.h"
#include "net/protocol/records/GuildMessages.h"
#include "net/protocol/records/LoginMessages.h"
#include "net/protocol/records/QuestMessages.h"
#include "player/badges/GNewMarkMgr.h"
#include "player/items/GItemMgr.h"
#include "startup/eModeType.h"
#include "support/InstantModes.h"
#include "support/MasterData.h"
#include "support/StandInGameServer.h"

namespace handlertest {

struct Handled {
  OperationCode op;
  bool result;
};

// One client handler, its binding unchanged, recording each call.
class RecordedHandler : public KavraHandler {
 public:
  RecordedHandler(std::unique_ptr<KavraHandler> inner, std::vector<Handled>* log)
      : m_inner(std::move(inner)), m_log(log) {}
  TCPCommandAttribute GetTCPCommandAttribute() const override { return m_inner->GetTCPCommandAttribute(); }
  KavraHandler* Inner() const { return m_inner.get(); }

 protected:
  bool OnHandle(KavraClient* peer, const KavraResponse& response) override {
    const bool result = m_inner->HandlePacket(peer, response);
    m_log->push_back({response.Opcode, result});
    return result;
  }

 private:
  std::unique_ptr<KavraHandler> m_inner;
  std::vector<Handled>* m_log;
};

inline int16_t Op(OperationCode op) { return static_cast<int16_t>(op); }

// Units of the world fixture's content (SetUpWorldContent): a goblin (monster
// 2002) and a fire minion (3001) once a CREATE_OBJECT has made them, and a
// goblin's id that names nothing.
inline const uint64_t kGoblin = ObjectGuid::GetMonsterId(1, 2002).Full;
inline const uint64_t kFire = ObjectGuid::GetMinionObjectId(3001).Full;
inline const uint64_t kMissingUnit = ObjectGuid::GetMonsterId(9, 2002).Full;
inline std::string Id(uint64_t id) { return std::to_string(id); }
// A CREATE_OBJECT body making each object of an id from its record's fields.
inline std::string CreateObjects(std::initializer_list<std::pair<uint64_t, std::string>> objects) {
  std::string list;
  for (const auto& [id, fields] : objects) list += (list.empty() ? "\"" : ", \"") + Id(id) + "\": {" + fields + "}";
  return "{\"Objects\": {" + list + "}}";
}

// Counts the changes of one badge kind from Watch on; unregisters itself.
struct BadgeWatch : INewMarkNotify {
  void Watch(NewMarkType kind) {
    type = kind;
    GNewMarkMgr::Get()->RegObserver(kind, this);
  }
  ~BadgeWatch() override {
    if (GNewMarkMgr* marks = GNewMarkMgr::IfExists()) marks->UnregObserver(type, this);
  }
  void OnUpdateData(GNewMarkInfo*) override { ++told; }
  NewMarkType type{};
  int told = 0;
};

// What a fixture records of window requests, by the name of the window each
// stands for; a close is not recorded and no window is visible.
class WindowRequests {
 public:
  virtual ~WindowRequests() = default;
  virtual void ShowWindow(std::string_view window, const ObjectArray& params) = 0;
  virtual void CloseWindow(std::string_view) {}
  virtual bool IsWindowVisible(std::string_view) { return false; }
};

// The handlers' windows told to the fixture as the requests of the windows
// they stand for; the requests not recorded reach the interface's own windows.
class HandlerWindowsByName : public GUIHandlerWindows {
 public:
  explicit HandlerWindowsByName(WindowRequests& seam) : m_seam(seam) {}
  void ShowGuild() override { m_seam.ShowWindow("GUIWindowGGuild", {}); }
  void CloseGuild() override { m_seam.CloseWindow("GUIWindowGGuild"); }
  void ShowOtherUserInfo(const NDPlayerDetail& detail) override {
    m_seam.ShowWindow("GUIWndOtherUserInfo", ObjectArray{detail});
  }
  void ShowMilitaryRank(const NDMilitaryGrow& growth) override {
    m_seam.ShowWindow("GUIWindowMilitaryRank", ObjectArray{growth});
  }
  bool IsPvpModeVisible() override { return m_seam.IsWindowVisible("GUIWindowPvpMode"); }
  bool IsSocialDuelVisible() override { return m_seam.IsWindowVisible("GUIWindowSocialDuel"); }
  void ShowPvpProposal(const NDPvp& proposal) override {
    m_seam.ShowWindow("GUIWindowPvpModePopup", ObjectArray{proposal});
  }
  void CloseDailyDungeon() override { m_seam.CloseWindow("GUIWindowDailyDungeon"); }

 private:
  WindowRequests& m_seam;
};

class HandlerTest : public nettest::KavraEngineTest, public WindowRequests {
 protected:
  void SetUp() override {
    KavraEngineTest::SetUp();
    EnableLog();
    testsupport::InstallMasterData({"masterdata/lang.sql", "masterdata/enum_tables.sql",
                                    "masterdata/content_items.sql", "masterdata/content_fields.sql",
                                    "masterdata/content_units.sql", "masterdata/quest_spell_reward_store.sql"},
                                   ExtraSql());
    GHandlerWindows::Borrow(m_handlerWindows);
    for (eModeType mode : {eModeType::Login, eModeType::CharacterSelect, eModeType::OpenField,
                           eModeType::BattleField, eModeType::RaidField, eModeType::TrainField,
                           eModeType::ArenaField, eModeType::WeekdayField}) {
      testsupport::UseInstantMode(mode)->onBegin = [this, mode](const std::any& data) {
        const bool* flag = std::any_cast<bool>(&data);
        record.push_back("Mode " + ToString(mode) + (flag && *flag ? " true" : ""));
      };
    }
  }

  virtual std::string ExtraSql() const { return ""; }

  KavraEngine::HandlerSet MakeHandlers() override {
    KavraEngine::HandlerSet set;
    for (auto& h : CreateKavraHandlers()) set.push_back(std::make_unique<RecordedHandler>(std::move(h), &handled));
    return set;
  }

  KavraEngine* Connect() {
    KavraEngine* e = ConnectEngine(game);
    EXPECT_TRUE(game.WaitForMessages(Op(OperationCode::LOGIN_AUTH), 1));
    return e;
  }
  // The server sends one message; the answer of the handler that took it,
  // false when none did within the wait.
  bool Deliver(OperationCode op, int16_t returnCode, const std::string& body) {
    const size_t before = handled.size();
    if (!game.Send(Op(op), returnCode, body)) {
      ADD_FAILURE() << "the server could not send " << ToString(op);
      return false;
    }
    if (!StepUntil([&] { return handled.size() > before; })) {
      ADD_FAILURE() << "no handler took " << ToString(op);
      return false;
    }
    return handled.back().result;
  }
  // The same without the connection, straight into the engine's dispatch.
  bool Dispatch(OperationCode op, int32_t returnCode, const std::string& body) {
    const size_t before = handled.size();
    KavraEngine::Get()->OnReceived(KavraResponse(op, body, returnCode));
    return handled.size() > before && handled.back().result;
  }
  // The requests the client sent after the login, as "OP body".
  std::vector<std::string> Sent() const {
    std::vector<std::string> out;
    for (const auto& f : game.Messages())
      if (f.opCode != Op(OperationCode::LOGIN_AUTH))
        out.push_back(ToString(static_cast<OperationCode>(f.opCode)) + (f.body.empty() ? "" : " " + f.body));
    return out;
  }
  bool Logged(const std::string& fragment) const { return m_console->Contains(fragment); }
  // The analytics events logged so far whose line holds the fragment.
  std::vector<std::string> TrackedEvents(const std::string& fragment) const {
    std::vector<std::string> out;
    for (const auto& line : m_console->lines())
      if (line.text.find("[TAPJOYLOG]") != std::string::npos && line.text.find(fragment) != std::string::npos)
        out.push_back(line.text);
    return out;
  }

  static uint64_t ItemId(uint32_t serial) { return ObjectGuid(serial, HighId::Item); }
  // An item of the bag, as a CREATE_OBJECT would have made it (table 3001, a
  // sword), in the slot of its serial.
  static void GiveItem(uint64_t id, int32_t tableId = 3001, int32_t stack = 1) {
    auto data = std::make_shared<GItemData>();
    data->ObjectId = id;
    data->Slot = static_cast<int32_t>(ObjectGuid(id).LowRaw());
    data->TableId = tableId;
    data->StackCount = stack;
    GItemMgr::Get()->CreateItem(data);
  }

  // --- window requests
  // The window a request stands for; a text parameter is shown after the name.
  void ShowWindow(std::string_view window, const ObjectArray& params) override {
    const std::string* text = params.empty() ? nullptr : std::any_cast<std::string>(&params.front());
    record.push_back("ShowWindow " + std::string(window) + (text ? " " + *text : ""));
  }

  testsupport::StandInGameServer game;
  std::vector<Handled> handled;
  std::vector<std::string> record;
  HandlerWindowsByName m_handlerWindows{*this};
};

}  // namespace handlertest
