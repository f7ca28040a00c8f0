#pragma once
// One mission in a mission window: its text, reward text and icon, progress
// numbers and gauge, the reward and "Go" buttons and the cleared mark. The
// slot only holds the parts; the control of its category (GUIMission_Ctrl)
// fills them from a server record or a table row and runs the buttons.
//
// Contract: the control is made once by Initialize and dropped by Clear; a
// slot without control ignores the fill and the buttons. Pooled slots are
// cleared before they go back to the pool. Main thread only.

#include <boost/describe/class.hpp>

#include <cstdint>
#include <memory>
#include <vector>

#include "core/ObjectArray.h"
#include "engine/Component.h"
#include "engine/Object.h"

class GUIKavraFont;
class GUIDoubleSprBtn;
class GUIGageBase;
class GUIMission_Ctrl;
namespace engine {
class Sprite;
class Widget;
}  // namespace engine

class GUIMission_CommonSlot : public engine::Behaviour {
 public:
  // [0] mission text, [1] reward text, [2] current value, [3] target value, [4] name.
  std::vector<engine::Ref<GUIKavraFont>> m_Labels;
  // [0] mission icon.
  std::vector<engine::Ref<engine::Sprite>> m_Sprites;
  engine::Ref<GUIDoubleSprBtn> m_LastBtn;  // the look of the last-mission preview
  engine::Ref<GUIDoubleSprBtn> m_BtnCtrl;  // the reward button; active look = target reached
  engine::Ref<GUIGageBase> m_Gage;
  engine::Ref<engine::GameObject> m_Cleared;
  // [0] the parent of the reward item icon.
  std::vector<engine::Ref<engine::Widget>> m_Widgets;
  BOOST_DESCRIBE_CLASS(GUIMission_CommonSlot, (),
                       (m_Labels, m_Sprites, m_LastBtn, m_BtnCtrl, m_Gage, m_Cleared, m_Widgets), (), ())

  std::shared_ptr<GUIMission_Ctrl> m_Ctrl;

  ~GUIMission_CommonSlot() override;

  // Makes the control of the category (Type_MissionCategory) unless there is one.
  void Initialize(int32_t category, engine::GameObject* parent);
  void UpdateData(const ObjectArray& data);
  bool OnForClear();
  void OnGetReward();
  // The control's Clear, then the slot forgets it.
  void Clear();
  // The control's Clear only.
  void Reset();
  // Drags on the cleared mark scroll the list the slot sits in.
  void InitScroll();
  bool IsCompleted() const;
  void Complete();

  virtual void CheckInit();
  virtual void CopyFromAnother(const GUIMission_CommonSlot& other);

  // The label at `index`, or null.
  GUIKavraFont* Label(size_t index) const;
  void SetLabel(size_t index, const std::string& text) const;

 protected:
  // Warns of a slot with `minimum` labels or fewer and of missing parts.
  void CheckParts(size_t minimum) const;
};

// A slot of the sequential pages, with the cursor on the current mission.
class GUIMission_FixedSlot : public GUIMission_CommonSlot {
 public:
  engine::Ref<engine::GameObject> m_CurrentCursor;
  BOOST_DESCRIBE_CLASS(GUIMission_FixedSlot, (GUIMission_CommonSlot), (m_CurrentCursor), (), ())

  void CheckInit() override;
  void CopyFromAnother(const GUIMission_CommonSlot& other) override;
};

// A slot of the mission lists and the period window's fixed slot.
class GUIMission_ScrollSlot : public GUIMission_CommonSlot {
 public:
  BOOST_DESCRIBE_CLASS(GUIMission_ScrollSlot, (GUIMission_CommonSlot), (), (), ())

  void CheckInit() override;
};
