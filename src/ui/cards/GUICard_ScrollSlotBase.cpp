/*
 * Fills the items of the recycling card lists and gives back what they borrowed. The base item and
 * the card-making row each borrow a pooled card face through AllocFace and pass the data on to it,
 * while GUICard_EditSlot writes to its own widgets. Data arrives through SetValue as loosely typed
 * parameters, and OnFree undoes the allocation so that the item can serve another entry. m_IsAlloc
 * and m_Instance together record whether the face was asked for and whether there is one.
 */
#include "ui/cards/GUICard_ScrollSlotBase.h"

#include <any>

#include "cards/collection/GCardDeckMgr.h"
#include "core/GLog.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TextureWidget.h"
#include "engine/widgets/Widget.h"
#include "masterdata/enumtables/DBC_Type_School.h"
#include "masterdata/store/GLocalizeMgr.h"
#include "masterdata/tables/DBC_Card.h"
#include "ui/cards/GUICardDeck_CommonCard.h"
#include "ui/cards/GUICardDeck_Zoom.h"
#include "ui/cards/GUICard_Base.h"
#include "ui/cards/growth/GUICardDeck_Generate.h"
#include "ui/framework/GUIFx.h"
#include "ui/framework/GUIFxMgr.h"
#include "ui/framework/GUIMgr.h"
#include "ui/widgets/itemslot/GItemIconMgr.h"
#include "ui/widgets/gauge/GUIGageBase.h"
#include "ui/widgets/GUIKavraFont.h"
#include "ui/framework/GUIParam.h"
#include "ui/widgets/texture/GUITextureUtil.h"

namespace {

// A uint32_t is taken as it is and other types go through GUIParam::ToInt64. An empty array or a
// value that does not convert gives 0.
uint32_t IdOf(const ObjectArray& param) {
  if (param.empty()) return 0;
  if (const auto* id = std::any_cast<uint32_t>(&param[0])) return *id;
  int64_t value = 0;
  return GUIParam::ToInt64(param[0], value) ? static_cast<uint32_t>(value) : 0;
}

void SetLabel(const engine::Ref<GUIKavraFont>& label, const std::string& text) {
  if (GUIKavraFont* l = label.Get()) l->SetText(text);
}

}  // namespace

GUICardDeck_CommonCard* GUICard_ScrollSlotBase::Instance() const { return m_Instance.Get(); }

// The Inventory type draws on its own widgets, so taking a face for it would put a second card
// under the row.
void GUICard_ScrollSlotBase::OnAlloc() {
  GUIScrollViewItemBase::OnAlloc();
  if (m_Type != GUICard_SlotCtrl::eType::Inventory) AllocFace(gameObject());
}

void GUICard_ScrollSlotBase::AllocFace(engine::GameObject* parent) {
  if (m_IsAlloc) return;
  // Set before the pool is asked, so a repeated OnAlloc, such as the one SetValue makes, does not
  // take a second face.
  m_IsAlloc = true;
  if (const GUICardDeck_CommonCard* face = m_Instance.Get()) {
    const engine::Transform* parent = face->transform()->parent();
    GLog::LogWarning("?????????????? why instance??????? Parent : {0}", parent ? parent->gameObject()->GetName() : "");
    return;
  }
  GUIMgr* ui = GUIMgr::Get();
  engine::GameObject* go = ui ? ui->AllocRecycleUI("Card_CardEdit", parent) : nullptr;
  GUICardDeck_CommonCard* face = go ? go->GetComponent<GUICardDeck_CommonCard>() : nullptr;
  if (!face) {
    GLog::LogWarning("Card_CardEdit");
    return;
  }
  m_Instance.Reset(face);
  face->Initialize(m_Type, nullptr, nullptr, {}, {}, engine::Vector3::zero(), false);
}

// Calls OnAlloc itself, so a value may come before the scroll view's own allocation. The bonus
// flag is optional and stays false when Param has one entry.
void GUICard_ScrollSlotBase::SetValue(const ObjectArray& Param) {
  if (!m_Instance.Get() && m_IsAlloc) return;
  OnAlloc();
  bool showAdd = false;
  if (Param.size() > 1) GUIParam::ToBool(Param[1], showAdd);
  if (GUICardDeck_CommonCard* face = m_Instance.Get()) face->SetUIFromID(IdOf(Param), true, showAdd);
}

