/*
 * Shows the player's energy and currency counts and opens tooltips, shop tabs and windows from
 * touches on the bar. While shown it is subscribed to GUserDataMgr: onShow adds five callbacks and
 * fills the labels through UpdateData, each callback then rewrites its own label, and onClose
 * removes the same five. Currency labels are formatted by CappedCount and the energy label by
 * EnergyText. onClick compares the touched object with the bar's parts and either opens a tooltip,
 * placed by CalcPos, or moves to a shop tab.
 */
#include "ui/hud/topbar/GUITopBar.h"

#include <algorithm>

#include "core/GFormat.h"
#include "core/GLog.h"
#include "engine/widgets/WidgetCollider.h"
#include "masterdata/store/GLocalizeMgr.h"
#include "masterdata/types/Type_Price.h"
#include "masterdata/types/Type_ShopTab.h"
#include "masterdata/types/Type_UIGameString.h"
#include "net/protocol/GPlayerData.h"
#include "player/GUserDataMgr.h"
#include "ui/widgets/GCUtil.h"
#include "masterdata/store/GGameConst.h"
#include "ui/framework/GUIMgr.h"
#include "ui/hud/topbar/GUITopBarOptionWindow.h"
#include "ui/items/GUIMiniPopupVPWindow.h"
#include "ui/items/GUIMiniPopupWindow.h"
#include "ui/social/mail/GUIWindowMailWindow.h"
#include "ui/widgets/button/GUIDoubleSprBtn.h"
#include "ui/widgets/GUIKavraFont.h"
#include "ui/social/chat/GUIWindowChatWindow.h"
#include "world/avatar/GAvatar.h"

namespace {

// Gives an empty string when there is no text store, so callers need no check of their own.
std::string UIText(Type_UIGameString id) {
  GLocalizeMgr* texts = GLocalizeMgr::Get();
  return texts ? texts->FindByUIString(id) : std::string();
}

void Write(GUIKavraFont* label, const std::string& text) {
  if (label) label->SetText(text);
}

GUserDataMgr* Store() { return GUserDataMgr::Get(); }

GUIMgr* Windows() { return GUIMgr::GetIfSafe(); }

}  // namespace

// Limits the value from above only, then groups it by thousands: 1500 with a cap of 1000 reads
// "1,000", and 0 reads "0".
std::string GUITopBar::CappedCount(int64_t value, int64_t cap) {
  return GFormat::Format("{0:#,##0}", std::min(value, cap));
}

std::string GUITopBar::EnergyText(int32_t vp, int32_t regenSeconds) {
  const std::string count = GFormat::Format(UIText(Type_UIGameString::OpenFieldHUD_EnergyCount),
                                            GFormat::Format("{0:#,##0}", vp), MAX_VP);
  // A full or overfull count has nothing left to regenerate, so the countdown is left out.
  if (vp >= MAX_VP) return count;
  // The bracketed codes are the label's colour markup: they tint the remaining time and end before
  // the count.
  return GFormat::Format("[D3BD97FF]{0}[-] {1}", GGameConst::ToTimebySecond(regenSeconds), count);
}

void GUITopBar::onShow(const ObjectArray& Param) {
  GUIWndBase::onShow(Param);
  if (GUserDataMgr* user = Store()) {
    user->AddVPTimeSubcriber(GUserDataMgr::VPCallback::Bind(this, &GUITopBar::UpdateVPTime));
    user->AddGoldSubcriber(GUserDataMgr::ValueCallback::Bind(this, &GUITopBar::UpdateGold));
    user->AddCrystalSubcriber(GUserDataMgr::ValueCallback::Bind(this, &GUITopBar::UpdateCrystal));
    user->AddDenaSubcriber(GUserDataMgr::ValueCallback::Bind(this, &GUITopBar::UpdateDena));
    user->AddMedalSubcriber(GUserDataMgr::ValueCallback::Bind(this, &GUITopBar::UpdateMedal));
  }
  // Fills the labels at once, without waiting for the first callback.
  UpdateData();
}

void GUITopBar::onClose() {
  GUIWndBase::onClose();
  if (GUserDataMgr* user = Store()) {
    // The callbacks are bound anew here, so they have to name the same object and method as in
    // onShow to be matched. A subscription added there needs its counterpart here, or the store
    // would go on calling a closed bar.
    user->RemoveVPTimeSubcriber(GUserDataMgr::VPCallback::Bind(this, &GUITopBar::UpdateVPTime));
    user->RemoveGoldSubcriber(GUserDataMgr::ValueCallback::Bind(this, &GUITopBar::UpdateGold));
    user->RemoveCrystalSubcriber(GUserDataMgr::ValueCallback::Bind(this, &GUITopBar::UpdateCrystal));
    user->RemoveDenaSubcriber(GUserDataMgr::ValueCallback::Bind(this, &GUITopBar::UpdateDena));
    user->RemoveMedalSubcriber(GUserDataMgr::ValueCallback::Bind(this, &GUITopBar::UpdateMedal));
  }
}

