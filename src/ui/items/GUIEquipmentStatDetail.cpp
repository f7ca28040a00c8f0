/*
 * Shows the avatar's statistics as pages of title and value rows. PageRows and PageTitle define
 * the pages for both users: the stat window, which refills a scroll list and turns pages left and
 * right, and GUserOption, which builds pooled rows under a grid and adjusts some of them. Both
 * work on a copy of the player data and on critical sums held in members, so these must be loaded
 * before a page is drawn. GUIWindowStatDetail wraps the first one and passes position and
 * refreshes on to it.
 */
#include "ui/items/GUIEquipmentStatDetail.h"

#include <utility>

#include <any>

#include "core/GLog.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/ScrollView.h"
#include "masterdata/store/GLocalizeMgr.h"
#include "masterdata/tables/DBC_Item.h"
#include "masterdata/tables/DBC_Player_LevelAbility.h"
#include "player/items/GItem.h"
#include "player/items/GItemMgr.h"
#include "startup/GPathUtil.h"
#include "ui/framework/GUIMgr.h"
#include "ui/widgets/GUIKavraFont.h"
#include "ui/widgets/scroll/GUIScrollView.h"
#include "world/avatar/GAvatar.h"

namespace {

using S = Type_UIGameString;
using Row = GUIEquipmentStatDetail::Row;
// The page switch takes its remainder by this number, so it must match the pages of GDetailTap,
// numbered from 0 to 7.
constexpr int kPages = 8;

std::string UIText(Type_UIGameString id) {
  GLocalizeMgr* loc = GLocalizeMgr::Get();
  return loc ? loc->FindByUIString(id) : std::string();
}

// Returns a copy, or a default record when there is no avatar, so the pages can be built in either
// case.
GPlayerData AvatarData() {
  const GPlayerData* p = GAvatar::FindPlayerData();
  return p ? *p : GPlayerData{};
}

}  // namespace

// Two decimals are always shown: 12.5 becomes 12.50, and whole numbers such as the HP maximum get
// .00.
void GUIUserOption::SetInfo(const std::string& title, float value) {
  if (GUIKavraFont* t = Title.Get()) t->SetText(title);
  if (GUIKavraFont* v = Value.Get()) v->SetText(GFormat::Format("{0:f2}", static_cast<double>(value)));
}

// Adds the criticals of all worn items to those of the level table row for the player's job and
// level. Two items with 1.5 and 2 physic and a row with 5 give 8.5. A missing item manager or
// table row just adds nothing.
GStatCritical GStatCritical::Of(const GPlayerData& player) {
  GStatCritical c;
  if (GItemMgr* items = GItemMgr::Get())
    for (const auto& [slot, item] : items->GetEquip())
      if (item && item->ItemTable) {
        c.physic += item->ItemTable->PhysicCritical;
        c.magic += item->ItemTable->MagicCritical;
      }
  if (const DBC_Player_LevelAbility* row = DBC_Player_LevelAbility::Find(static_cast<Type_Job>(player.Job), player.Level)) {
    c.physic += row->PhysicCritical;
    c.magic += row->MagicCritical;
  }
  return c;
}

Type_UIGameString GUIEquipmentStatDetail::PageTitle(GDetailTap page) {
  switch (page) {
    case GDetailTap::Maintance: return S::CharMenu_UserInfo_MainState;
    case GDetailTap::Attack: return S::CharMenu_UserInfo_AttackState;
    case GDetailTap::Defence: return S::CharMenu_UserInfo_DefenseState;
    case GDetailTap::Critical: return S::CharMenu_UserInfo_CriticalState;
    case GDetailTap::Accuracy: return S::CharMenu_UserInfo_AccuracyState;
    case GDetailTap::Amplify: return S::CharMenu_UserInfo_AmplifyState;
    case GDetailTap::Resist: return S::CharMenu_UserInfo_ResistState;
    case GDetailTap::Support: return S::CharMenu_UserInfo_SubState;
  }
  // Reached only by a value outside the eight pages, for which PageRows likewise returns no rows.
  return S::None;
}