// The callbacks are stored in the face, so without one this call has no effect.
void GUICard_ScrollSlotBase::SetCallBack(Action act, GUIWndBase* window) {
  if (GUICardDeck_CommonCard* face = m_Instance.Get()) face->SetCallBack(std::move(act), window);
}

// The face is cleared before it goes back to the pool, so that its next user does not start with
// this card. Resetting m_IsAlloc lets the next OnAlloc take a face again.
void GUICard_ScrollSlotBase::OnFree() {
  GUICardDeck_CommonCard* face = m_Instance.Get();
  if (!face) return;
  m_IsAlloc = false;
  face->Clear();
  if (GUIMgr* ui = GUIMgr::Get()) ui->FreeRecycleUI(face->gameObject());
  m_Instance.Reset();
}

void GUICard_EditSlot::SetValue(const ObjectArray& Param) {
  // A recycled row may still be playing the effect of the card it showed before.
  HideFx();
  m_ShowAddoption = true;
  _SetUIFromID(IdOf(Param), true);
}

void GUICard_EditSlot::SetUIFromID(uint32_t cardID, bool active, bool showAdd) {
  m_ShowAddoption = showAdd;
  _SetUIFromID(cardID, active);
}

// An unknown id is logged and leaves the row as it was, its visibility included. With active false
// the id is not looked up and the row is just hidden.
void GUICard_EditSlot::_SetUIFromID(uint32_t cardID, bool active) {
  if (active) {
    const GCardData* card = GCardDeckMgr::Get()->Card_Find(cardID);
    if (!card) {
      GLog::LogCounter0("This Card GUID is Wrong In CardDeck_BaseCard");
      return;
    }
    m_ID = cardID;
    if (const DBC_Card* row = DBC_Card::GetById(card->EntryID)) SetUIFromDBC(row, m_ShowAddoption);
  }
  gameObject()->SetActive(active);
}

// Also fills the row straight from the table, without an owned card, so m_ID is not touched here.
// A null row returns false and changes nothing.
bool GUICard_EditSlot::SetUIFromDBC(const DBC_Card* card, bool showAdd) {
  if (!card) return false;
  m_TableID = card->ID;
  m_ShowAddoption = showAdd;
  GUICard_Base::ShowRarity(m_Grade.Get(), m_Grid.Get(), card->CardRare);
  GUICard_Base::ShowSchool(m_SprSchool.Get(), card->CardSchool);
  GUITextureUtil::SetCardIcon(m_SprMainIcon.Get(), card->IconName);
  SetLabels(*card);
  return true;
}

void GUICard_EditSlot::SetLabels(const DBC_Card& card) {
  GLocalizeMgr* texts = GLocalizeMgr::Get();
  int32_t level = card.CardLevel;
  // The bonus is added to the table's level before formatting: level 3 with a bonus of 2 is shown
  // as 5.
  if (m_ShowAddoption) level += GCardDeckMgr::Get()->Card_GetAddTypeStates(card.ID);
  const std::string enchant = texts->FormatByUIString(Type_UIGameString::Card_CardInfo_CurrentPlusLevel, level);
  const std::string usage = GUICard_Base::UsageText(card.UsageType).value_or("");
  if (!DBC_Type_School::GetById(card.CardSchool))
    GLog::LogWarning("School is Null : {0}", card.CardSchool);
  else if (m_SprSchool.Get())
    SetLabel(m_School, DBC_Type_School::ToColorString(card.CardSchool));
  SetLabel(m_Mana, texts->FormatByUIString(Type_UIGameString::Card_Common_MPConsum, std::to_string(card.ConsumeMP)));
  SetLabel(m_NameCard, usage + " " + card.CardName() + " " + enchant);
  SetLabel(m_Definition, card.CardDefinition());
}

void GUICard_EditSlot::Clear() {
  m_ID = 0;
  GUITextureUtil::FreeIcon(m_SprMainIcon.Get());
}

