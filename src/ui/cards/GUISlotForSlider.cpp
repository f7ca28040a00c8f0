/*
 * Turns a choice value into a button's place, text and click action. The slider or its popup hands
 * over the value and an index; UpdateData stores the value, positions the button and then calls
 * the virtual CustomUpdate, which draws from Data. A click goes back to the parent slider, either
 * to open the list or to apply Data.
 */
#include "ui/cards/GUISlotForSlider.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "masterdata/types/Type_UIGameString.h"
#include "ui/cards/GUISlot_Slider.h"
#include "ui/widgets/GUIKavraFont.h"
#include "ui/framework/GUIParam.h"

int32_t GUISlotForSlider::ToInt(const GSliderChoice& choice) {
  if (!choice) return 0;
  // The pointer form of any_cast gives null on another type instead of throwing, so the generic
  // conversion below gets its turn.
  if (const auto* id = std::any_cast<Type_UIGameString>(choice.get())) return static_cast<int32_t>(*id);
  int64_t value = 0;
  return GUIParam::ToInt64(*choice, value) ? static_cast<int32_t>(value) : 0;
}

bool GUISlotForSlider::CopyFromAnother(const GSliderChoice& rhs) {
  Data = rhs;
  CustomUpdate();
  return true;
}

void GUISlotForSlider::Initialze(const GSliderChoice& data, int32_t index, int32_t /*width*/, int32_t height,
                                 bool isDefault, bool moveUp) {
  IsMoveUp = moveUp;
  Data = data;
  IsDefault = isDefault;
  UpdateData(data, index, height, 0, 0);
}

void GUISlotForSlider::UpdateData(const GSliderChoice& data, int32_t index, int32_t height, int32_t offsetX,
                                  int32_t offsetY) {
  Data = data;
  const GUISlot_Slider* parent = Parent.Get();
  const engine::Vector3 base = parent ? parent->GetBasicBtnPos() : engine::Vector3::zero();
  const int32_t h = IsMoveUp ? height : -height;
  // Index 2 at height 40 with no offsets lands 80 above the main button with IsMoveUp and 80 below
  // without; index 0 stays on it.
  const int32_t step = index * (offsetY + h);
  transform()->SetLocalPosition(engine::Vector3(base.x + offsetX, base.y + step, base.z));
  CustomUpdate();
}

void GUISlotForSlider::On_Click() {
  GUISlot_Slider* parent = Parent.Get();
  if (!parent) return;
  if (IsDefault)
    parent->ShowBtns();
  else
    parent->UpdateData(Data, true);
}

void GUISlotForSimple::CustomUpdate() {
  GUIKavraFont* label = m_GFonts.empty() ? nullptr : m_GFonts[0].Get();
  if (!label) return;
  if (!Data) label->SetText("Invailable Value in This Slot");
  if (const int32_t id = ToInt(Data)) label->SetText(static_cast<Type_UIGameString>(id));
}