// Builds the rows in display order. GUserOption::Rows overwrites rows 0 and 1 by index, so moving
// them on the main or critical page needs a change there too. The sums in c are used on the main
// page only; the critical page takes its values from the player record.
std::vector<Row> GUIEquipmentStatDetail::PageRows(GDetailTap page, const GPlayerData& d, const GStatCritical& c) {
  switch (page) {
    case GDetailTap::Maintance:
      // Soul values count half here: physic 100, magic 50 and soul 20 give 100 + 50 + 10 = 160.
      return {{S::CharMenu_UserInfo_Ap, d.PhysicAp + d.MagicAp + 0.5f * d.SoulAp},
              {S::CharMenu_UserInfo_Dp, d.PhysicDp + d.MagicDp + 0.5f * d.SoulDp},
              {S::CharMenu_UserInfo_Critical, c.physic + c.magic},
              {S::CharMenu_UserInfo_Accuracy, d.PhysicAccuracy + d.MagicAccuracy},
              {S::CharMenu_UserInfo_Avo, d.PhysicAvo + d.MagicAvo},
              {S::CharMenu_UserInfo_HPMax, static_cast<float>(d.HpMax)},
              {S::CharMenu_UserInfo_MPMax, static_cast<float>(d.MpMax)}};
    case GDetailTap::Attack:
      return {{S::CharMenu_UserInfo_PhysicAp, d.PhysicAp},
              {S::CharMenu_UserInfo_MagicAp, d.MagicAp},
              {S::CharMenu_UserInfo_SoulAp, d.SoulAp},
              {S::CharMenu_UserInfo_DotAp, d.DotAp}};
    case GDetailTap::Defence:
      return {{S::CharMenu_UserInfo_PhysicDp, d.PhysicDp},
              {S::CharMenu_UserInfo_MagicDp, d.MagicDp},
              {S::CharMenu_UserInfo_SoulDp, d.SoulDp},
              {S::CharMenu_UserInfo_DotDp, d.DotDp}};
    case GDetailTap::Critical:
      return {{S::CharMenu_UserInfo_PhysicCritical, d.PhysicCritical},
              {S::CharMenu_UserInfo_MagicCritical, d.MagicCritical},
              {S::CharMenu_UserInfo_PhysicCriticalDamage, d.PhysicCriticalDamage},
              {S::CharMenu_UserInfo_MagicCriticalDamage, d.MagicCriticalDamage}};
    case GDetailTap::Accuracy:
      return {{S::CharMenu_UserInfo_PhysicAccuracy, d.PhysicAccuracy},
              {S::CharMenu_UserInfo_MagicAccuracy, d.MagicAccuracy},
              {S::CharMenu_UserInfo_PhysicAvo, d.PhysicAvo},
              {S::CharMenu_UserInfo_MagicAvo, d.MagicAvo}};
    case GDetailTap::Amplify:
      return {{S::CharMenu_UserInfo_AmplifyFire, d.AmplifyFire},
              {S::CharMenu_UserInfo_AmplifyWater, d.AmplifyWater},
              {S::CharMenu_UserInfo_AmplifyWood, d.AmplifyTree}};
    case GDetailTap::Resist:
      return {{S::CharMenu_UserInfo_ResistFire, d.ResistFire},
              {S::CharMenu_UserInfo_ResistWater, d.ResistWater},
              {S::CharMenu_UserInfo_ResistWood, d.ResistTree}};
    case GDetailTap::Support:
      return {{S::CharMenu_UserInfo_ResistAbnormal, d.ResistAbnormal}, {S::CharMenu_UserInfo_StealHP, d.StealHP}};
  }
  return {};
}

void GUIEquipmentStatDetail::onShow(const ObjectArray& Param) {
  GUIWndBase::onShow(Param);
  // The stored position is used once and set back to zero, so a later show without a new position
  // does not reuse the old one.
  transform()->SetLocalPosition(std::exchange(m_NextPos, engine::Vector3(0, 0, 0)));
  Begin();
}

// Opening always starts on the first page, while a refresh through UpdateData keeps the page in
// m_Tap.
void GUIEquipmentStatDetail::Begin() {
  gameObject()->SetActive(true);
  m_Tap = GDetailTap::Maintance;
  UpdateData();
}

