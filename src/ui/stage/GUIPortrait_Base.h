#pragma once
// A portrait item of the content menus: level, icon, name and background
// sprites, level and name labels and the cover shown while the content is
// locked. On creation every widget reference is checked and a missing one
// logged; it works on with what it has. SetUIData keeps the item's data;
// subclasses (the raid portrait) fill the widgets from it.

#include <any>

#include <boost/describe/class.hpp>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/widgets/Sprite.h"
#include "ui/widgets/GUIKavraFont.h"

class GUIPortrait_Base : public engine::Behaviour {
 public:
  engine::Ref<engine::Sprite> m_SprLv;
  engine::Ref<engine::Sprite> m_SprMainIcon;
  engine::Ref<engine::Sprite> m_SprContentsName;
  engine::Ref<engine::Sprite> m_SprBG;
  engine::Ref<GUIKavraFont> m_Level;
  engine::Ref<GUIKavraFont> m_ContentsName;
  engine::Ref<engine::GameObject> m_Protect;
  BOOST_DESCRIBE_CLASS(GUIPortrait_Base, (),
                       (m_SprLv, m_SprMainIcon, m_SprContentsName, m_SprBG, m_Level, m_ContentsName, m_Protect), (),
                       ())

  std::any Data;

  void Awake() override;
  virtual void SetUIData(const std::any& data) { Data = data; }
};
