/*
 * Puts one recycled card under the dummy position and fills it from the card table. The card is
 * allocated on the first show and kept in CardIcon, so a repeated show only refills it, until
 * closing returns it to the UI pool.
 */
#include "ui/stage/adventure/GUIAdventureCardInfo.h"

#include <any>

#include "engine/GameObject.h"
#include "masterdata/tables/DBC_Card.h"
#include "ui/cards/GUICard_Base.h"
#include "ui/framework/GUIMgr.h"

void GUIAdventureCardInfo::onShow(const ObjectArray& Param) {
  GUIWndBase::onShow(Param);
  // The pointer form of any_cast gives null instead of throwing when Param[0] is not an int32_t,
  // so a wrong parameter ends like an unknown id.
  const int32_t* cardId = Param.empty() ? nullptr : std::any_cast<int32_t>(&Param[0]);
  if (!CardIcon.Get()) {
    GUIMgr* ui = GUIMgr::Get();
    engine::GameObject* card = ui && CardDummyPosition.Get() ? ui->AllocRecycleUI("Card_CardCommon", CardDummyPosition.Get()) : nullptr;
    CardIcon.Reset(card ? card->GetComponent<GUICard_Base>() : nullptr);
    if (!CardIcon.Get()) {
      // CardIcon holds nothing at this point, so onClose could not return this object; it has to
      // be freed here.
      if (card) ui->FreeRecycleUI(card);
      CloseWindow(false);
      return;
    }
  }
  const DBC_Card* row = cardId ? DBC_Card::GetById(*cardId) : nullptr;
  if (!row) {
    CloseWindow(false);
    return;
  }
  CardIcon.Get()->SetUIFromDBC(row, false);
}

void GUIAdventureCardInfo::onClose() {
  GUIWndBase::onClose();
  if (GUICard_Base* card = CardIcon.Get())
    if (GUIMgr::IsSafe()) GUIMgr::Get()->FreeRecycleUI(card->gameObject());
  CardIcon.Reset();
}

void GUIAdventureCardInfo::OnCancel() { CloseWindow(false); }
