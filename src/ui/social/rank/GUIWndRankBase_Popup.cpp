/*
 * Shows what each ranking kind pays out, one tab per group of rewards. A popup's onCreate selects
 * and sorts its reward rows before the window is built; selecting a tab then goes through
 * onChangeSelectedTabItem to OnTab, which fills a scroll list or the single rise page. The lists
 * call back by index into the sorted vectors, so these must stay unchanged while a list is on
 * screen. The item shown depends on the player's job, and item icons are borrowed from the icon
 * manager and returned when a row is freed.
 */
#include "ui/social/rank/GUIWndRankBase_Popup.h"

#include <algorithm>

#include "core/GLog.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "masterdata/enumtables/DBC_Type_League.h"
#include "masterdata/enumtables/DBC_Type_RankingOrder.h"
#include "masterdata/tables/DBC_Item.h"
#include "masterdata/tables/DBC_Reward_RankingArena.h"
#include "masterdata/tables/DBC_Reward_RankingFame.h"
#include "masterdata/tables/DBC_Reward_RankingPowerPoint.h"
#include "masterdata/tables/DBC_Reward_RankingRaid.h"
#include "masterdata/tables/DBC_Reward_RankingTrain.h"
#include "masterdata/types/Type_Job.h"
#include "net/protocol/GPlayerData.h"
#include "player/social/GRankMgr.h"
#include "stage/entry/GArenaMgr.h"
#include "startup/GPathUtil.h"
#include "ui/items/GUIItemSlot.h"
#include "ui/widgets/itemslot/GItemIconMgr.h"
#include "ui/widgets/itemslot/GItemSlotType.h"
#include "ui/widgets/GUIKavraFont.h"
#include "ui/widgets/scroll/GUIScrollView.h"
#include "ui/framework/GUITabCtrl.h"
#include "ui/framework/GUITabItem.h"
#include "world/avatar/GAvatar.h"

namespace {

constexpr int32_t kRankingOrder = 1;  // Type_RankingReward of a bracket row
// The arena's own reward types: the first fills the per-league list of the second tab, the other
// the rise page of the third.
constexpr int32_t kArenaFirstUp = 6;
constexpr int32_t kArenaUp = 7;

void SetLabel(const engine::Ref<engine::Label>& label, const std::string& text) {
  if (engine::Label* l = label.Get()) l->SetText(text);
}

void SetSprite(const engine::Ref<engine::Sprite>& sprite, const std::string& name) {
  if (engine::Sprite* s = sprite.Get()) s->SetSpriteName(name);
}

// Gives 0 without the arena manager; the callers look the number up in the league table and handle
// a missing row there.
int32_t MyLeague() {
  GArenaMgr* arena = GArenaMgr::Get();
  return arena ? arena->GetMyLeague() : 0;
}

}  // namespace

// --- rows ------------------------------------------------------------------------

void GUIScrollViewRankPopupBase::AllocIcon() {
  // An icon still held is given back before a new one is taken, so repeated calls do not pile up
  // borrowed icons.
  if (m_IsAlloc) GItemIconMgr::FreeItemIcon(ItemIcon.Get());
  m_IsAlloc = true;
  ItemIcon.Reset(GItemIconMgr::AllocItemIcon(GItemSlotType::Small, DummyPos.Get(), nullptr));
  // The row stays usable without an icon: ShowItem then does nothing and the texts are still set.
  if (!ItemIcon) GLog::LogWarning("GUIScrollViewRankPopupBase - no item icon was given");
}

void GUIScrollViewRankPopupBase::OnAlloc() {
  GUIScrollViewItemBase::OnAlloc();
  AllocIcon();
}

// Returns the icon and clears both the flag and the reference. A later AllocIcon therefore does
// not free the same icon twice.
void GUIScrollViewRankPopupBase::OnFree() {
  GUIScrollViewItemBase::OnFree();
  m_IsAlloc = false;
  if (GUIItemSlot* icon = ItemIcon.Get()) GItemIconMgr::FreeItemIcon(icon);
  ItemIcon.Reset(nullptr);
}

// The item is shown with a count of 1.
void GUIScrollViewRankPopupBase::ShowItem(int32_t itemId) {
  if (GUIItemSlot* icon = ItemIcon.Get()) icon->SetInfobyTableId(itemId, 1);
}