void GUITopBar::WriteEnergy() {
  GUserDataMgr* user = Store();
  if (!m_VPTimeLabel || !user) return;
  Write(m_VPLabel.Get(), EnergyText(user->VP, user->VPRegenTime));
}

void GUITopBar::UpdateData() {
  GUIWndBase::UpdateData();
  // Before the avatar exists the counts keep their last text, but the back button and title below
  // are still set.
  if (GAvatar::IsCreated()) {
    const GPlayerData* player = GAvatar::FindPlayerData();
    if (!player) {
      GLog::LogWarning("Avatar Player Data is NULL");
      return;
    }
    WriteEnergy();
    // Gold is read from the avatar's player data, the other currencies from the user store.
    Write(m_GoldLabel.Get(), CappedCount(player->Gold, kGoldCap));
    if (GUserDataMgr* user = Store()) {
      Write(m_CrystalLabel.Get(), CappedCount(user->Crystal, kCrystalCap));
      Write(m_DenaLabel.Get(), CappedCount(user->Dena, kDenaCap));
      Write(m_MedalLabel.Get(), CappedCount(user->Medal, kMedalCap));
    }
  }
  // The back button belongs to the bar over a window and is hidden while the open-field HUD is
  // shown.
  if (m_BackBtn) m_BackBtn->SetActive(!m_IsShowOpenHUD);
  // The name of the attached window, when it has one: a window without a
  // name leaves no empty title beside the back button.
  if (m_CategoryLabel)
    m_CategoryLabel->gameObject()->SetActive(!m_IsShowOpenHUD && !m_CategoryLabel->GetText().empty());
}

// Both arguments are ignored, because WriteEnergy reads the count and the time from the store.
void GUITopBar::UpdateVPTime(int32_t /*time*/, int32_t /*amount*/) { WriteEnergy(); }
void GUITopBar::UpdateGold(int32_t amount) { Write(m_GoldLabel.Get(), CappedCount(amount, kGoldCap)); }
void GUITopBar::UpdateCrystal(int32_t amount) { Write(m_CrystalLabel.Get(), CappedCount(amount, kCrystalCap)); }
void GUITopBar::UpdateDena(int32_t amount) { Write(m_DenaLabel.Get(), CappedCount(amount, kDenaCap)); }
void GUITopBar::UpdateMedal(int32_t amount) { Write(m_MedalLabel.Get(), CappedCount(amount, kMedalCap)); }

// Writes the stored amount plus value to the label and leaves the store as it is. Calls do not add
// up: with 900 stored, a call with 100 shows 1,000 and a following call with 50 shows 950, as long
// as the cap is higher. The next full update writes the stored amount again. Price types without a
// label here are ignored.
void GUITopBar::ClientGoodsUpdate(Type_Price type, int64_t value) {
  GUserDataMgr* user = Store();
  switch (type) {
    case Type_Price::Gold: {
      const GPlayerData* player = GAvatar::FindPlayerData();
      // Without player data the base is 0 and the label shows value alone.
      Write(m_GoldLabel.Get(), CappedCount(value + (player ? player->Gold : 0), kGoldCap));
      return;
    }
    case Type_Price::Crystal:
      Write(m_CrystalLabel.Get(), CappedCount(value + (user ? user->Crystal : 0), kCrystalCap));
      return;
    case Type_Price::Dena: Write(m_DenaLabel.Get(), CappedCount(value + (user ? user->Dena : 0), kDenaCap)); return;
    case Type_Price::FriendshipMedal:
      Write(m_MedalLabel.Get(), CappedCount(value + (user ? user->Medal : 0), kMedalCap));
      return;
    default: return;
  }
}

void GUITopBar::SetOptionSpr(bool isOn) {
  if (GUIDoubleSprBtn* option = m_Option.Get()) option->SetActive(isOn);
}

// Sets the title and hides the label for an empty name. UpdateData later reads the text back from
// the label, so the label itself is where the name is kept.
void GUITopBar::SetCategory(const std::string& strName) {
  GUIKavraFont* label = m_CategoryLabel.Get();
  if (!label) return;
  label->SetText(strName);
  label->gameObject()->SetActive(!strName.empty());
}

// Finds the point for a tooltip from the touched object's position, half its collider and the
// height of the base anchor. An object at (100, -20) with an 80 by 40 box and an anchor at y 300
// gives x 100 + 40 = 140 and y -20 + 300 - 20 = 260. Without a collider the result is the origin.
engine::Vector3 GUITopBar::CalcPos(engine::GameObject* obj) const {
  const engine::WidgetCollider* box = obj ? obj->GetComponent<engine::WidgetCollider>() : nullptr;
  if (!box) return {0, 0, 0};
  const engine::Vector3 local = obj->transform()->localPosition();
  const float anchorY = m_BaseAnchor ? m_BaseAnchor->transform()->localPosition().y : 0.0f;
  return {local.x + box->size.x / 2, local.y + anchorY - box->size.y / 2, 1};
}

