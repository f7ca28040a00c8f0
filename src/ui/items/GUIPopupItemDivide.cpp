/*
 * Runs the quantity popup around one whole number, m_Step, from which the slider position, the
 * texts and the confirmed count are derived. Slider changes, drags and the plus and minus
 * callbacks all end in SetCountValue, which clamps the step and redraws. Call SetString before
 * ShowPopup: it stores the texts and layout but does not redraw them.
 */
#include "ui/items/GUIPopupItemDivide.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/widgets/Slider.h"
#include "ui/framework/GUIMgr.h"
#include "ui/items/GUIItemDividePress.h"
#include "ui/items/GUIWindowPopupItemDivide.h"
#include "ui/widgets/GUIKavraFont.h"

void GUIPopupItemDivide::SetString(GDivideStringType type, Type_UIGameString string1, Type_UIGameString string2) {
  m_DivideType = type;
  const bool two = type == GDivideStringType::Two;
  if (engine::GameObject* g = TwoGroup.Get()) g->SetActive(two);
  if (engine::GameObject* g = OneGroup.Get()) g->SetActive(!two);
  m_GameString = string1;
  m_GameString2 = string2;
}

void GUIPopupItemDivide::ShowPopup(int32_t maxCount, int32_t price, std::function<void(int32_t)> clickAction) {
  GUIWndBase::onShow(ObjectArray{});
  m_Price = price;
  m_ConfirmAction = std::move(clickAction);
  CurCount = 0;
  // A maximum of 10 gives steps 0 to 9, starting at step 0, count 1. The floor of 0 keeps the
  // range valid for std::clamp in SetCountValue.
  MaxCount = std::max(0, maxCount - 1);
  m_Step = 0;
  ShowStep();
  for (const auto& press : {MinusPressEvent, PlusPressEvent})
    if (GUIItemDividePress* p = press.Get()) p->SetEvent([this] { OnPlus(); }, [this] { OnMinus(); });
  RefreshUI();
}

void GUIPopupItemDivide::RefreshUI() {
  const int32_t n = SelectedCount();
  if (m_DivideType == GDivideStringType::Two) {
    if (GUIKavraFont* top = Count_Top.Get()) top->SetText(m_GameString, n);
    // Widened before multiplying: 50000000 * 99 = 4950000000 would overflow 32 bits.
    if (GUIKavraFont* bottom = Count_Bottom.Get())
      bottom->SetText(m_GameString2, static_cast<int64_t>(m_Price) * n);
  } else if (GUIKavraFont* count = Count.Get()) {
    count->SetText(m_GameString, n);
  }
}

void GUIPopupItemDivide::ShowStep() {
  // With a single step MaxCount is 0, and the test avoids dividing by it.
  if (engine::Slider* slider = m_Slider.Get())
    slider->SetValue(MaxCount > 0 ? static_cast<float>(m_Step) / static_cast<float>(MaxCount) : 0.0f);
}

void GUIPopupItemDivide::SetCountValue(float curCount) {
  // NaN is replaced first, as std::lround gives no defined result for it.
  const float c = std::isnan(curCount) ? 0.0f : curCount;
  m_Step = std::clamp(static_cast<int32_t>(std::lround(c)), 0, MaxCount);
  ShowStep();
  RefreshUI();
}

// With MaxCount 9, a value of 0.5 becomes 4.5, rounds to step 5 and selects count 6; the slider
// then snaps to 5/9.
void GUIPopupItemDivide::OnSliderChanged(float val) {
  const float v = std::isnan(val) ? 0.0f : std::clamp(val, 0.0f, 1.0f);
  SetCountValue(v * static_cast<float>(MaxCount));
}

void GUIPopupItemDivide::OnPlus() {
  if (m_Step < MaxCount) SetCountValue(static_cast<float>(m_Step + 1));
}

void GUIPopupItemDivide::OnMinus() {
  if (m_Step > 0) SetCountValue(static_cast<float>(m_Step - 1));
}

void GUIPopupItemDivide::OnConfirm() {
  // The callback may open another window: it is taken first, the window closed after.
  std::function<void(int32_t)> action = std::move(m_ConfirmAction);
  // A moved-from std::function has an unspecified state, so it is emptied explicitly; a repeated
  // confirm then has nothing to call.
  m_ConfirmAction = nullptr;
  const int32_t n = SelectedCount();
  if (action && n > 0) action(n);
  if (GUIMgr* ui = GUIMgr::Get()) ui->CloseUI<GUIWindowPopupItemDivide>(false);
}

void GUIPopupItemDivide::OnCancel() {
  m_ConfirmAction = nullptr;
  if (GUIMgr* ui = GUIMgr::Get()) ui->CloseUI<GUIWindowPopupItemDivide>(false);
}

bool GUIPopupItemDivide::onDrag(engine::GameObject* go, engine::Vector2 delta) {
  engine::Slider* slider = m_Slider.Get();
  // Only drags on the slider's own object are handled, and a bar without width would mean dividing
  // by zero.
  if (!slider || !go || go != slider->gameObject() || slider->fullSize <= 0) return false;
  // A drag of 40 on a bar of 200 adds 0.2.
  OnSliderChanged(slider->value() + delta.x / static_cast<float>(slider->fullSize));
  return true;
}

void GUIPopupItemDivide::onClose() {
  for (const auto& press : {MinusPressEvent, PlusPressEvent})
    if (GUIItemDividePress* p = press.Get()) p->Initialize();
  GUIWndBase::onClose();
}
