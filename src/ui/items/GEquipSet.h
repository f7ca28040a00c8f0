#pragma once
// GEquipSet: the set buttons and the notice label of one window: one scene
// object per equipment set (index i for set i + 1), shown either alone (the
// current set) or as all but the current one, and a label with a fade that
// names the set just chosen.

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Object.h"

class GUIKavraFont;

class GEquipSet {
 public:
  // `font` may be null (a view without a notice label); its fade is the alpha
  // tween on the label's object.
  void SetObject(std::vector<engine::Ref<engine::GameObject>> list, GUIKavraFont* font, bool expressionType);
  // Shows set `equipSet` (0 to 3); with `activeLabel` the label names it and fades.
  void SetEquipSetUI(int equipSet, bool activeLabel);
  // Hides the label while its fade runs.
  void CloseEqupSet();

  const std::vector<engine::Ref<engine::GameObject>>& GetActive() const { return m_Active; }
  GUIKavraFont* GetEquipInfo() const { return m_EquipInfo.Get(); }
  bool GetExpressionType() const { return m_ExpressionType; }

 private:
  std::vector<engine::Ref<engine::GameObject>> m_Active;
  engine::Ref<GUIKavraFont> m_EquipInfo;
  bool m_ExpressionType = false;
};