// Separate from ShowGoodsToolTip because energy is shown as a count against MAX_VP and has its own
// popup window.
void GUITopBar::ShowToolTip_Energy(engine::GameObject* obj) {
  GUIMgr* windows = Windows();
  GUserDataMgr* user = Store();
  if (!windows || !user) return;
  const std::string value =
      GFormat::Format(UIText(Type_UIGameString::OpenFieldHUD_EnergyCount), user->VP, MAX_VP);
  const GGoodsInfo info{UIText(Type_UIGameString::TopBar_EnergyCurrent), value,
                        UIText(Type_UIGameString::TopBar_EnergyExplain), CalcPos(obj)};
  // The lambda holds its own copy of info, so it stays valid even if the window calls it after
  // this method has returned.
  windows->OpenUI<GUIMiniPopupVPWindow>([info](GUIMiniPopupVPWindow& w) { w.Begin(info); });
}

// Shared by the four currencies; title and explain are Type_UIGameString values passed as
// integers. The amount is not capped here, so the tooltip gives the full number where the label
// stops at its cap.
void GUITopBar::ShowGoodsToolTip(engine::GameObject* obj, int32_t title, int64_t amount, int32_t explain) {
  GUIMgr* windows = Windows();
  if (!windows) return;
  const GGoodsInfo info{UIText(static_cast<Type_UIGameString>(title)), GFormat::Format("{0:#,##0}", amount),
                        UIText(static_cast<Type_UIGameString>(explain)), CalcPos(obj)};
  windows->OpenUI<GUIMiniPopupWindow>([info](GUIMiniPopupWindow& w) { w.Begin(info); });
}

void GUITopBar::ShowToolTip_Gold(engine::GameObject* obj) {
  // Without a user store the amount passed is 0; the other three currencies do the same.
  ShowGoodsToolTip(obj, static_cast<int32_t>(Type_UIGameString::TopBar_GoldCurrent), Store() ? Store()->Gold : 0,
                   static_cast<int32_t>(Type_UIGameString::TopBar_GoldExplain));
}
void GUITopBar::ShowToolTip_Crystal(engine::GameObject* obj) {
  ShowGoodsToolTip(obj, static_cast<int32_t>(Type_UIGameString::TopBar_CrystalCurrent),
                   Store() ? Store()->Crystal : 0, static_cast<int32_t>(Type_UIGameString::TopBar_CrystalExplain));
}
void GUITopBar::ShowToolTip_Dena(engine::GameObject* obj) {
  ShowGoodsToolTip(obj, static_cast<int32_t>(Type_UIGameString::TopBar_DenaCurrent), Store() ? Store()->Dena : 0,
                   static_cast<int32_t>(Type_UIGameString::TopBar_DenaExplain));
}
void GUITopBar::ShowToolTip_Medal(engine::GameObject* obj) {
  ShowGoodsToolTip(obj, static_cast<int32_t>(Type_UIGameString::TopBar_FriendshipMedalCurrent),
                   Store() ? Store()->Medal : 0,
                   static_cast<int32_t>(Type_UIGameString::TopBar_FriendshipMedalExplain));
}

// Returns true for the three plus buttons only; a touch that opens a tooltip ends in the false at
// the bottom, like a touch on none of the parts.
bool GUITopBar::onClick(engine::GameObject* go) {
  if (!go) return false;
  if (go == m_Energy.Get()) {
    ShowToolTip_Energy(go);
  } else if (go == m_Gold.Get()) {
    ShowToolTip_Gold(go);
  } else if (go == m_Crystal.Get()) {
    ShowToolTip_Crystal(go);
  } else if (go == m_Dena.Get()) {
    ShowToolTip_Dena(go);
  } else if (go == m_Medal.Get()) {
    ShowToolTip_Medal(go);
  } else if (go == m_btnPlus_Energy.Get()) {
    // Each plus button leads to the shop tab that sells its goods; for energy that is the
    // Expendable tab.
    GCUtil::MoveShop(Type_ShopTab::Expendable);
    return true;
  } else if (go == m_btnPlus_Gold.Get()) {
    GCUtil::MoveShop(Type_ShopTab::Gold);
    return true;
  } else if (go == m_btnPlus_Cash.Get()) {
    GCUtil::MoveShop(Type_ShopTab::Crystal);
    return true;
  }
  return false;
}

void GUITopBar::OnOption() {
  if (GUIMgr* windows = Windows()) windows->ShowUI<GUITopBarOptionWindow>();
}

// Goes through FadeUI with an empty parameter list, where the option and chat windows use ShowUI.
void GUITopBar::OnMessage() {
  if (GUIMgr* windows = Windows()) windows->FadeUI<GUIWindowMailWindow>({});
}

void GUITopBar::OnChat() {
  if (GUIMgr* ui = GUIMgr::GetIfSafe()) ui->ShowUI<GUIWindowChatWindow>();
}
