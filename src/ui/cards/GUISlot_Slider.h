#pragma once
// The drop-up choice selector of the sort menus and the member picker. The
// main button shows the current choice (m_MainBtn.Data, which owners read and
// apply again after their list changed); touching it opens the choice popup
// (GUISlotSelecter_PopupWindow), one button per choice stacked upward, the
// first choice nearest; a choice applies through UpdateData, the one road by
// which a choice reaches the owner: the main button takes it (unless it holds
// that very object), the subclass sorts (MySort), the list closes and the
// owner's completion runs when asked.
//
// States: FoldIn while the list is shown, FoldOut while it is closed. A popup
// closed by its background or the back key leaves FoldIn; the next touch on
// the main button opens it again. Main thread only.

#include <boost/describe/class.hpp>

#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/widgets/InterfaceEventHandler.h"
#include "ui/cards/GUISlotForSlider.h"

class GUISlot_Slider : public engine::Behaviour, public engine::InterfaceEventHandler {
 public:
  enum class State : int32_t { FoldIn = 0, FoldOut = 1 };
  using Action = std::function<void()>;

  engine::Ref<GUISlotForSlider> m_MainBtn;
  int32_t m_OffsetY = 0;
  int32_t m_OffsetX = 0;
  BOOST_DESCRIBE_CLASS(GUISlot_Slider, (), (m_MainBtn, m_OffsetY, m_OffsetX), (), ())

  int32_t m_SlotCount = 8;
  int32_t m_Width = 250;
  int32_t m_Height = 120;
  std::vector<GSliderChoice> m_ObjectList;
  Action m_OnCompleted;
  bool m_IsMoveUp = true;
  State CurState = State::FoldIn;

  // Rebuilds the choices (MyInitData) and the main button at the default
  // index (-1: none); no sort and no completion.
  void Initialize(int32_t SetDefaultIdx, Action onCompleted, bool moveUp);
  void UpdateData(const GSliderChoice& data, bool callcomplete);
  // Copies the value into the main button unless it already holds that same
  // non-null object; true when it copied.
  bool CurUpdate(const GSliderChoice& data);
  // The main button shows the value: no sort, no hide, no completion.
  void SetNotExitDefault(const GSliderChoice& data);
  void AddObject(GSliderChoice data) { m_ObjectList.push_back(std::move(data)); }
  const std::vector<GSliderChoice>& GetObjectList() const { return m_ObjectList; }
  GSliderChoice GetObjectData(int32_t index) const;
  int32_t GetAllHeight(int32_t addCount) const { return m_Height * (addCount + m_SlotCount); }
  engine::Vector3 GetBasicBtnPos() const;
  void MainBtnChangebyOrder(bool upMode) { InnerMainBtnChangebyOrder(upMode); }

  virtual void CustomUpdate() {}
  virtual void MyInitData() {}
  // Closes the choice popup.
  virtual void Close();
  virtual void MySort(const GSliderChoice& /*choice*/) {}
  virtual void InnerMainBtnChangebyOrder(bool /*upMode*/) {}
  virtual void ShowBtns();
  virtual void HideBtns();
  virtual void InitializeUI(int32_t index);
  // A press that begins closes the list.
  void OnPress(bool isDown) override;
};

// A slider without choices of its own: its owner adds them. Any press on it,
// and a ShowBtns that leaves it closed, close the popup.
class GUISlotSelecter : public GUISlot_Slider {
 public:
  void ShowBtns() override;
  void OnPress(bool isDown) override;
};
