/*
 * Presents a card by its table ID alone, with no owned card needed. Show borrows a pooled face
 * once and reuses it for later cards, then UpdateData feeds the five effect columns to
 * CombineEffectScript, one row each. m_TableId links these steps and must be stored before the
 * rows are filled, because both the table lookup and the tag request read it.
 */
#include "ui/cards/GUICardDeck_ResultInfo.h"

#include "core/GLog.h"
#include "engine/GameObject.h"
#include "masterdata/enumtables/DBC_Type_CardEffect.h"
#include "masterdata/tables/DBC_Card.h"
#include "ui/cards/GUICard_Base.h"
#include "ui/framework/GUIMgr.h"
#include "ui/lobby/GScriptTagFormat.h"
#include "ui/widgets/GUIKavraFont.h"

void GUICardDeck_ResultInfoSlot::SetData(const std::string& title, const std::string& value) {
  if (GUIKavraFont* t = m_Title.Get()) t->SetText(title);
  if (GUIKavraFont* v = m_Value.Get()) v->SetText(value);
}

GUICard_Base* GUICardDeck_ResultInfo::BaseData() const { return m_BaseData.Get(); }

void GUICardDeck_ResultInfo::Show(const std::string& title, int32_t tableID) {
  gameObject()->SetActive(true);
  if (GUIKavraFont* label = m_Title.Get()) label->SetText(title);
  m_TableId = tableID;
  if (!m_BaseData.Get()) {
    GUIMgr* ui = GUIMgr::Get();
    engine::GameObject* go = ui && m_CardDummy.Get() ? ui->AllocRecycleUI("Card_CardCommon", m_CardDummy.Get()) : nullptr;
    GUICard_Base* face = go ? go->GetComponent<GUICard_Base>() : nullptr;
    if (!face) {
      // An object without the expected component goes straight back to the pool. It can only exist
      // if ui did, so ui needs no second test.
      if (go) ui->FreeRecycleUI(go);
      GLog::LogWarning("Base Create Failed");
      return;
    }
    m_BaseData.Reset(face);
  }
  m_BaseData->SetUIFromDBC(DBC_Card::GetById(tableID), false);
  UpdateData();
}

void GUICardDeck_ResultInfo::UpdateData() {
  const DBC_Card* card = DBC_Card::GetById(m_TableId);
  if (!card) {
    GLog::LogWarning("This Card GUID is Wrong In CardDeck_BaseCard");
    return;
  }
  CombineEffectScript(card->SpellEffect01, card->EffectValue01, 0);
  CombineEffectScript(card->SpellEffect02, card->EffectValue02, 1);
  CombineEffectScript(card->SpellEffect03, card->EffectValue03, 2);
  CombineEffectScript(card->SpellEffect04, card->EffectValue04, 3);
  CombineEffectScript(card->SpellEffect05, card->EffectValue05, 4);
}

void GUICardDeck_ResultInfo::CombineEffectScript(int32_t name, const std::string& describe, int32_t index) {
  // The number of slots is not fixed in code: with three slots, effects 4 and 5 (indices 3 and 4)
  // are logged and skipped.
  if (index < 0 || index >= static_cast<int32_t>(m_Slots.size())) {
    GLog::LogWarning("Out of range");
    return;
  }
  GUICardDeck_ResultInfoSlot* slot = m_Slots[index].Get();
  if (!slot) return;
  // Kind 0 means the card has no effect in this column. The row is hidden, and shown again once a
  // later card fills it.
  if (name == 0) {
    slot->gameObject()->SetActive(false);
    return;
  }
  const DBC_Type_CardEffect* effect = DBC_Type_CardEffect::GetById(name);
  slot->gameObject()->SetActive(true);
  // The request must carry the current table ID before Format uses it to fill the tags.
  m_ScriptReq.UpdateID(m_TableId, true);
  slot->SetData(effect ? effect->Name() : std::string(),
                GScriptTagFormat::Format(describe, {GScriptTagFormat::Arg(&m_ScriptReq)}));
}

void GUICardDeck_ResultInfo::Close() {
  if (GUICard_Base* face = m_BaseData.Get())
    if (GUIMgr* ui = GUIMgr::Get()) ui->FreeRecycleUI(face->gameObject());
  // The empty reference makes the next Show borrow a new face instead of drawing on the returned
  // one.
  m_BaseData.Reset();
  m_TableId = 0;
}
