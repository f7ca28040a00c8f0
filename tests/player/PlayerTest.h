#pragma once
// Fixture of the player-data tests: the master data of tests/fixtures/player
// on top of the shared fixtures, a headless message box, the badge registry
// watched by a recorder of every kind's changes, the local character (a
// Warrior of level 10, made as the server makes it) and the simulated server
// that takes the requests, bound to a recorder.

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "support/GHeadlessMessageBoxPresenter.h"
#include "ui/widgets/notice/GNoticePopupAttendance.h"
#include "ui/widgets/notice/GNoticePopupEventAttendance.h"
#include "ui/widgets/notice/GNoticePopupMgr.h"
#include "ui/widgets/notice/GNoticePopup_CompareItem.h"
#include "ui/widgets/notice/GNoticePopup_NewCardPack.h"
#include "core/GSeams.h"
#include "masterdata/store/GUtil_MessageBox.h"
#include "net/KavraEngine.h"
#include "net/protocol/GItemData.h"
#include "net/protocol/OperationCode.h"
#include "net/protocol/GPlayerData.h"
#include "player/badges/GNewMarkInfo_Item.h"
#include "player/badges/GNewMarkMgr.h"
#include "player/badges/NewMarkType.h"
#include "player/items/GItem.h"
#include "player/items/GItemMgr.h"
#include "support/LocalAvatar.h"
#include "support/MasterData.h"
#include <optional>

#include "support/SimulatedServerCapture.h"
#include "support/WorldFixture.h"

namespace playertest {

class PlayerTest : public testsupport::MasterDataTest {
 protected:
  void SetUp() override {
    MasterDataTest::SetUp();
    testsupport::SetUpWorldContent();
    InstallMasterData({"masterdata/lang.sql", "masterdata/enum_tables.sql",
                       "masterdata/content_items.sql", "masterdata/content_cards.sql", "masterdata/content_fields.sql",
                       "masterdata/content_units.sql",
                       "masterdata/guild_mission_holystone.sql", "masterdata/quest_spell_reward_store.sql",
                       "player/player.sql"},
                      ExtraSql());
    boxes = std::make_shared<GHeadlessMessageBoxPresenter>();
    GUtil_MessageBox::SetPresenter(boxes);
    capture.emplace([this](OperationCode op, const std::string& json) { ClientToServer(op, json); });
    KavraEngine::HandlerSource = [this] { return Handlers(); };
    KavraEngine::Get();  // requests go to the recorder below
    player.Job = 1;  // Warrior
    player.Level = 10;
    ASSERT_TRUE(me.Make());
    for (int kind = 1; kind < static_cast<int>(NewMarkType::Max); ++kind) {
      badgeWatchers.push_back(std::make_unique<BadgeWatcher>(&marks, static_cast<NewMarkType>(kind)));
      GNewMarkMgr::Get()->RegObserver(static_cast<NewMarkType>(kind), badgeWatchers.back().get());
    }
  }

  // SQL a test file adds after the fixtures.
  virtual std::string ExtraSql() const { return ""; }
  // The server message handlers the client runs (none: answers are handed over by the test).
  virtual KavraEngine::HandlerSet Handlers() const { return {}; }

  // --- Recorders -------------------------------------------------------------
  // Watches one badge kind: "notify <kind>" into `marks` on every change.
  struct BadgeWatcher : INewMarkNotify {
    BadgeWatcher(std::vector<std::string>* log, NewMarkType type) : log(log), type(type) {}
    void OnUpdateData(GNewMarkInfo*) override { log->push_back("notify " + std::to_string(static_cast<int>(type))); }
    std::vector<std::string>* log;
    NewMarkType type;
  };
  static GNewMarkInfo_Item& ItemBadge() { return *GNewMarkMgr::Get()->GetInfoAs<GNewMarkInfo_Item>(NewMarkType::Item); }

  static std::string DataText(const std::any& data) {
    if (auto* item = std::any_cast<std::shared_ptr<GItem>>(&data)) return std::to_string((*item)->GetObjectId());
    if (auto* id = std::any_cast<int32_t>(&data)) return std::to_string(*id);
    return "-";
  }
  // What the notice queue holds: "attendance", "event attendance", and
  // "compare <id>" / "pack <id>" for the items its item notices list.
  static std::vector<std::string> Notices() {
    std::vector<std::string> out;
    GNoticePopupMgr* queue = GNoticePopupMgr::Get();
    if (queue->Find<GNoticePopupAttendance>()) out.push_back("attendance");
    if (queue->Find<GNoticePopupEventAttendance>()) out.push_back("event attendance");
    if (auto* compare = queue->Find<GNoticePopup_CompareItem>())
      for (const auto& item : compare->m_ShowItems) out.push_back("compare " + std::to_string(item->GetObjectId()));
    if (auto* packs = queue->Find<GNoticePopup_NewCardPack>())
      for (const auto& item : packs->m_ShowItems) out.push_back("pack " + std::to_string(item->GetObjectId()));
    return out;
  }
  static void ClearNotices() { GNoticePopupMgr::Get()->m_Popups.clear(); }
  // The simulated server: every request the client sends, as "OP body".
  void ClientToServer(OperationCode op, const std::string& json) {
    requests.push_back(ToString(op) + " " + json);
  }

  // --- Items -------------------------------------------------------------------
  // A new item record: object id, table id, slot, flags, stack.
  static std::shared_ptr<GItemData> Data(uint64_t id, int32_t tableId, int32_t slot, ItemFlags flags = ItemFlags::None,
                                         int32_t stack = 1) {
    auto d = std::make_shared<GItemData>();
    d->ObjectId = id;
    d->TableId = tableId;
    d->Slot = slot;
    d->Flags = flags;
    d->StackCount = stack;
    return d;
  }
  static GItemMgr& Items() { return *GItemMgr::Get(); }
  // Creates the item in the store and returns it.
  static std::shared_ptr<GItem> Add(uint64_t id, int32_t tableId, int32_t slot, ItemFlags flags = ItemFlags::None,
                                    int32_t stack = 1) {
    Items().CreateItem(Data(id, tableId, slot, flags, stack));
    return Items().FindItem(id);
  }
  // The maxima of the five tabs (index 0 unused).
  static void SetTabMaxima(std::vector<int32_t> maxima) { Items().SetInventorySlot({}, maxima); }

  // The text of the open message box; "" without one.
  std::string OpenBoxText() const {
    auto* box = boxes->GetOpenBox();
    return box ? box->Box().message : "";
  }

  std::shared_ptr<GHeadlessMessageBoxPresenter> boxes;
  std::vector<std::string> marks, windows, requests;
  std::vector<std::unique_ptr<BadgeWatcher>> badgeWatchers;
  testsupport::LocalAvatar me;
  GPlayerData& player = me.data;
  // Off: requests go to the connection.
  void SetSimulatedServer(bool on) { capture->SetOn(on); }
  // The simulated server in capture mode: requests go to ClientToServer.
  std::optional<testsupport::SimulatedServerCapture> capture;
};

}  // namespace playertest
