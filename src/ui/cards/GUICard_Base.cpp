/*
 * Draws one card onto whatever widgets a template has. An instance id is resolved through
 * GCardDeckMgr to a table row, and from there the id path joins the direct row path in
 * SetUIFromDBC, which sets marks, icons and picture and then the texts through SetLabels.
 * m_ShowAddoption is shared state that must be set before the texts are made, since both the level
 * and the description read it.
 */
#include "ui/cards/GUICard_Base.h"

#include <string>

#include "cards/collection/GCardDeckMgr.h"
#include "core/GLog.h"
#include "engine/GameObject.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TextureWidget.h"
#include "masterdata/enumtables/DBC_Type_CardRare.h"
#include "masterdata/enumtables/DBC_Type_School.h"
#include "masterdata/enumtables/DBC_Type_SpellUsage.h"
#include "masterdata/tables/DBC_Card.h"
#include "masterdata/store/GLocalizeMgr.h"
#include "ui/widgets/GCUtil.h"
#include "ui/lobby/GScriptTagFormat.h"
#include "ui/widgets/GUIActiveMgr.h"
#include "ui/widgets/GUIKavraFont.h"
#include "ui/widgets/texture/GUITextureUtil.h"

namespace {

void SetLabel(const engine::Ref<GUIKavraFont>& label, const std::string& text) {
  if (GUIKavraFont* l = label.Get()) l->SetText(text);
}

void CopyLabel(const engine::Ref<GUIKavraFont>& to, const engine::Ref<GUIKavraFont>& from) {
  if (to.Get() && from.Get()) to->SetText(from->GetText());
}

}  // namespace

void GUICard_Base::OnCreate() { ScriptReq(); }

void GUICard_Base::CheckPicture() { GCUtil::InitCheck(m_SprMainIcon.Get(), "GUICard_Base"); }

// Created on first use, so a draw that comes before Awake still finds a request; OnCreate merely
// makes it early.
GCardScriptTagRequest& GUICard_Base::ScriptReq() {
  if (!m_ScriptReq) m_ScriptReq = std::make_unique<GCardScriptTagRequest>();
  return *m_ScriptReq;
}

bool GUICard_Base::SetUIFromDBC(const DBC_Card* card, bool showAdd) {
  if (!card) return false;
  m_TableID = card->ID;
  m_ShowAddoption = showAdd;
  ShowRarity(m_Grade.Get(), m_Grid.Get(), card->CardRare);
  if (engine::Sprite* job = m_SprJob.Get()) GCUtil::SetJobIcon(job, card->Job);
  GUITextureUtil::SetCardIcon(m_SprMainIcon.Get(), card->IconName);
  ShowSchool(m_SprSchool.Get(), card->CardSchool);
  SetLabels(*card);
  return true;
}

void GUICard_Base::SetLabels(const DBC_Card& card) {
  SetEnchantLv(card);
  // Without a label for the result, the tag formatting is not run at all.
  if (m_Info.Get()) SetScript(&card);
  SetLabel(m_NameCard, card.CardName());
  SetLabel(m_Mana, std::to_string(card.ConsumeMP));
  if (m_Definition.Get())
    m_Definition->SetText(card.CardDefinition());
  else
    GLog::LogWarning("Prefab Setting PLZ");
  // A missing usage row leaves the label's old text, while a row outside 1 to 3 yields an empty
  // string that blanks it.
  if (const std::optional<std::string> usage = UsageText(card.UsageType)) SetLabel(m_UsageType, *usage);
}

void GUICard_Base::ShowRarity(GUIActiveMgr* grade, engine::Grid* grid, int32_t rare) {
  if (!DBC_Type_CardRare::GetById(rare)) {
    GLog::LogWarning("Rare is Null : {0}", rare);
    return;
  }
  // The marks are switched before the grid lays them out, so the layout works on the new set.
  if (grade) grade->UnderIdxOn(rare);
  if (grid) grid->Reposition();
}

bool GUICard_Base::ShowSchool(engine::Sprite* sprite, int32_t school) {
  if (!DBC_Type_School::GetById(school)) {
    GLog::LogWarning("School is Null : {0}", school);
    return false;
  }
  if (sprite) GCUtil::SetSchoolIcon(sprite, school);
  return true;
}

std::optional<std::string> GUICard_Base::UsageText(int32_t usage) {
  const DBC_Type_SpellUsage* row = DBC_Type_SpellUsage::GetById(usage);
  if (!row) {
    GLog::LogWarning("DBC_Type_SpellUsage does not exist Id : {0}", usage);
    return std::nullopt;
  }
  Type_UIGameString id = Type_UIGameString::None;
  switch (usage) {
    case 1: id = Type_UIGameString::Card_Common_Combat; break;
    case 2: id = Type_UIGameString::Card_Common_Defense; break;
    case 3: id = Type_UIGameString::Card_Common_Special; break;
    default: return std::string();
  }
  return GLocalizeMgr::Get()->FormatByUIString(id, row->Name());
}

