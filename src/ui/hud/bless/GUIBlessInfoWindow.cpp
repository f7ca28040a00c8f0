/*
 * Lists the avatar's blessing auras and keeps their remaining times running. The window filters
 * the aura list and passes the result through its base show; the updater keeps the aura pointers
 * and hands one to each row together with the window. A row whose aura has ended or gone calls the
 * window's UpdateData, which builds the list anew. The auras stay owned by the avatar, so rows
 * check that a pointer is still listed before they read it.
 */
#include "ui/hud/bless/GUIBlessInfoWindow.h"

#include "combat/auras/GAuraBase.h"
#include "combat/auras/GAuraCtrl.h"
#include "core/GFormat.h"
#include "core/GLog.h"
#include "masterdata/tables/DBC_Spell.h"
#include "masterdata/tables/DBC_Spell_Aura.h"
#include "masterdata/types/Type_Aura.h"
#include "player/badges/GNewMarkMgr.h"
#include "player/badges/NewMarkType.h"
#include "startup/GPathUtil.h"
#include "ui/widgets/GCUtil.h"
#include "ui/hud/bless/GUIBlessBuff_ScrollUpdater.h"
#include "ui/hud/bless/GUIBlessBuff_Slot.h"
#include "ui/widgets/GUIKavraFont.h"
#include "ui/widgets/scroll/GUI_Scroller.h"
#include "world/avatar/GAvatar.h"

namespace {
// Null until the avatar is created; both the window and its rows depend on this check.
const GAuraCtrl* AvatarAuras() { return GAvatar::IsCreated() ? GAvatar::Get()->GetAuraCtrl() : nullptr; }
}  // namespace

void GUIBlessInfoWindow::onCreate() {
  m_eZLayer = eZLayer::eTop;
  m_bModal = true;
  m_listPrefabPath = {GPathUtil::Get()->BuildUIPath(kTemplate)};
  GUIWindow::onCreate();
}

void GUIBlessInfoWindow::onInitialize() {
  GUIWindow::onInitialize();
  m_Scroll.Reset(GetComponentInChildren<GUI_Scroller>(true));
  if (GUI_Scroller* scroll = m_Scroll.Get()) {
    auto updater = std::make_shared<GUIBlessBuff_ScrollUpdater>();
    // The owner set here is the window that ChangeScroll passes to each row for its refresh call.
    updater->SetOwner(this);
    scroll->SetUpdater(std::move(updater));
  }
}

void GUIBlessInfoWindow::ShowBlessings() {
  const GAuraCtrl* auras = AvatarAuras();
  if (!auras) {
    GLog::LogWarning("Aura Error");
    return;
  }
  GUIBlessBuff_ScrollUpdater::BlessList list;
  for (const auto& [id, aura] : auras->GetAuraList()) {
    // Entries without an aura or without a table row are skipped, as their type cannot be told.
    const DBC_Spell_Aura* row = aura ? aura->GetTable() : nullptr;
    if (row && row->AuraType == static_cast<int32_t>(Type_Aura::BlessingBuff)) list.emplace_back(id, aura.get());
  }
  // The list travels as one BlessList value, the exact type SetData casts to; any other type would
  // be ignored there.
  GUIWindow::onShow({list});
  if (GUI_Scroller* scroll = m_Scroll.Get()) scroll->UpdateData();
}

// The parameters are ignored: the list is always read afresh from the avatar, on opening as on
// refresh.
void GUIBlessInfoWindow::onShow(const ObjectArray& /*Param*/) { ShowBlessings(); }
void GUIBlessInfoWindow::UpdateData() { ShowBlessings(); }

void GUIBlessInfoWindow::onClose() {
  GUIWindow::onClose();
  if (GNewMarkMgr* marks = GNewMarkMgr::Get()) marks->ClearInfo(NewMarkType::OpenFieldBuff);
}

bool GUIBlessInfoWindow::onClick(engine::GameObject* go) {
  GUIWindow::onClick(go);
  // Only the close button counts as handled here; the base has seen the click in either case.
  if (!go || go->GetName() != kCloseButton) return false;
  CloseWindow(false);
  return true;
}

