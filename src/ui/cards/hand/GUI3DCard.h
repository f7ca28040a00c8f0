#pragma once
// The host of the battle hand's state machine, a part of the card window
// (GUI3DCardWindow). It owns one state object per eCardState for its whole
// life, keeps the current and previous state and holds the references to the
// hand's widgets (set on the window's template). Server records, touches and
// animation completions reach the current state through it; only the hand
// manager (GUICardMgr) calls it.
//
// Change is the state host's (core/GStateHost.h): the old state's OnEnd, then
// the new one's OnBegin, inside the call; a begin may change again, changing
// into the current state re-runs OnEnd and OnBegin on the same object, and an
// identifier with nothing registered changes nothing. A change never stops the
// routines of the state it leaves.

#include <boost/describe/class.hpp>
#include <memory>

#include "cards/hand/eCardState.h"
#include "core/GStateHost.h"
#include "ui/cards/hand/GCardState.h"
#include "ui/framework/GUIWndBase.h"

class GUICard;
class GUICardBaseList;
class GUICardDeck;
class GUICardHands;
class GUICardUsed;
class GUICardChase;
class GUICardOutList;
class GUICardFullHandsExchange;
class GUICardHandsShuffle;
class GUICardPreview;
class GUICardLeftName;
class GUICardRecall;
class GUIShuffle;
struct NDCardAddToHands;
namespace engine {
class ObjectTemplate;
}

class GUI3DCard : public GUIWndBase {
 public:
  std::shared_ptr<engine::ObjectTemplate> m_CardRef;
  engine::Ref<GUICardBaseList> m_CardBaseList;
  engine::Ref<GUICardDeck> m_CardDeck;
  engine::Ref<GUICardHands> m_CardHands;
  engine::Ref<GUIShuffle> m_Suffle;
  engine::Ref<GUICardUsed> m_CardUsed;
  engine::Ref<GUICardChase> m_CardChase;
  engine::Ref<GUICardOutList> m_CardOutList;
  engine::Ref<GUICardFullHandsExchange> m_CardFullHandsExchange;
  engine::Ref<GUICardHandsShuffle> m_CardHandsSuffle;
  engine::Ref<GUICardPreview> m_LongTabPreview;
  engine::Ref<GUICardLeftName> m_CardName;
  engine::Ref<GUICardRecall> m_CardRecall;
  engine::Ref<engine::GameObject> m_CoverTouchArea;
  engine::Ref<engine::Transform> m_CardOffset01;
  engine::Ref<engine::Transform> m_CardOffset02;
  BOOST_DESCRIBE_CLASS(GUI3DCard, (),
                       (m_CardRef, m_CardBaseList, m_CardDeck, m_CardHands, m_Suffle, m_CardUsed, m_CardChase,
                        m_CardOutList, m_CardFullHandsExchange, m_CardHandsSuffle, m_LongTabPreview, m_CardName,
                        m_CardRecall, m_CoverTouchArea, m_CardOffset01, m_CardOffset02),
                       (), ())

  void Init();
  // Empties the state table; the current and previous state go with it.
  void Unregister() { m_States.Clear(); }
  template <class T>
  void AddState(eCardState state) {
    AddState(state, std::make_unique<T>());
  }
  // Registers `created` under `state` unless something is registered there (or it is null).
  void AddState(eCardState state, std::unique_ptr<GCardState> created) { m_States.Add(state, std::move(created)); }
  void Change(eCardState NewState, engine::Component* owner, const CardStateArg& arg);
  void RecvState(const CardStateRecord& data);
  void RecvCardAdd(const NDCardAddToHands& recv);
  void RecvGameStart();
  void AddDeckCard(GUICard* card);

  GCardState* GetState() const { return m_States.Current(); }
  GCardState* GetState(eCardState state) const { return m_States.Get(state); }
  GCardState* GetPreviousState() const { return m_States.Previous(); }
  eCardState GetStateType() const { return m_States.CurrentKey(); }
  eCardState GetPreviousStateType() const { return m_States.PreviousKey(); }
  bool GetEnable() const;
  void SetEnable(bool value);
  float GetCardOffset() const;
  float GetCardLocalOffset() const;
  // The host's teardown: every registered state's Destory.
  void OnDestory();

  void Update() override;

 private:
  GStateHost<eCardState, GCardState> m_States;
};
