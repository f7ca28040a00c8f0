#pragma once
// The card-result panel of the enchant and awaken result screens: a title, a
// card face ("Card_CardCommon", taken from the pool under m_CardDummy on the
// first show and given back on Close) and up to five effect rows, each the
// effect kind's name and the card's effect text with its tags filled.

#include <boost/describe/class.hpp>

#include <cstdint>
#include <string>
#include <vector>

#include "cards/collection/GCardScriptTagRequest.h"
#include "engine/Component.h"

class GUICard_Base;
class GUIKavraFont;

class GUICardDeck_ResultInfoSlot : public engine::Behaviour {
 public:
  engine::Ref<GUIKavraFont> m_Title;
  engine::Ref<GUIKavraFont> m_Value;
  BOOST_DESCRIBE_CLASS(GUICardDeck_ResultInfoSlot, (), (m_Title, m_Value), (), ())

  void SetData(const std::string& title, const std::string& value);
};

class GUICardDeck_ResultInfo : public engine::Behaviour {
 public:
  engine::Ref<GUIKavraFont> m_Title;
  engine::Ref<engine::GameObject> m_CardDummy;
  std::vector<engine::Ref<GUICardDeck_ResultInfoSlot>> m_Slots;
  BOOST_DESCRIBE_CLASS(GUICardDeck_ResultInfo, (), (m_Title, m_CardDummy, m_Slots), (), ())

  void Show(const std::string& title, int32_t tableID);
  // The five effect rows of the card shown.
  void UpdateData();
  void CombineEffectScript(int32_t name, const std::string& describe, int32_t index);
  // The face back to the pool; no card.
  void Close();

  GUICard_Base* BaseData() const;
  int32_t TableId() const { return m_TableId; }

 private:
  engine::Ref<GUICard_Base> m_BaseData;
  GCardScriptTagRequest m_ScriptReq;
  int32_t m_TableId = 0;
};
