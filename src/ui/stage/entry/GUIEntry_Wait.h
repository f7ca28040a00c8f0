#pragma once
// The single-entry wait (training, weekday dungeon): the stage's header, the
// deck choice and a 5 s real-time count-down that locks the deck with 2 s
// left and runs the caller's start action at 0. Shown with { field id,
// Type_Mode }. The window does not close itself: the server's answer to the
// start changes the mode, which closes every window; the back key closes it
// without a start.

#include <functional>
#include <optional>
#include <vector>

#include <boost/describe/class.hpp>

#include "engine/widgets/Sprite.h"
#include "engine/widgets/TextureWidget.h"
#include "masterdata/types/Type_Mode.h"
#include "ui/framework/GUIWndBase.h"
#include "ui/widgets/GUIKavraFont.h"

class GUICardDeck_DeckRadioCtrl;
class GUIEntryCounter;

class GUIEntry_Wait : public GUIWndBase {
 public:
  static constexpr float kCount = 5.0f;
  static constexpr float kDeckLockAt = 3.0f;

  engine::Ref<GUIEntryCounter> m_Counter;
  engine::Ref<GUIKavraFont> m_CountDescribe;
  engine::Ref<GUICardDeck_DeckRadioCtrl> m_SelectDeck;
  std::vector<engine::Ref<engine::GameObject>> m_Modes;
  engine::Ref<GUIKavraFont> m_Title;
  engine::Ref<GUIKavraFont> m_TrainName;
  engine::Ref<engine::Sprite> m_WeekDiffIcon;
  engine::Ref<GUIKavraFont> m_WeekDiffName;
  engine::Ref<GUIKavraFont> m_WeekDayDay;
  engine::Ref<GUIKavraFont> m_WeekDayName;
  engine::Ref<engine::TextureWidget> m_WeekDayFieldImage;
  BOOST_DESCRIBE_CLASS(GUIEntry_Wait, (),
                       (m_Counter, m_CountDescribe, m_SelectDeck, m_Modes, m_Title, m_TrainName, m_WeekDiffIcon,
                        m_WeekDiffName, m_WeekDayDay, m_WeekDayName, m_WeekDayFieldImage),
                       (), ())

  int m_FieldId = -1;
  std::function<void()> m_CallBack;

  // The field and mode of the coming show (its window's Begin hands them
  // over); a show without them shows no field and keeps the header.
  void SetNext(int32_t fieldId, Type_Mode mode) { m_Next = Next{fieldId, mode}; }
  void onShow(const ObjectArray& Param) override;
  void onClose() override;
  void AddCallBack(std::function<void()> act) { m_CallBack = std::move(act); }
  void TimmerWait();
  void SelectPause();
  void Entry();

 private:
  struct Next {
    int32_t fieldId = -1;
    Type_Mode mode{};
  };
  std::optional<Next> m_Next;
  void SetHeader(int32_t mode);
};
