#pragma once
// The circular user icon of the social rows (friends, mail recipients, guild
// members): a job's basic portrait or an avatar costume's, and the level
// beside it. Made from the template "Social_Friend_UserIcon" and taken from
// the window-part pool by the row that shows it; its texture comes from the
// texture pool and goes back there when it changes or the row frees it.

#include <boost/describe/class.hpp>

#include <cstdint>

#include "engine/Object.h"
#include "ui/social/UserIconType.h"
#include "ui/framework/GUIWndBase.h"

namespace engine {
class TextureWidget;
}
class GUIKavraFont;

class GUIMsnUserIcon : public GUIWndBase {
 public:
  using UserIconType = ::UserIconType;
  static constexpr const char* kTemplateName = "Social_Friend_UserIcon";

  engine::Ref<engine::TextureWidget> Icon;
  engine::Ref<GUIKavraFont> Level;
  BOOST_DESCRIBE_CLASS(GUIMsnUserIcon, (), (Icon, Level), (), ())

  // The portrait of a job (Player) or of an avatar item (Avatar) and the
  // level; a missing row changes nothing, not even the level.
  void SetInfo(UserIconType iconType, int32_t tableId, int32_t lev);
  void FreeIconTex();
  void ResetUI();
};