void GUIScrollViewRankPopupRank::SetRow(const std::string& mark, const std::string& name, const std::string& text,
                                        int32_t itemId) {
  // Exactly one of the two is visible: with a mark the medal sprite, without one the bracket's
  // name. Both are set explicitly each time because a reused row may have shown the other form.
  if (engine::Sprite* sprite = m_RankSprite.Get()) sprite->gameObject()->SetActive(!mark.empty());
  if (engine::Label* label = m_RankLabel.Get()) label->gameObject()->SetActive(mark.empty());
  SetSprite(m_RankSprite, mark);
  SetLabel(m_RankLabel, name);
  SetLabel(m_RewardLabel, text);
  ShowItem(itemId);
}

void GUIScrollViewRankPopupFirst::SetRow(const std::string& leagueIcon, const std::string& numberIcon,
                                         const std::string& name, const std::string& text, int32_t itemId,
                                         bool mine) {
  SetSprite(m_RankSprite, leagueIcon);
  SetSprite(m_NumberSprite, numberIcon);
  SetLabel(m_RankLabel, name);
  SetLabel(m_RewardLabel, text);
  if (engine::GameObject* marker = m_MyLeagueSprite.Get()) marker->SetActive(mine);
  // A row holding an icon swaps it for a fresh one before showing the item; AllocIcon returns the
  // old one.
  if (ItemIcon) {
    AllocIcon();
    ShowItem(itemId);
  }
}

void GUIScrollViewRankPopupUp::SetRow(int32_t itemId, const std::string& text) {
  // The icon is taken and its item set only on the first call. Later calls find the icon and
  // change just the text.
  if (!ItemIcon) {
    AllocIcon();
    ShowItem(itemId);
  }
  SetLabel(m_RewardLabel, text);
}

// Runs each time the object is enabled, so the mark follows a league change the next time it
// appears. Without a league row the sprites and text stay as they were.
void GUIRankArena_LeagueMark::OnEnable() {
  const DBC_Type_League* league = DBC_Type_League::GetById(static_cast<uint8_t>(MyLeague()));
  if (!league) {
    GLog::LogWarning("GUIRankArena_LeagueMark - no league row {0}", MyLeague());
    return;
  }
  SetSprite(m_LeagueSprite, league->LeagueIcon);
  SetSprite(m_LeagueNumber, league->LeagueNumIcon);
  if (GUIKavraFont* text = m_LeagueText.Get()) text->SetText(league->Name());
}

// --- popup -----------------------------------------------------------------------

template <class Row>
int32_t GUIWndRankBase_Popup::ItemOfMyJob(const Row& row) {
  // Picks the reward column of the player's job. Any other job gives 0, and a missing player is
  // read as job 0; callers check the id against the item table before showing it.
  const GPlayerData* me = GAvatar::FindPlayerData();
  switch (static_cast<Type_Job>(me ? me->Job : 0)) {
    case Type_Job::Warrior: return row.RewardItem_Warrior;
    case Type_Job::Magician: return row.RewardItem_Magician;
    case Type_Job::Assassin: return row.RewardItem_Assassin;
    default: return 0;
  }
}

// Derived popups add their prefab path and prepare their rows first and call this last, since the
// base creation follows from here.
void GUIWndRankBase_Popup::onCreate() {
  m_bModal = true;
  m_eZLayer = eZLayer::eTop;
  GUIWindow::onCreate();
}

void GUIWndRankBase_Popup::onInitialize() {
  GUIWindow::onInitialize();
  // Found by object name among the children, so the prefab must keep these names. The scroll view
  // is only a first binding; ShowRankList replaces it with the one inside the selected tab.
  m_TabCtrl.Reset(FindComponentInChildrenByName<GUITabCtrl>("ButtonList"));
  m_ScrollView.Reset(FindComponentInChildrenByName<GUIScrollView>("ScrollView"));
}

void GUIWndRankBase_Popup::onShow(const ObjectArray& Param) {
  GUIWindow::onShow({});
  // Expects exactly one parameter, the tab index as an int32_t. A single value of another type
  // selects nothing, and any other number of parameters is logged.
  if (Param.size() == 1) {
    const auto* index = std::any_cast<int32_t>(&Param.front());
    if (GUITabCtrl* tabs = m_TabCtrl.Get(); tabs && index) tabs->SetSelectedItemByIndex(*index);
  } else {
    GLog::LogUIWarnning("GUIWndRankBase_Popup - onShow() : Error");
  }
}

