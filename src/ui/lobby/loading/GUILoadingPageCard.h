#pragma once
// The card loading pages: a card of the avatar's class from the loading-card
// rows of the page's kind, shown as a card face (taken from the window
// manager's recycling pool under the page's anchor, given back when the page
// closes), with its name, class, grade, school, mana cost, description and
// stars (GUILoadingPageCard), its school and the school's texts
// (GUILoadingPageCardEx), or the material card beside its awakened card and
// the awakening tip (GUILoadingPageCardAwaken). The rows are read once per
// page object.

#include <vector>

#include "ui/lobby/loading/GUILoadingBase.h"

class DBC_Card;
class DBC_Loading_Card;
class GUICard_Base;
class GUIKavraFont;
namespace engine {
class Sprite;
}

class GUILoadingPageCard : public GUILoadingBase {
 public:
  void onInitialize() override;
  void onShow(const ObjectArray& Param) override;
  void onClose() override;

  engine::Ref<GUIKavraFont> m_LoadingCardName;
  engine::Ref<GUIKavraFont> m_LoadingCardClass;
  engine::Ref<GUIKavraFont> m_LoadingCardGrade;
  engine::Ref<GUIKavraFont> m_LoadingCardProperty;
  engine::Ref<GUIKavraFont> m_LoadingCardManaConsume;
  engine::Ref<GUIKavraFont> m_LoadingCardScript;
  engine::Ref<engine::Sprite> m_JobTypeMark;
  engine::Ref<engine::Sprite> m_CardPropertyMark;
  std::vector<engine::Ref<engine::GameObject>> m_StarList;
  engine::Ref<engine::GameObject> CardDummy;
  BOOST_DESCRIBE_CLASS(GUILoadingPageCard, (),
                       (m_LoadingCardName, m_LoadingCardClass, m_LoadingCardGrade, m_LoadingCardProperty,
                        m_LoadingCardManaConsume, m_LoadingCardScript, m_JobTypeMark, m_CardPropertyMark, m_StarList,
                        CardDummy),
                       (), ())

  // The rows of the avatar's class and of `loadingType`; a uniform random one
  // of them (none when the list is empty).
  static std::vector<const DBC_Loading_Card*> RowsOf(int32_t loadingType);
  static const DBC_Loading_Card* Pick(const std::vector<const DBC_Loading_Card*>& rows);
  // The face `face` holds (one is taken from the pool under `anchor` when it
  // holds none), at the anchor's place and drawn from `card`; null (with a
  // warning naming `page`) when no face can be had.
  static GUICard_Base* ShowFace(engine::Ref<GUICard_Base>& face, engine::GameObject* anchor, const DBC_Card* card,
                                const char* page);
  // Clears the face and gives it back to the pool.
  static void FreeFace(engine::Ref<GUICard_Base>& face);

  GUICard_Base* CardBase() const { return m_CardBase.Get(); }

 protected:
  const char* PageName() const override { return "GUILoadingPageCard"; }
  std::vector<const DBC_Loading_Card*> m_CardList;
  engine::Ref<GUICard_Base> m_CardBase;
};

class GUILoadingPageCardEx : public GUILoadingBase {
 public:
  void onInitialize() override;
  void onShow(const ObjectArray& Param) override;
  void onClose() override;

  engine::Ref<engine::Sprite> m_UISchool;
  engine::Ref<GUIKavraFont> m_CardSchool;
  engine::Ref<GUIKavraFont> m_SchoolScript;
  engine::Ref<GUIKavraFont> m_EffectScript;
  engine::Ref<engine::GameObject> CardDummy;
  BOOST_DESCRIBE_CLASS(GUILoadingPageCardEx, (), (m_UISchool, m_CardSchool, m_SchoolScript, m_EffectScript, CardDummy),
                       (), ())

  GUICard_Base* CardBase() const { return m_CardBase.Get(); }

 protected:
  const char* PageName() const override { return "GUILoadingPageCardEx"; }
  std::vector<const DBC_Loading_Card*> m_CardList;
  engine::Ref<GUICard_Base> m_CardBase;
};

class GUILoadingPageCardAwaken : public GUILoadingBase {
 public:
  void onInitialize() override;
  void onShow(const ObjectArray& Param) override;
  void onClose() override;

  engine::Ref<GUIKavraFont> m_TipScript;
  engine::Ref<engine::GameObject> CardDummyLeft;
  engine::Ref<engine::GameObject> CardDummyRight;
  BOOST_DESCRIBE_CLASS(GUILoadingPageCardAwaken, (), (m_TipScript, CardDummyLeft, CardDummyRight), (), ())

  GUICard_Base* NormalCard() const { return m_NormalCard.Get(); }
  GUICard_Base* AwakenCard() const { return m_AwakenCard.Get(); }

 protected:
  const char* PageName() const override { return "GUILoadingPageCardAwaken"; }
  std::vector<const DBC_Loading_Card*> m_CardList;
  engine::Ref<GUICard_Base> m_NormalCard;
  engine::Ref<GUICard_Base> m_AwakenCard;
};