void GUIEquipmentStatDetail::UpdateData() {
  GUIWndBase::UpdateData();
  m_PlayerData = AvatarData();
  // The sums are stored before ShowPage, which reads them from the members when it builds the
  // rows.
  const GStatCritical c = GStatCritical::Of(m_PlayerData);
  m_PhysicCritical = c.physic;
  m_MagicCritical = c.magic;
  // Pairs each label with its value through a pointer to the reference, so one loop can skip the
  // labels that are not set.
  const std::pair<const engine::Ref<GUIKavraFont>*, float> base[] = {
      {&Str, m_PlayerData.Strength},
      {&Int, m_PlayerData.Intelligence},
      {&Hp, m_PlayerData.Vitality},
      {&Wis, m_PlayerData.Wisdom},
      {&Con, m_PlayerData.Concentration}};
  for (const auto& [label, value] : base)
    if (GUIKavraFont* l = label->Get()) l->SetText(GFormat::Format("{0}", static_cast<double>(value)));
  ShowPage(m_Tap);
}

// Titles and values lie in two vectors with the same index and must be filled together. They are
// members because the list's callback reads them whenever it fills a row, which can be after this
// call has ended.
void GUIEquipmentStatDetail::ShowPage(GDetailTap page) {
  m_StatDataString.clear();
  m_StatDataValue.clear();
  if (GUIKavraFont* title = TitleBar.Get()) title->SetText(PageTitle(page));
  for (const auto& [id, value] : PageRows(page, m_PlayerData, {m_PhysicCritical, m_MagicCritical})) {
    m_StatDataString.push_back(UIText(id));
    m_StatDataValue.push_back(value);
  }
  GUIScrollView* list = m_DetailStatScrollView.Get();
  if (!list) return;
  list->SetScrollItem(static_cast<int>(m_StatDataString.size()),
                      [this](engine::GameObject* row, int, int realIndex) {
                        GUIUserOption* option = row ? row->GetComponentInChildren<GUIUserOption>(true) : nullptr;
                        if (!option) {
                          GLog::LogWarning("[Equipment Detail Satus Slot Error");
                          return;
                        }
                        // A row index outside the data gets an empty title and 0.00 instead of
                        // reading past the vectors.
                        const bool has = realIndex >= 0 && realIndex < static_cast<int>(m_StatDataString.size());
                        option->SetInfo(has ? m_StatDataString[static_cast<size_t>(realIndex)] : std::string(),
                                        has ? m_StatDataValue[static_cast<size_t>(realIndex)] : 0.0f);
                      },
                      TypeScollReset::Top, 0);
}

void GUIEquipmentStatDetail::SwitchMenuLeft() {
  // Adding kPages before subtracting 1 keeps the number from going negative: page 0 gives 7 % 8 =
  // 7, and page 3 gives 10 % 8 = 2.
  m_Tap = static_cast<GDetailTap>((static_cast<int>(m_Tap) + kPages - 1) % kPages);
  ShowPage(m_Tap);
}

void GUIEquipmentStatDetail::SwitchMenuRight() {
  // The last page wraps to the first: 8 % 8 = 0.
  m_Tap = static_cast<GDetailTap>((static_cast<int>(m_Tap) + 1) % kPages);
  ShowPage(m_Tap);
}

void GUIEquipmentStatDetail::SetTap(int page) {
  if (page < 0 || page >= kPages) return;
  ShowPage(static_cast<GDetailTap>(page));
}

void GUIEquipmentStatDetail::End() { gameObject()->SetActive(false); }

void GUIWindowStatDetail::Begin(const engine::Vector3& pos) {
  // The position must be handed over before onShow, since the part takes it when it is shown.
  if (GUIEquipmentStatDetail* part = detail.Get()) part->SetNextPosition(pos);
  onShow({});
}

void GUIWindowStatDetail::onCreate() {
  m_eZLayer = eZLayer::eMiddle;
  m_listPrefabPath.push_back(GPathUtil::Get()->BuildUIPath("Char_EquipmentStatDetail"));
  GUIWindow::onCreate();
}

void GUIWindowStatDetail::onInitialize() {
  GUIWindow::onInitialize();
  // A reference that is already set is kept; the child is searched for only when there is none.
  if (!detail.Get()) detail.Reset(GetChildWnd<GUIEquipmentStatDetail>());
}

// Returns true, unlike the equipment window, so the back key closes this window and goes no
// further.
bool GUIWindowStatDetail::onBack() {
  GUIWindow::onBack();
  if (GUIMgr* ui = GUIMgr::Get()) ui->CloseUI(this, false);
  return true;
}

