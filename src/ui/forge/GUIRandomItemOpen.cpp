/*
 * Runs the roulette that plays between opening an item box and showing its rewards. ShowRoulette
 * opens the window and stores the rewards in the part before it calls the window's onShow. onShow
 * gathers the items the box can hold, onUpdate shows them at random against the clock, and both
 * the time limit and a skip end in EndProcess, which passes the stored rewards on. The items
 * rolled are for show and have no influence on those rewards.
 */
#include "ui/forge/GUIRandomItemOpen.h"

#include "core/GFormat.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/widgets/TextureWidget.h"
#include "engine/widgets/Widget.h"
#include "masterdata/enumtables/DBC_Type_ItemRare.h"
#include "masterdata/tables/DBC_Item.h"
#include "masterdata/tables/DBC_Reward_LotteryBoxItem.h"
#include "player/items/GItemMgr.h"
#include "startup/GPathUtil.h"
#include "ui/forge/GDrawSupport.h"
#include "ui/framework/GUIMgr.h"
#include "ui/widgets/GUIKavraFont.h"
#include "ui/widgets/texture/GUITextureUtil.h"

// The candidates come from GItemMgr's UseBoxItemId, which therefore has to name the opened box
// before the show. An unknown box or a group without valid items leaves the list empty.
void GUIRandomItemOpen::onShow(const ObjectArray& /*Param*/) {
  GUIWndBase::onShow({});
  GDrawSupport::PauseMusic(true);
  m_ItemInfo.clear();

  GItemMgr* items = GItemMgr::Get();
  const DBC_Item* box = items ? DBC_Item::GetById(items->UseBoxItemId) : nullptr;
  if (box)
    for (const DBC_Reward_LotteryBoxItem* row : DBC_Reward_LotteryBoxItem::Select())
      if (row->RewardGroup == box->RewardGroup)
        if (const DBC_Item* item = DBC_Item::GetById(row->RewardItem)) m_ItemInfo.push_back(item);

  GDrawSupport::RemoveFx(m_FX);
  m_FX = GDrawSupport::AddFx(Icon.Get(), "EF_UI_Item_Box_Open_Start", true, false, GDrawSupport::eZLayer::eTopMost);
  m_Tick = 0;
  isStart = true;
  // Nothing to roll: the first frame goes to the flash.
  if (m_ItemInfo.empty()) m_Tick = m_MaxTick;
}

void GUIRandomItemOpen::SetInfo(std::vector<GRewardInfo> rewards, int32_t itemSlot, int32_t count) {
  m_Data = std::move(rewards);
  m_ItemSlot = itemSlot;
  m_OpenCount = count;
}

void GUIRandomItemOpen::onUpdate() {
  GUIWndBase::onUpdate();
  if (!isStart || !IsVisible()) return;
  m_Tick += engine::Time::deltaTime();
  // The time check comes before the pick, so an empty list, whose tick already stands at the
  // limit, never reaches the indexing below.
  if (m_Tick >= m_MaxTick) {
    EndProcess();
    return;
  }
  const int pick = engine::Random::Range(0, static_cast<int>(m_ItemInfo.size()));
  if (const DBC_Item* item = m_ItemInfo[static_cast<size_t>(pick)]) ShowCandidate(*item);
  // The width is cut to whole units: half way, at 1.5 of 3 s, 447 × 1.5 / 3 = 223.5 gives 223.
  if (engine::Widget* gauge = Gauge.Get())
    gauge->SetWidth(static_cast<int>(static_cast<float>(WidgetGaugemax) * m_Tick / m_MaxTick));
}

void GUIRandomItemOpen::ShowCandidate(const DBC_Item& item) {
  GUITextureUtil::SetItemIcon(Icon.Get(), item.Icon, item.ItemType);
  const auto rare = static_cast<Type_ItemRare>(item.Rare);
  if (GUIKavraFont* l = Grade.Get()) l->SetText(DBC_Type_ItemRare::ToColorString(rare));
  if (GUIKavraFont* l = Name.Get())
    l->SetText(DBC_Type_ItemRare::ToColorString(
        rare, GFormat::Format(GDrawSupport::UIText(Type_UIGameString::SkillLabel), 1, item.ItemName())));
}

void GUIRandomItemOpen::Openimmediately() {
  if (isStart) EndProcess();
}

void GUIRandomItemOpen::EndProcess() {
  // Cleared first, so that neither a later frame nor a skip can ask for the result twice.
  isStart = false;
  GDrawSupport::RemoveFx(m_FX);
  if (GItemMgr* items = GItemMgr::Get()) items->OpenRandomItemStep3(m_Data, m_ItemSlot, m_OpenCount, 0);
  if (GUIMgr* ui = GUIMgr::Get()) ui->CloseUI<GUIWndRandomItemOpen>(false);
}

// Leaves the music paused by onShow as it is; the result screen resumes it in its own onClose.
void GUIRandomItemOpen::onClose() {
  GUIWndBase::onClose();
  isStart = false;
  GUITextureUtil::FreeIcon(Icon.Get());
}

void GUIWndRandomItemOpen::onCreate() {
  m_eZLayer = eZLayer::eTop;
  m_bModal = true;
  m_listPrefabPath.push_back(GPathUtil::Get()->BuildUIPath("RandomBox_ItemOpen"));
  GUIWindow::onCreate();
}

GUIWndRandomItemOpen* GUIWndRandomItemOpen::ShowRoulette(std::vector<GRewardInfo> rewards, int32_t itemSlot,
                                                         int32_t count) {
  GUIMgr* ui = GUIMgr::Get();
  if (!ui) return nullptr;
  return ui->OpenUI<GUIWndRandomItemOpen>([rewards = std::move(rewards), itemSlot, count](GUIWndRandomItemOpen& wnd) {
    if (GUIRandomItemOpen* part = wnd.GetChildWnd<GUIRandomItemOpen>()) part->SetInfo(rewards, itemSlot, count);
    wnd.GUIWindow::onShow({});
  });
}
