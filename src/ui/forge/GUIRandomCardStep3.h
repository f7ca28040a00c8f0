#pragma once
// The card-pack result screen. The backs are dealt from the deal point onto
// the layout of the card count (back i leaves at 0.2 × i s and lands 0.2 s
// later), float 0.24 s after the last landed, and turn into their cards when
// tapped (1 s each: the back turns edge-on, the face turns in) or all at once
// (open all, also at once for a one-card result). Taps during the deal are
// ignored. 0.5 s after the last card turns, the end buttons show: confirm
// (the open-all button's new caption), retry from the same stack, buy again
// for a pack from the shop, and the deck shortcut.
//
// The deck shortcut puts a newly drawn card of the avatar's job into the
// default deck: a copy of the deck goes to the server and becomes the deck on
// the server's acceptance; a refusal shows the server-error box and leaves
// the deck as it was. Otherwise the shortcut opens the deck menu.
//
// A result of no card reaches the end at once with the confirm button.

#include <boost/describe/class.hpp>

#include <map>
#include <memory>
#include <vector>

#include "engine/Routine.h"
#include "engine/tween/Sequence.h"
#include "ui/forge/GUIPopupRandomBoxResult.h"

class DBC_Card;
class GUICard_Base;
class GUIFx;
class GUIKavraFont;
namespace engine {
class AudioSource;
class Sprite;
class Table;
class Widget;
}  // namespace engine

using GUIRandomCardResultBase = GUIPopupRandomBoxResult<const DBC_Card*>;

class GUIRandomCardStep3 : public GUIRandomCardResultBase {
 public:
  engine::Ref<engine::GameObject> m_ShopBtn;
  engine::Ref<GUIKavraFont> m_ShopText;
  engine::Ref<engine::Sprite> m_ShopGoods;
  engine::Ref<engine::GameObject> m_GridBtn;
  engine::Ref<engine::GameObject> FirstDummy;
  std::vector<engine::Ref<engine::Widget>> CardBack;
  engine::Ref<GUIKavraFont> ButtonText;
  engine::Ref<engine::GameObject> ButtonObj;
  engine::Ref<engine::GameObject> RetryActive;
  engine::Ref<engine::GameObject> RetryDisactive;
  engine::Ref<GUIKavraFont> RetryActiveText;
  engine::Ref<GUIKavraFont> RetryDisactiveText;
  engine::Ref<engine::Table> ButtonTable;
  engine::Ref<GUIKavraFont> m_EquipContext;
  engine::Ref<engine::GameObject> m_EquipBtn;
  engine::Ref<engine::GameObject> m_EquipBlockBtn;
  BOOST_DESCRIBE_CLASS(GUIRandomCardStep3, (GUIRandomCardResultBase),
                       (m_ShopBtn, m_ShopText, m_ShopGoods, m_GridBtn, FirstDummy, CardBack, ButtonText, ButtonObj,
                        RetryActive, RetryDisactive, RetryActiveText, RetryDisactiveText, ButtonTable, m_EquipContext,
                        m_EquipBtn, m_EquipBlockBtn),
                       (), ())

  float m_IntervalTime = 0.2f;
  float m_ScaleTime = 0.5f;

  void SetValue(engine::GameObject* layout, const std::vector<const DBC_Card*>& cards, int32_t count,
                int32_t slot) override;
  void onClose() override;

  // Bound in the template.
  void ClickEvent(engine::GameObject* back);
  void OpenOneTime();
  void RetryOpen();
  void On_ShopingAgain();
  void OnClickEquip();

  bool IsEnd() const { return m_IsEnd; }
  bool IsSeqEnd() const { return isSeqEnd; }
  int32_t OpenCount() const { return m_OpenCount; }
  int32_t ResultCount() const { return m_ResultCount; }
  float CardScale() const { return m_CardScale; }
  bool IsEquip() const { return m_IsEquip; }
  uint32_t EquipableCard() const { return m_EquipableCard; }
  const std::vector<engine::Ref<GUICard_Base>>& RewardCards() const { return m_RewardCards; }

 private:
  void Floating();
  void CheckLastCard();
  engine::Routine EndRoutine();
  void SetupEndButtons();
  void ShopEndButtons();
  void BagEndButtons();
  void Dispose();
  void ResetEffects();
  engine::Transform* Back(int32_t i) const;
  engine::Vector3 Place(int32_t i) const;
  void ShowRetry(bool active);
  void HideRetry();

  engine::Ref<engine::GameObject> m_DummyObj;
  std::vector<engine::Ref<GUICard_Base>> m_RewardCards;
  int32_t m_ResultCount = 0;
  int32_t m_OpenCount = 0;
  int32_t m_RetryTargetSlot = 0;
  float m_CardScale = 0.5f;
  bool isSeqEnd = false;
  bool m_IsEnd = false;
  std::vector<std::shared_ptr<GUIFx>> m_FxList;
  std::map<int32_t, std::shared_ptr<GUIFx>> m_SpecialFxList;
  std::vector<engine::Ref<engine::AudioSource>> m_SoundList;
  std::shared_ptr<engine::Sequence> m_rewardSeq;
  std::shared_ptr<engine::Sequence> m_SeqOpenOneTimeReward;
  std::vector<std::shared_ptr<engine::Sequence>> m_SeqFloatringCard;
  std::vector<std::shared_ptr<engine::Sequence>> m_SeqReward;
  uint32_t m_EquipableCard = 0;
  bool m_IsEquip = false;
  engine::Coroutine m_Coroutine;
};

class GUIWndRandomCardStep3 : public GUIWindow {
 public:
  void onCreate() override;
  bool onBack() override;
  void SetInfo(const std::vector<const DBC_Card*>& list, int32_t slot, int32_t shopId);
  // The typed show: the pack's cards, from the bag's slot or the shop's row.
  void Begin(const std::vector<const DBC_Card*>& list, int32_t slot, int32_t shopId) {
    onShow({});
    SetInfo(list, slot, shopId);
  }
  GUIRandomCardStep3* Part() const { return m_CardResult.Get(); }

 private:
  engine::Ref<GUIRandomCardStep3> m_CardResult;
};