void GUICard_EditSlot::ShowFx() {
  // Removing the old effect first keeps the row to one effect, since m_Fx holds a single handle.
  HideFx();
  GUIFxMgr* fx = GUIFxMgr::Get();
  if (!fx) return;
  m_Fx = fx->AddFx(m_FxWidget.Get(), "EF_UI_Card_Equip_02", false, true, GUIFxMgr::eZLayer::eMax);
  if (m_Fx) m_Fx->m_IsOnce = true;
}

void GUICard_EditSlot::HideFx() {
  if (!m_Fx) return;
  // The manager may already be gone when a row is disabled or freed, so the handle is dropped
  // either way.
  if (GUIFxMgr::IsSafe()) GUIFxMgr::Get()->Remove(m_Fx);
  m_Fx.reset();
}

// The base call finds no face on an Inventory row and returns early; the effect and the picture
// are this class's own to release.
void GUICard_EditSlot::OnFree() {
  GUICard_ScrollSlotBase::OnFree();
  HideFx();
  GUITextureUtil::FreeIcon(m_SprMainIcon.Get());
}

void GUICard_EditSlot::OnClick() {
  // The ids are copied into the callback, so the window gets the tapped card even if the row shows
  // another by then.
  if (GUIMgr* ui = GUIMgr::GetIfSafe())
    ui->OpenUI<GUICardDeck_CardZoomInventoryWindow>(
        [target = GUICardDeck_Zoom::Target{GUICardDeck_Zoom::ePos::Left, {}, m_TableID, m_ID}](
            GUICardDeck_CardZoomInventoryWindow& w) { w.Begin(target); });
}

// Calls the scroll item's OnAlloc and not the card slot's, which would put the face under the item
// itself; AllocFace works once, so m_Dummy would then be passed over.
void GUICardDeck_CardCreateScrollItem::OnAlloc() {
  GUIScrollViewItemBase::OnAlloc();
  AllocFace(m_Dummy.Get() ? m_Dummy.Get() : gameObject());
}

void GUICardDeck_CardCreateScrollItem::SetValue(const ObjectArray& Param) {
  if (!m_Instance.Get() && m_IsAlloc) return;
  OnAlloc();
  const DBC_Card* card = nullptr;
  if (!Param.empty())
    if (const auto* row = std::any_cast<const DBC_Card*>(&Param[0])) card = *row;
  GUICardDeck_CommonCard* face = m_Instance.Get();
  if (!face) return;
  face->SetUIFromDBC(card, false);
  face->gameObject()->SetActive(true);
  if (card) m_CardID = card->ID;
}

// Here maxCount is the number required and valueCount the number owned: 5 and 3 read as "3/5". The
// icon is taken while m_SlotsIndex is kNoIcon, so repeated updates do not take a second one.
void GUICardDeck_CardCreateScrollItem::UpdateData(int32_t maxCount, int32_t valueCount, const std::string& name,
                                                  int32_t matId) {
  SetLabel(m_MaterialName, name);
  if (GUIGageBase* gage = m_Gage.Get()) gage->UpdateData(valueCount, true, maxCount);
  SetLabel(m_Count, std::to_string(valueCount) + "/" + std::to_string(maxCount));
  if (m_SlotsIndex == kNoIcon && m_RewardDummy.Get())
    m_SlotsIndex = GItemIconMgr::Get()->AllocIcon(matId, GItemSlotType::Medium, m_RewardDummy.Get(), 1);
}

// The base call goes first because the check after it looks at the m_Instance that call resets.
void GUICardDeck_CardCreateScrollItem::OnFree() {
  GUICard_ScrollSlotBase::OnFree();
  if (!m_Instance.Get() && m_RewardDummy.Get()) CloseItem();
}

void GUICardDeck_CardCreateScrollItem::CloseItem() {
  GItemIconMgr::Get()->FreeIcon(m_SlotsIndex);
  // Back to kNoIcon, so that the next UpdateData takes a new icon.
  m_SlotsIndex = kNoIcon;
}

void GUICardDeck_CardCreateScrollItem::ClickAction() { GUICardDeck_GenerateNpcWindow::ShowReadyOfOpenWindow(m_CardID); }
