#pragma once
// The enchant tab's page and its result screen.
//
// GUICardDeck_Enchant raises the one selected card by a level: it shows the
// card's current and next level, the gold of its reinforcement row and the
// row's three materials with the owned counts (every bag stack summed) and
// the required ones. The first two materials are needed; the third is an
// option the player adds with a toggle once it is owned in its count. Accept
// asks (10716) and sends the upgrade; too little gold (10719) or material
// (10704) offers the gold shop instead; a refusal shows the internal error.
//
// GUICardDeck_EnchantRes: after a build-up of 2 s it shows success (10710) or
// failure (10711) with the card and its effect rows; back is allowed 3.5 s
// after the show. A screen that cannot show a result (a wrong parameter list,
// no card row, an outcome that is neither) frees the card request at once and
// allows back.
//
// Labels: 0 current level, 1 next level, 2 the option's description, 3 gold,
// 4 guide. Sprites: 0 shown with a card, 1 the option's mark.

#include <boost/describe/class.hpp>

#include <any>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cards/collection/EnchantRes.h"
#include "engine/Routine.h"
#include "net/protocol/records/CardMessages.h"
#include "ui/cards/GUICardDeck_BaseWindow.h"
#include "ui/widgets/msgbox/GUIContentsMessgeBox.h"
#include "ui/widgets/GUIResult_Window.h"

class DBC_Card;
class DBC_Card_Reinforcement;
class DBC_Item;
class GCardData;
class GUICardDeck_ConfirmCtrl;
class GUICardDeck_ResultInfo;
class GUIItemSlot;
class GUIMaterialInfo;
class GUIFx;

class GUICardDeck_Enchant : public GUICardDeck_SelectedCardsList {
 public:
  const int32_t TOTALCNT = 3;
  const float SCALE = 1.0f;
  const int32_t NEXT_ADDCARDLV = 1;
  const int32_t MSG_TO_STORE = 1;
  const int32_t MSG_TO_EXDARK = 2;
  const int32_t MSG_TO_STORE_FORGOLD = 5;
  const int32_t MSG_APPLYQUEST = 6;

  std::vector<engine::Ref<GUIMaterialInfo>> m_ReqMaterials;
  engine::Ref<GUICardDeck_ConfirmCtrl> m_ConfirmCtrl;
  engine::Ref<engine::GameObject> m_AddMatDummy;
  BOOST_DESCRIBE_CLASS(GUICardDeck_Enchant, (GUICardDeck_SelectedCardsList),
                       (m_ReqMaterials, m_ConfirmCtrl, m_AddMatDummy), (), ())

  void onInitialize() override;
  void onShow(const ObjectArray& params) override;
  void onVisible() override;
  void UpdateData() override;
  void onClose() override;
  void onDestory() override;

  void OnUseOptionItem();
  void OnMoveStore();
  void OnMoveExtractDark();
  void OnAccept();
  void SendOk();
  void OnDecline();
  void Recv_Success(const std::any& reply);
  void Recv_Failed(int32_t code);
  void MoveStore();
  void MoveExDark();

  bool UseOption() const { return m_UseOption; }
  const std::vector<int32_t>& MatIdxs() const { return m_MatIdxs; }
  GUIItemSlot* RewardSlot() const { return m_RewardSlot.Get(); }
  // The first two materials are owned in their counts (the third never blocks).
  bool AcceptConditonOk() const;
  // All three are.
  bool ClickAddConditonOk() const;

 private:
  void ShowItem(int32_t itemId);
  bool UpdateReinforeceTable();
  void NoneSelected();
  bool MaterialsOwned(size_t count) const;

  GUIContentsMessgeBox m_MBox;
  engine::Ref<GUIItemSlot> m_RewardSlot;
  engine::Ref<GUICardDeck_CardEnchantWindow> m_CastOwner;
  std::vector<const DBC_Item*> m_TableItems;
  std::vector<int32_t> m_TableReqCnt;
  const DBC_Card_Reinforcement* m_TableReinforce = nullptr;
  std::vector<uint32_t>* m_SelectedCards = nullptr;
  bool m_UseOption = false;
  GCardData* m_Data = nullptr;
  std::vector<int32_t> m_MatIdxs;
};

class GUICardDeck_EnchantRes : public GUIResult_Window {
 public:
  engine::Ref<GUICardDeck_ResultInfo> m_Info;
  BOOST_DESCRIBE_CLASS(GUICardDeck_EnchantRes, (GUIResult_Window), (m_Info), (), ())

  void onInitialize() override { GUIResult_Window::onInitialize(); }
  void onShow(const ObjectArray& params) override;
  void onClose() override;
  void On_Back() override;

  EnchantRes Result() const { return m_Result; }
  const DBC_Card* ShownCard() const { return m_DBCData; }
  // The answer of the coming show (its window's Begin hands it over); a show
  // without one leaves at once.
  void SetNext(const NDCardUpgrade& reply) { m_Next = reply; }

 private:
  std::optional<NDCardUpgrade> m_Next;
  void SetData(EnchantRes outcome, const NDCardUpgrade* reply);
  // Leaving at once: the request freed, back allowed.
  void EndEarly();
  engine::Routine ShowTime();
  void ShowResult();

  std::shared_ptr<GUIFx> m_FxFront;
  std::shared_ptr<GUIFx> m_FxBG;
  EnchantRes m_Result = EnchantRes::NotTry;
  std::string m_TitleLabel;
  const DBC_Card* m_DBCData = nullptr;
  engine::Coroutine m_Routine;
};