void GUICard_Base::SetEnchantLv(const DBC_Card& card) {
  GUIKavraFont* label = m_EnchantLv.Get();
  if (!label) return;
  int32_t level = card.CardLevel;
  // The addition is looked up by table id, not instance id: CardLevel 3 with an addition of 2
  // shows 5, or 3 when m_ShowAddoption is off.
  if (m_ShowAddoption) level += GCardDeckMgr::Get()->Card_GetAddTypeStates(card.ID);
  label->SetText(Type_UIGameString::Card_CardInfo_CurrentPlusLevel, level);
}

std::string GUICard_Base::GetScript(const DBC_Card* card) {
  if (!card) return {};
  // One request object serves card after card, so it must be pointed at this card before Format
  // receives it.
  ScriptReq().UpdateID(card->ID, m_ShowAddoption);
  return GScriptTagFormat::Format(card->Script(), {GScriptTagFormat::Arg(&ScriptReq())});
}

void GUICard_Base::SetScript(const DBC_Card* card) {
  if (!card) return;
  if (GUIKavraFont* info = m_Info.Get()) info->SetText(GetScript(card));
}

void GUICard_Base::SetUIFromID(uint32_t cardID, bool active, bool showAdd) {
  m_ShowAddoption = showAdd;
  _SetUIFromID(cardID, active);
}

void GUICard_Base::UpdateData(bool showAdd) {
  m_ShowAddoption = showAdd;
  // A hidden face only stores the flag here and is not redrawn, because activeSelf is passed on as
  // `active`.
  _SetUIFromID(m_ID, gameObject()->activeSelf());
}

void GUICard_Base::_SetUIFromID(uint32_t cardID, bool active) {
  if (active) {
    const GCardData* card = GCardDeckMgr::Get()->Card_Find(cardID);
    // An unknown id returns before m_ID and SetActive, so the face keeps its previous card and
    // visibility.
    if (!card) {
      GLog::LogCounter0("This Card GUID is Wrong In CardDeck_BaseCard");
      return;
    }
    // Stored before the row lookup, so a card without a row is still shown under its own id, with
    // its drawing emptied.
    m_ID = cardID;
    if (const DBC_Card* row = DBC_Card::GetById(card->EntryID)) {
      SetUIFromDBC(row, m_ShowAddoption);
    } else {
      // The face must not go on showing the card it held before under this id.
      GLog::LogWarning("DBC_Card have not this Data. TableID : {0}", card->EntryID);
      ClearDrawing();
    }
  }
  gameObject()->SetActive(active);
}

// Keeps m_ID, since the owned card exists and only its row is missing.
void GUICard_Base::ClearDrawing() {
  m_TableID = 0;
  GUITextureUtil::FreeIcon(m_SprMainIcon.Get());
  if (GUIActiveMgr* grade = m_Grade.Get()) grade->UnderIdxOn(0);
  for (const engine::Ref<GUIKavraFont>* label : {&m_Info, &m_NameCard, &m_UsageType, &m_EnchantLv, &m_Mana,
                                                 &m_Definition})
    SetLabel(*label, "");
}

// Copies what the other face displays instead of looking the card up again, so no table row or
// owned card is needed.
bool GUICard_Base::CopyUIFromAnother(const GUICard_Base* other) {
  if (!other) return false;
  if (engine::TextureWidget* tex = m_SprMainIcon.Get()) {
    const engine::TextureWidget* from = other->m_SprMainIcon.Get();
    GUITextureUtil::CopyTexture(tex, from ? from->mainTexture() : nullptr);
  }
  if (engine::Sprite* school = m_SprSchool.Get(); school && other->m_SprSchool.Get())
    school->SetSpriteName(other->m_SprSchool->spriteName());
  if (engine::Sprite* job = m_SprJob.Get(); job && other->m_SprJob.Get())
    job->SetSpriteName(other->m_SprJob->spriteName());
  CopyLabel(m_NameCard, other->m_NameCard);
  CopyLabel(m_Mana, other->m_Mana);
  CopyLabel(m_EnchantLv, other->m_EnchantLv);
  CopyLabel(m_UsageType, other->m_UsageType);
  m_TableID = other->m_TableID;
  m_ID = other->m_ID;
  return true;
}

// Unlike ClearDrawing, this drops the instance id but leaves the texts and m_TableID until the
// next draw.
void GUICard_Base::Clear() {
  m_ID = 0;
  GUITextureUtil::FreeIcon(m_SprMainIcon.Get());
}

void GUICard_Base::OnFree() { GUITextureUtil::FreeIcon(m_SprMainIcon.Get()); }
