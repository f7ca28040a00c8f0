#pragma once
// A row of the guild's skills: level and description, and for the master the
// level-up button (its unusable look at the highest level). Raising a skill
// checks the guild's level and points, asks, and sends GUILD_SKILL_UP with the
// skill's current row.

#include <boost/describe/class.hpp>

#include "engine/Object.h"
#include "ui/widgets/scroll/GUIScrollViewItemBase.h"

namespace engine {
class TextureWidget;
}
class DBC_Guild_Skill;
class DBC_Guild_Skill_Info;
class GUIKavraFont;

class GUIGuildSkillSlot : public GUIScrollViewItemBase {
 public:
  engine::Ref<engine::TextureWidget> SkillIcon;
  engine::Ref<GUIKavraFont> Level;
  engine::Ref<GUIKavraFont> Contents;
  engine::Ref<engine::GameObject> ReinforceOn;
  engine::Ref<engine::GameObject> ReinforceOff;
  BOOST_DESCRIBE_CLASS(GUIGuildSkillSlot, (), (SkillIcon, Level, Contents, ReinforceOn, ReinforceOff), (), ())

  const DBC_Guild_Skill* m_Data = nullptr;

  void SetValue(const ObjectArray&) override {}
  void OnFree() override;
  void ResetUI();
  void SetInfo(const DBC_Guild_Skill* data, const DBC_Guild_Skill_Info* infoData);
  void OnReinforce();
  void OnReinforceStep2();
};