bool GUIWndRankBase_Popup::onClick(engine::GameObject* go) {
  if (!go || go->GetName() != "Sprite_CloseButton") return false;
  CloseWindow(false);
  return true;
}

bool GUIWndRankBase_Popup::onBack() {
  // The base handler runs first and its result is passed on, whatever the close does.
  const bool handled = GUIWindow::onBack();
  CloseWindow(false);
  return handled;
}

bool GUIWndRankBase_Popup::onChangeSelectedTabItem(GUITabItem* Item, bool bSelect) {
  // A tab being left also arrives here, with bSelect false, and needs no work.
  if (!bSelect || !Item) return true;
  // Only the first content object of a tab is used; a tab without content has nothing to fill.
  engine::GameObject* content = Item->m_listContent.empty() ? nullptr : Item->m_listContent.front().Get();
  if (!content) return true;
  // The content is shown before OnTab fills it.
  if (GUIWndBase* part = content->GetComponent<GUIWndBase>()) part->Show();
  // OnTab works with positions, so the order of the tabs in the control decides which rewards
  // appear. An item not found there keeps -1, which no OnTab branch accepts.
  int index = -1;
  if (GUITabCtrl* tabs = m_TabCtrl.Get())
    for (size_t i = 0; i < tabs->m_listChildCtrl.size(); ++i)
      if (tabs->m_listChildCtrl[i].Get() == Item) index = static_cast<int>(i);
  OnTab(index, content);
  return true;
}

void GUIWndRankBase_Popup::ShowRankList(engine::GameObject* content, int count) {
  // The search is limited to the tab's own content, because several tabs may hold a list of the
  // same name.
  m_ScrollView.Reset(FindComponentInChildrenByName<GUIScrollView>("ScrollView", false, content));
  GUIScrollView* list = m_ScrollView.Get();
  if (!list) {
    GLog::LogWarning("GUIWndRankBase_Popup - no rank list");
    return;
  }
  // The callback passes on the data index and drops the other one. It captures this, so the popup
  // must outlive the list's use of it.
  list->SetScrollItem(
      count, [this](engine::GameObject* obj, int, int r) { FillRankRow(obj, r); }, TypeScollReset::Top, 0);
}

// May return null after logging; SetUpPage accepts that and does nothing.
GUIScrollViewRankPopupUp* GUIWndRankBase_Popup::FindUpPage(engine::GameObject* content) {
  GUIScrollViewRankPopupUp* page = FindComponentInChildrenByName<GUIScrollViewRankPopupUp>("Page_UpReward", false,
                                                                                          content);
  if (!page) GLog::LogWarning("GUIWndRankBase_Popup - no rise reward page");
  return page;
}

// Shared by the table popups and the arena. The row is written only once both the reward item and
// the ranking bracket are known to exist, so it is never half filled.
void GUIWndRankBase_Popup::SetRankRow(engine::GameObject* obj, int index, int32_t rankingOrder,
                                      const std::string& text, int32_t itemId) {
  GUIScrollViewRankPopupRank* row = obj ? obj->GetComponent<GUIScrollViewRankPopupRank>() : nullptr;
  if (!row) return;
  if (!DBC_Item::GetById(itemId)) {
    GLog::LogWarning("GUIWndRankBase_Popup - no reward item {0}", itemId);
    return;
  }
  const DBC_Type_RankingOrder* bracket = DBC_Type_RankingOrder::GetById(static_cast<uint8_t>(rankingOrder));
  if (!bracket) {
    GLog::LogWarning("GUIWndRankBase_Popup - no ranking order {0}", rankingOrder);
    return;
  }
  GRankMgr* ranks = GRankMgr::Get();
  // The mark goes by position in the sorted list, not by the bracket's number: index 0 gets the
  // sprite for rank 1, index 2 that for rank 3, and index 3 gets an empty mark, which makes SetRow
  // show the bracket's name.
  const std::string mark = ranks && index < 3 ? ranks->GetRankSpriteName(index + 1) : std::string();
  row->SetRow(mark, bracket->Name(), text, itemId);
}

void GUIWndRankBase_Popup::SetUpPage(GUIScrollViewRankPopupUp* page, int32_t itemId, const std::string& text) {
  if (!page) return;
  if (!DBC_Item::GetById(itemId)) {
    GLog::LogWarning("GUIWndRankBase_Popup - no rise reward item {0}", itemId);
    return;
  }
  page->SetRow(itemId, text);
}

// --- the kinds with two tabs -------------------------------------------------------

