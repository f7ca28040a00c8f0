#pragma once
// The card loading pages: a card of the avatar's class from the loading-card
// rows of the page's kind, with its name, class, grade, school, mana cost and
// stars (GUILoadingPageCard), its school and the school's texts
// (GUILoadingPageCardEx), or the awakening tip (GUILoadingPageCardAwaken).
// The rows are read once per page object.

#include <vector>

#include "ui/lobby/GUILoadingBase.h"

class DBC_Card;
class DBC_Loading_Card;
class GUIKavraFont;
namespace engine {
class Sprite;
}

class GUILoadingPageCard : public GUILoadingBase {
 public:
  void onInitialize() override;
  void onShow(const ObjectArray& Param) override;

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

 protected:
  const char* PageName() const override { return "GUILoadingPageCard"; }
  std::vector<const DBC_Loading_Card*> m_CardList;
};

class GUILoadingPageCardEx : public GUILoadingBase {
 public:
  void onInitialize() override;
  void onShow(const ObjectArray& Param) override;

  engine::Ref<engine::Sprite> m_UISchool;
  engine::Ref<GUIKavraFont> m_CardSchool;
  engine::Ref<GUIKavraFont> m_SchoolScript;
  engine::Ref<GUIKavraFont> m_EffectScript;
  engine::Ref<engine::GameObject> CardDummy;
  BOOST_DESCRIBE_CLASS(GUILoadingPageCardEx, (), (m_UISchool, m_CardSchool, m_SchoolScript, m_EffectScript, CardDummy),
                       (), ())

 protected:
  const char* PageName() const override { return "GUILoadingPageCardEx"; }
  std::vector<const DBC_Loading_Card*> m_CardList;
};

class GUILoadingPageCardAwaken : public GUILoadingBase {
 public:
  void onInitialize() override;
  void onShow(const ObjectArray& Param) override;

  engine::Ref<GUIKavraFont> m_TipScript;
  engine::Ref<engine::GameObject> CardDummyLeft;
  engine::Ref<engine::GameObject> CardDummyRight;
  BOOST_DESCRIBE_CLASS(GUILoadingPageCardAwaken, (), (m_TipScript, CardDummyLeft, CardDummyRight), (), ())

 protected:
  const char* PageName() const override { return "GUILoadingPageCardAwaken"; }
  std::vector<const DBC_Loading_Card*> m_CardList;
};
