#pragma once
// The data adapter of a list frame (GUI_Scroller): feature windows derive from
// it, fill m_Datas in SetData and, in ChangeScroll, hand m_Datas[realIndex] to
// the row item under `obj`. Owned by the list frame.

#include <any>
#include <optional>
#include <vector>

#include "core/ObjectArray.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "ui/framework/GUIWindowBase.h"

class GUIScroll_Updater {
 public:
  virtual ~GUIScroll_Updater() = default;

  engine::Vector3 m_LocalPos = engine::Vector3::zero();
  engine::Vector3 m_LocalScale = engine::Vector3::one();
  // None until a SetData gives a list.
  std::optional<ObjectArray> m_Datas;
  engine::Ref<GUIWindow> m_Owner;

  virtual void SetData(const std::any& /*data*/) {}
  virtual void ChangeScroll(engine::GameObject* /*obj*/, int /*wrapIndex*/, int /*realIndex*/) {}
  virtual void Clear() {
    if (m_Datas) m_Datas->clear();
  }

  int GetDataCount() const { return m_Datas ? static_cast<int>(m_Datas->size()) : 0; }
  void SetOwner(GUIWindow* owner) { m_Owner.Reset(owner); }
};
