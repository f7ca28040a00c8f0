#pragma once
// The guild part of the guild window: it chooses the start page by the
// player's guild state and hands the rest to the page menu.

#include <boost/describe/class.hpp>

#include "engine/Object.h"
#include "ui/framework/GUIWndBase.h"
#include "ui/social/guild/GUIGGuildMenuController.h"

class GUIGGuild : public GUIWndBase {
 public:
  engine::Ref<GUIGGuildMenuController> Controller;
  BOOST_DESCRIBE_CLASS(GUIGGuild, (), (Controller), (), ())

  // The info page inside a guild, the find page without one.
  void Begin();
  void BeginByMenu(GUIGGuildMenuController::GuildMenu menu);
  void ResetWindow();
  bool OnBack();
};
