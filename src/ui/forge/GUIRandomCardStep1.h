#pragma once
// The first two steps of a card pack's reveal, after the server's answer to a
// first opening. Step 1: the pack scales in (0.5 s), floats, and waits for a
// tap (taken at once, during the scale-in too; a second tap is ignored); the
// guide label fades and, `WaitSecond` after the tap, step 2 opens with the
// pack's position. Step 2: the seven card backs fly to the goal one 0.1 s
// after another (0.9 s in all); then the result flash is asked for and both
// steps close. The back key does nothing in either step.

#include <boost/describe/class.hpp>

#include <memory>
#include <vector>

#include "engine/tween/Sequence.h"
#include "ui/framework/GUIWindowBase.h"

class DBC_Card;
class GUIFx;
class GUIKavraFont;
namespace engine {
class AudioSource;
class TweenAlpha;
class TweenScale;
class Widget;
}  // namespace engine

class GUIRandomCardStep1 : public GUIWndBase {
 public:
  engine::Ref<engine::Widget> CardBack;
  engine::Ref<engine::Transform> Card;
  engine::Ref<engine::TweenScale> CardScale;
  float WaitSecond = 0.5f;
  engine::Ref<GUIKavraFont> GuideLabel;
  engine::Ref<engine::TweenAlpha> LabelFade;
  BOOST_DESCRIBE_CLASS(GUIRandomCardStep1, (), (CardBack, Card, CardScale, WaitSecond, GuideLabel, LabelFade), (), ())

  void SetItem(const std::vector<const DBC_Card*>& data, int32_t itemSlot);
  void ClickCard();
  void onClose() override;

  bool IsWait() const { return isWait; }

 private:
  void FloatingCard();
  void OnComplete();

  bool isWait = false;
  engine::Ref<engine::AudioSource> fxSound;
  std::vector<std::shared_ptr<GUIFx>> m_FxList;
  std::vector<const DBC_Card*> m_Data;
  int32_t m_ItemSlot = -1;
  std::shared_ptr<engine::Sequence> sequence;
};

class GUIWndRandomCardStep1 : public GUIWindow {
 public:
  void onCreate() override;
  void SetInfo(const std::vector<const DBC_Card*>& data, int32_t itemSlot);
  // The typed show: the pack's cards, opened from the bag's slot.
  void Begin(const std::vector<const DBC_Card*>& data, int32_t itemSlot) {
    onShow({});
    SetInfo(data, itemSlot);
  }
  GUIRandomCardStep1* Part() const { return m_CardOpenStep1.Get(); }

 private:
  engine::Ref<GUIRandomCardStep1> m_CardOpenStep1;
};

class GUIRandomCardStep2 : public GUIWndBase {
 public:
  engine::Ref<engine::Transform> Card1, Card2, Card3, Card4, Card5, Card6, Card7;
  engine::Ref<engine::GameObject> DummyGoal;
  BOOST_DESCRIBE_CLASS(GUIRandomCardStep2, (), (Card1, Card2, Card3, Card4, Card5, Card6, Card7, DummyGoal), (), ())

  float m_Duration = 0.3f;
  float m_WaitTime = 0.1f;

  void SetRandomBoxInfo(const std::vector<const DBC_Card*>& data, int32_t slot, const engine::Vector3& basePos);
  // Asks for the flash without closing the steps (for the template).
  void OnCompleteEffect();
  void onClose() override;

  const std::vector<engine::Ref<engine::Transform>>& Cards() const { return m_Cards; }

 private:
  void OnComplete();
  engine::Routine NextSeq();

  std::vector<engine::Ref<engine::Transform>> m_Cards;
  engine::Vector3 m_BasePosition;
  std::shared_ptr<GUIFx> m_Fx;
  std::vector<const DBC_Card*> m_Data;
  int32_t m_ItemSlot = -1;
};

class GUIWndRandomCardStep2 : public GUIWindow {
 public:
  void onCreate() override;
  void SetRandomBoxInfo(const std::vector<const DBC_Card*>& data, int32_t slot, const engine::Vector3& basePos);
  // The typed show: the pack's cards from the bag's slot, dealt from basePos.
  void Begin(const std::vector<const DBC_Card*>& data, int32_t slot, const engine::Vector3& basePos) {
    onShow({});
    SetRandomBoxInfo(data, slot, basePos);
  }
  GUIRandomCardStep2* Part() const { return m_CardOpenStep2.Get(); }

 private:
  engine::Ref<GUIRandomCardStep2> m_CardOpenStep2;
};
