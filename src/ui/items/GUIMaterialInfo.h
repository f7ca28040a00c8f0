#pragma once
// A material of a growth page: the owned and required counts, a not-enough
// mark and, for an item material, its name and icon (a pooled texture, given
// back by Clear).

#include <boost/describe/class.hpp>

#include <cstdint>

#include "engine/Component.h"
#include "engine/Object.h"
#include "ui/items/eTextureType.h"

class GUIAmountDisplay;
class GUIKavraFont;
namespace engine {
class GameObject;
class TextureWidget;
}  // namespace engine

class GUIMaterialInfo : public engine::Behaviour {
 public:
  eTextureType m_TexType = eTextureType::None;
  engine::Ref<GUIAmountDisplay> m_UICounts;
  engine::Ref<engine::TextureWidget> m_TexIcon;
  engine::Ref<GUIKavraFont> m_LabelName;
  engine::Ref<engine::GameObject> m_NotEnough;
  BOOST_DESCRIBE_CLASS(GUIMaterialInfo, (), (m_TexType, m_UICounts, m_TexIcon, m_LabelName, m_NotEnough), (), ())

  // The owned count last set.
  int32_t Count() const { return m_Cnt; }
  virtual void SetData(int32_t itemId, int32_t cur, int32_t max, bool show);
  void Clear();
  void Awake() override;

 private:
  int32_t m_Cnt = 0;
};