template <class Row, int32_t UpType>
void GUIWndRankTablePopup<Row, UpType>::onCreate() {
  // The path is added before the base onCreate at the end, as in the other windows.
  m_listPrefabPath.push_back(GPathUtil::Get()->BuildUIPath(TemplateName()));
  m_DataList = Row::Select([](const Row& r) { return r.RankingRewardType == kRankingOrder; });
  m_DataUpList = Row::Select([](const Row& r) { return r.RankingRewardType == UpType; });
  // Higher ids come first, and that order decides who gets the medals: ids 3, 9 and 5 are listed
  // as 9, 5, 3, and row 9 takes the sprite for rank 1. Changing the comparison changes both lists.
  auto byIdDown = [](const Row* a, const Row* b) { return a->ID > b->ID; };
  std::stable_sort(m_DataList.begin(), m_DataList.end(), byIdDown);
  std::stable_sort(m_DataUpList.begin(), m_DataUpList.end(), byIdDown);
  GUIWndRankBase_Popup::onCreate();
}

template <class Row, int32_t UpType>
void GUIWndRankTablePopup<Row, UpType>::OnTab(int index, engine::GameObject* content) {
  if (index == 0) {
    ShowRankList(content, static_cast<int>(m_DataList.size()));
  } else if (index == 1) {
    m_UpRewardScript.Reset(FindUpPage(content));
    if (m_DataUpList.empty() || !m_DataUpList.front()) {
      GLog::LogWarning("GUIWndRankBase_Popup - no rise reward row");
      return;
    }
    // Only one rise row is shown: after the sort, the one with the highest id.
    const Row& first = *m_DataUpList.front();
    SetUpPage(m_UpRewardScript.Get(), ItemOfMyJob(first), first.Script());
  }
}

template <class Row, int32_t UpType>
void GUIWndRankTablePopup<Row, UpType>::FillRankRow(engine::GameObject* obj, int index) {
  // The index comes from the scroll list, so it is checked before it is used on the vector.
  if (index < 0 || static_cast<size_t>(index) >= m_DataList.size() || !m_DataList[static_cast<size_t>(index)]) {
    GLog::LogWarning("GUIWndRankBase_Popup - no reward row {0}", index);
    return;
  }
  const Row& row = *m_DataList[static_cast<size_t>(index)];
  SetRankRow(obj, index, row.RankingOrder, row.Script(), ItemOfMyJob(row));
}

// The template's methods are defined in this source file, so each row type must be instantiated
// here for other files to link against it. The number is the reward type that selects the kind's
// rise rows.
template class GUIWndRankTablePopup<DBC_Reward_RankingPowerPoint, 2>;
template class GUIWndRankTablePopup<DBC_Reward_RankingTrain, 4>;
template class GUIWndRankTablePopup<DBC_Reward_RankingRaid, 5>;
template class GUIWndRankTablePopup<DBC_Reward_RankingFame, 10>;

void GUIWndRankBP_Popup::onCreate() {
  GUIWndRankTablePopup::onCreate();
  if (m_DataList.empty() || m_DataUpList.empty()) GLog::LogWarning("GUIWndRankBP_Popup - a reward list is empty");
}

// --- arena ---------------------------------------------------------------------------

void GUIWndRankArena_Popup::onCreate() {
  // The league is resolved first because the rank rows are filtered by it.
  const DBC_Type_League* league = DBC_Type_League::GetById(static_cast<uint8_t>(MyLeague()));
  if (!league) {
    // Without the league the popup has nothing to list: it opens empty.
    GLog::LogWarning("GUIWndRankArena_Popup - no league row {0}", MyLeague());
    GUIWndRankBase_Popup::onCreate();
    return;
  }
  // Set before the selection below, whose filter reads it.
  m_MyLeague = league->ID;
  m_listPrefabPath.push_back(GPathUtil::Get()->BuildUIPath(kTemplateName));
  using Row = DBC_Reward_RankingArena;
  // Rank rewards are limited to the player's league; the two lists below keep the rows of every
  // league.
  m_DataList = Row::Select(
      [&](const Row& r) { return r.RankingRewardType == kRankingOrder && r.LeagueType == m_MyLeague; });
  m_DataUpList = Row::Select([](const Row& r) { return r.RankingRewardType == kArenaUp; });
  m_DataFirst = Row::Select([](const Row& r) { return r.RankingRewardType == kArenaFirstUp; });
  // The higher RankingOrder comes first and a tie goes to the higher id. Rows (order 3, id 10),
  // (5, 4) and (5, 8) end up as (5, 8), (5, 4), (3, 10).
  auto order = [](const Row* a, const Row* b) {
    return a->RankingOrder != b->RankingOrder ? a->RankingOrder > b->RankingOrder : a->ID > b->ID;
  };
  for (auto* list : {&m_DataList, &m_DataUpList, &m_DataFirst}) std::stable_sort(list->begin(), list->end(), order);
  // Searched only after the sort, because it is a position in the sorted list. It stays 0 when the
  // league has no row, so the list then opens at its beginning; with several matches the last one
  // wins.
  m_MyArenaLeagueIndex = 0;
  for (size_t i = 0; i < m_DataFirst.size(); ++i)
    if (m_DataFirst[i]->LeagueType == m_MyLeague) m_MyArenaLeagueIndex = static_cast<int32_t>(i);
  GUIWndRankBase_Popup::onCreate();
}

