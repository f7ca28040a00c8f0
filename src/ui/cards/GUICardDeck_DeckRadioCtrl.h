#pragma once
// Two small controls of other windows' templates.
//
// GUICardDeck_DeckRadioCtrl: the deck selector of the battle-entry windows,
// one radio button (GUICardDeck_RadioDeck) per deck of the player, the
// default deck selected at the start, the chosen deck recorded in the card
// manager as the selected deck (also a choice made before the selector's
// first frame), and a lock cover shown while the choice may not change. It
// sends nothing to the server. A deck button given no deck hides itself; one
// whose deck has no cards ignores taps.
//
// GUICardDeck_ConfirmCtrl: the accept and decline buttons of the growth and
// consume windows, with the two callbacks and the buttons' active look.

#include <boost/describe/class.hpp>

#include <any>
#include <cstdint>
#include <functional>
#include <string>

#include "ui/widgets/tabs/GUIRadioCtrl.h"
#include "ui/widgets/tabs/GUIRadioItem.h"

class GUIDoubleSprBtn;
class GUIKavraFont;

class GUICardDeck_DeckRadioCtrl : public GUIRadioCtrl {
 public:
  engine::Ref<engine::GameObject> m_SelectLock;
  BOOST_DESCRIBE_CLASS(GUICardDeck_DeckRadioCtrl, (), (m_SelectLock), (), ())

  void Start() override;
  void Initialize() override;
  void InsertDatas();
  void SelectDefault();
  void Send_ChangeDeck(bool state);
  void InputLock(bool isLock);

 private:
  bool m_Hooked = false;
};

class GUICardDeck_RadioDeck : public GUIRadioItem {
 public:
  engine::Ref<GUIKavraFont> m_Count;
  engine::Ref<engine::GameObject> m_Empty;
  BOOST_DESCRIBE_CLASS(GUICardDeck_RadioDeck, (GUIRadioItem), (m_Count, m_Empty), (), ())

  void OnClick() override;
  std::any GetData() override { return m_Key; }
  // A deck (GCardDeckData), or none to hide the button.
  void SetData(const std::any& data) override;

  const std::string& Key() const { return m_Key; }
  int32_t CardsCount() const { return m_CardsCount; }

 private:
  std::string m_Key;
  int32_t m_CardsCount = 0;
};

class GUICardDeck_ConfirmCtrl : public engine::Behaviour {
 public:
  using Action = std::function<void()>;

  engine::Ref<GUIDoubleSprBtn> m_Accept;
  engine::Ref<GUIDoubleSprBtn> m_Decline;
  BOOST_DESCRIBE_CLASS(GUICardDeck_ConfirmCtrl, (), (m_Accept, m_Decline), (), ())

  void Initialize(Action success, Action fail) {
    m_ActAccept = std::move(success);
    m_ActDecline = std::move(fail);
  }
  void ActiveCtrl(bool isActive, bool isDecline);
  void ActiveCtrl(bool isActive) { ActiveCtrl(isActive, isActive); }
  virtual void OnAccept() {
    if (m_ActAccept) m_ActAccept();
  }
  virtual void OnDecline() {
    if (m_ActDecline) m_ActDecline();
  }

 private:
  Action m_ActAccept;
  Action m_ActDecline;
};