// Closes whatever the base answers, but returns that answer to the caller.
bool GUIBlessInfoWindow::onBack() {
  const bool handled = GUIWindow::onBack();
  CloseWindow(false);
  return handled;
}

// --- the list

void GUIBlessBuff_ScrollUpdater::SetData(const std::any& data) {
  const auto* list = std::any_cast<BlessList>(&data);
  // Data of another type leaves the former rows in place.
  if (!list) return;
  // Starts a new, empty list, so rows are replaced and not added to; with no blessings the list
  // exists but has no rows.
  m_Datas.emplace();
  for (const auto& entry : *list) m_Datas->push_back(entry.second);
}

void GUIBlessBuff_ScrollUpdater::ChangeScroll(engine::GameObject* obj, int /*wrapIndex*/, int realIndex) {
  // Indices outside the list are ignored, so a list that has become shorter is not read past its
  // end.
  if (!obj || realIndex < 0 || realIndex >= GetDataCount()) return;
  GUIScrollViewItemBase* item = obj->GetComponentInChildren<GUIScrollViewItemBase>(true);
  if (!item) {
    GLog::LogWarning(obj->GetName());
    return;
  }
  // The cast to GUIWndBase* matters: SetValue unpacks the owner with any_cast, which accepts only
  // that exact pointer type.
  item->SetValue({(*m_Datas)[static_cast<size_t>(realIndex)], static_cast<GUIWndBase*>(m_Owner.Get())});
}

// --- a row

std::string GUIBlessBuff_Slot::RemainText(const GAuraBase& aura) {
  return GCUtil::GetTimeByExpire(aura.GetEndTime(), UITimeType::ToSec, Type_UIGameString::None, false, false);
}

const GAuraBase* GUIBlessBuff_Slot::Aura() const {
  const GAuraCtrl* auras = AvatarAuras();
  if (!m_AuraBase || !auras) return nullptr;
  // Compares addresses only and does not read through m_AuraBase, which may point to an aura the
  // list has already released.
  for (const auto& [id, aura] : auras->GetAuraList())
    if (aura.get() == m_AuraBase) return m_AuraBase;
  return nullptr;
}

void GUIBlessBuff_Slot::SetValue(const ObjectArray& Param) {
  if (Param.size() != 2) return;
  const auto* aura = std::any_cast<const GAuraBase*>(&Param[0]);
  // A null aura empties the row, and Update then does nothing for it.
  if (!aura || !*aura) {
    m_AuraBase = nullptr;
    return;
  }
  m_AuraBase = *aura;
  const DBC_Spell* spell = DBC_Spell::GetById(m_AuraBase->GetAuraData().SpellId);
  if (!spell) return;
  m_Timmer.Restart();
  const auto* owner = std::any_cast<GUIWndBase*>(&Param[1]);
  m_Owner.Reset(owner ? *owner : nullptr);
  const std::string time = RemainText(*m_AuraBase);
  if (time.empty()) GLog::LogWarning("Server Time is Changed!!!!!!");
  if (GUIKavraFont* label = m_Title.Get()) label->SetText(spell->SpellName());
  // The spell's script serves as the format text and AuraValue01 as its one argument.
  if (GUIKavraFont* label = m_Description.Get()) label->SetText(GFormat::Format(spell->Script(), spell->AuraValue01));
  if (GUIKavraFont* label = m_RemainTime.Get()) label->SetText(time);
}

void GUIBlessBuff_Slot::Update() {
  if (!m_AuraBase) return;
  m_Timmer.Update();
  const GAuraBase* aura = Aura();
  const std::string time = aura ? RemainText(*aura) : std::string();
  // Empty in two cases: the avatar no longer carries the aura, or its end time has passed.
  if (time.empty()) {
    // Cleared before the owner is told, because the rebuild may call SetValue on this same row and
    // the new aura must not be wiped afterwards. It also keeps the row from asking again in the
    // next frame.
    m_AuraBase = nullptr;
    if (GUIWndBase* owner = m_Owner.Get()) owner->UpdateData();
    return;
  }
  if (GUIKavraFont* label = m_RemainTime.Get()) label->SetText(time);
}