// Called by the equipment page on each of its updates, so the values follow a change of equipment
// while the window is open.
void GUIWindowStatDetail::RefreshUI() {
  if (GUIEquipmentStatDetail* d = detail.Get()) d->UpdateData();
}

// ---------------------------------------------------------------------------

void GUserOption::ResetData() { m_Data = AvatarData(); }

// The critical sums are worked out here from m_Data, so ResetData has to run first and
// SetOptionIndex after this. Loading new player data later needs another call to bring the sums up
// to date.
void GUserOption::SetObject(engine::ScrollView* view, engine::Grid* grid, GUIKavraFont* title) {
  m_ScollView.Reset(view);
  m_Grid.Reset(grid);
  m_InfoTabTitle.Reset(title);
  const GStatCritical c = GStatCritical::Of(m_Data);
  m_PhysicCritical = c.physic;
  m_MagicCritical = c.magic;
}

// Takes the stat window's rows and changes them for this view. The fixed indexes hold because the
// pages concerned have at least two rows.
std::vector<Row> GUserOption::Rows(int page, const GPlayerData& d, float physicCritical, float magicCritical) {
  const GStatCritical c{physicCritical, magicCritical};
  std::vector<Row> rows = GUIEquipmentStatDetail::PageRows(static_cast<GDetailTap>(page), d, c);
  switch (static_cast<GDetailTap>(page)) {
    case GDetailTap::Maintance:  // soul values at full weight
      // With physic 100, magic 50 and soul 20 this gives 170, where the stat window shows 160.
      rows[0].second = d.PhysicAp + d.MagicAp + d.SoulAp;
      rows[1].second = d.PhysicDp + d.MagicDp + d.SoulDp;
      break;
    case GDetailTap::Critical:
      // Replaces the player record's criticals with the sums from worn items and level table; the
      // two critical damage rows stay as they are.
      rows[0].second = physicCritical;
      rows[1].second = magicCritical;
      break;
    case GDetailTap::Amplify:
      rows.push_back({S::CharMenu_UserInfo_AmplifyHoly, d.AmplifyHoly});
      rows.push_back({S::CharMenu_UserInfo_AmplifyDark, d.AmplifyDark});
      break;
    case GDetailTap::Resist:
      rows.push_back({S::CharMenu_UserInfo_ResistHoly, d.ResistHoly});
      rows.push_back({S::CharMenu_UserInfo_ResistDark, d.ResistDark});
      break;
    default: break;
  }
  return rows;
}

// Rows come from the UI manager's pool and go back to it. The list is emptied even without a
// manager, so no row is handed back twice.
void GUserOption::FreeRows() {
  GUIMgr* ui = GUIMgr::Get();
  for (auto& ref : sampleObject)
    if (engine::GameObject* go = ref.Get(); go && ui) ui->FreeRecycleUI(go);
  sampleObject.clear();
}

void GUserOption::SetOptionIndex(int page) {
  if (page < 0 || page >= kPages) return;
  // The old rows leave before new ones are added, otherwise two pages would stand in the grid
  // together.
  FreeRows();
  if (GUIKavraFont* title = m_InfoTabTitle.Get()) title->SetText(GUIEquipmentStatDetail::PageTitle(static_cast<GDetailTap>(page)));
  GUIMgr* ui = GUIMgr::Get();
  engine::Grid* grid = m_Grid.Get();
  if (ui && grid)
    for (const auto& [id, value] : Rows(page, m_Data, m_PhysicCritical, m_MagicCritical)) {
      engine::GameObject* row = ui->AllocRecycleUI("Char_UserInfoOption", grid->gameObject());
      if (!row) continue;
      row->SetActive(true);
      // Each row is remembered here, as FreeRows returns only what this list holds.
      sampleObject.emplace_back(row);
      if (auto* option = row->GetComponentInChildren<GUIUserOption>(true)) option->SetInfo(UIText(id), value);
    }
  // The layout runs once all rows are in the grid, and the view goes back to its start after that,
  // when the new content is in place.
  if (grid) grid->Reposition();
  if (engine::ScrollView* view = m_ScollView.Get()) view->ResetPosition();
}