void GUIWndRankArena_Popup::onInitialize() {
  GUIWndRankBase_Popup::onInitialize();
  m_ScrollViewFirst.Reset(FindComponentInChildrenByName<GUIScrollView>("ScrollViewFirst"));
}

void GUIWndRankArena_Popup::OnTab(int index, engine::GameObject* content) {
  if (index == 0) {
    ShowRankList(content, static_cast<int>(m_DataList.size()));
  } else if (index == 1) {
    m_ScrollViewFirst.Reset(FindComponentInChildrenByName<GUIScrollView>("ScrollViewFirst", false, content));
    GUIScrollView* list = m_ScrollViewFirst.Get();
    if (!list) {
      GLog::LogWarning("GUIWndRankArena_Popup - no first-promotion list");
      return;
    }
    // Opens scrolled to the player's own league instead of the top.
    list->SetScrollItem(
        static_cast<int>(m_DataFirst.size()), [this](engine::GameObject* obj, int, int r) { FillFirstRow(obj, r); },
        TypeScollReset::Index, m_MyArenaLeagueIndex);
  } else if (index == 2) {
    m_UpRewardScript.Reset(FindUpPage(content));
    if (m_DataUpList.empty()) {
      GLog::LogWarning("GUIWndRankArena_Popup - no rise reward row");
      return;
    }
    // The rise rows are not filtered by league, so each player sees the one that sorts first, with
    // the item of their job.
    const DBC_Reward_RankingArena& first = *m_DataUpList.front();
    SetUpPage(m_UpRewardScript.Get(), ItemOfMyJob(first), first.Script());
  }
}

void GUIWndRankArena_Popup::FillRankRow(engine::GameObject* obj, int index) {
  if (index < 0 || static_cast<size_t>(index) >= m_DataList.size()) {
    GLog::LogWarning("GUIWndRankArena_Popup - no reward row {0}", index);
    return;
  }
  const DBC_Reward_RankingArena& row = *m_DataList[static_cast<size_t>(index)];
  SetRankRow(obj, index, row.RankingOrder, row.Script(), ItemOfMyJob(row));
}

// Fills one league's row of the first-promotion list. The slot, the index, the item and the league
// row are all checked before anything is written.
void GUIWndRankArena_Popup::FillFirstRow(engine::GameObject* obj, int index) {
  GUIScrollViewRankPopupFirst* slot = obj ? obj->GetComponent<GUIScrollViewRankPopupFirst>() : nullptr;
  if (!slot || index < 0 || static_cast<size_t>(index) >= m_DataFirst.size()) {
    GLog::LogWarning("GUIWndRankArena_Popup - no first-promotion row {0}", index);
    return;
  }
  const DBC_Reward_RankingArena& row = *m_DataFirst[static_cast<size_t>(index)];
  const int32_t itemId = ItemOfMyJob(row);
  if (!DBC_Item::GetById(itemId)) {
    GLog::LogWarning("GUIWndRankArena_Popup - no reward item {0}", itemId);
    return;
  }
  const DBC_Type_League* league = DBC_Type_League::GetById(static_cast<uint8_t>(row.LeagueType));
  if (!league) {
    GLog::LogWarning("GUIWndRankArena_Popup - no league row {0}", row.LeagueType);
    return;
  }
  // The last argument switches on the marker for the player's own league.
  slot->SetRow(league->LeagueIcon, league->LeagueNumIcon, league->Name(), row.Script(), itemId,
               row.LeagueType == m_MyLeague);
}
