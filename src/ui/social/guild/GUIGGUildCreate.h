#pragma once
// The guild creation page (menu value NoGuild_Create): a name, an
// introduction, a mark from the list and the free-join switch; the client's
// checks in order (level 15, the founding gold, an empty name, a filtered
// word, '*', 2 to 8 UTF-16 units, a mark), then GUILD_CREATE. Every Show
// starts over: empty fields, free join off, the first mark chosen. While open
// it listens to the guild model: once the player has the new guild, the guild
// window starts again on its info page.

#include <boost/describe/class.hpp>

#include <cstdint>
#include <vector>

#include "engine/Delegate.h"
#include "engine/Object.h"
#include "ui/social/guild/GUIGuildSub_Base.h"

namespace engine {
class InputField;
}
class DBC_Type_GuildMark;
class GUIGuildRadioBtn;
class GUIKavraFont;
class GUIScrollView;

class GUIGGUildCreate : public GUIGuildSub_Base {
 public:
  static constexpr int32_t M_MAX_COMMENT_LENGTH = 50;
  static constexpr int32_t kMinLevel = 15;
  static constexpr size_t kMinNameUnits = 2;
  static constexpr size_t kMaxNameUnits = 8;

  engine::Ref<engine::InputField> m_InputName;
  engine::Ref<engine::InputField> m_InputComment;
  engine::Ref<GUIKavraFont> m_CreatePrice;
  engine::Ref<GUIKavraFont> m_Explain;
  engine::Ref<GUIGuildRadioBtn> radioCtrl;
  engine::Ref<GUIScrollView> m_ScrollView_GuildMark;
  BOOST_DESCRIBE_CLASS(GUIGGUildCreate, (GUIGuildSub_Base),
                       (m_InputName, m_InputComment, m_CreatePrice, m_Explain, radioCtrl, m_ScrollView_GuildMark), (),
                       ())

  bool IsFreeJoin = false;
  int32_t m_MarkId = 0;
  std::vector<const DBC_Type_GuildMark*> m_MarkDbc;
  bool m_FirstOpen = false;

  void Show(const ObjectArray& param) override;
  void Close() override;

  void InitData();
  void CreateAction();
  void ChangeScroll_Mark(engine::GameObject* obj, int wrapIndex, int realIndex);
  void OnClickMark(int32_t markId);
  void ChangeFreeJoin(bool isFree) { IsFreeJoin = isFree; }
  void OnCheckGuildName();
  void OnCheckGuildComment();
  void OnCreateGuild();

 private:
  engine::Action CreateActionDelegate() { return engine::Action::Bind(this, &GUIGGUildCreate::CreateAction); }
};
