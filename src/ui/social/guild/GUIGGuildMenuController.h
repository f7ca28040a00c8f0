#pragma once
// The guild window's page menu: two menu rows (without a guild: find and
// create; inside one: information, kavra and find), five buttons, one per
// GuildMenu value, and the pages they open. Only the page in CurrentWindow is
// open after a page change; the find page serves both find menus.

#include <boost/describe/class.hpp>

#include <cstdint>
#include <vector>

#include "engine/Object.h"
#include "ui/framework/GUIWndBase.h"

class GUIGGuildMenuButton;
class GUIGuildSub_Base;

class GUIGGuildMenuController : public GUIWndBase {
 public:
  enum class GuildMenu : int32_t { NoGuild_Find = 0, NoGuild_Create = 1, Guild_Info = 2, Guild_Kavra = 3, Guild_Find = 4 };
  // The index of each page in WindowList.
  static constexpr size_t kFindPage = 0;
  static constexpr size_t kCreatePage = 1;
  static constexpr size_t kInfoPage = 2;

  engine::Ref<engine::GameObject> NoGuildGroup;
  engine::Ref<engine::GameObject> GuildGroup;
  std::vector<engine::Ref<GUIGGuildMenuButton>> Buttonlist;
  std::vector<engine::Ref<GUIGuildSub_Base>> WindowList;
  engine::Ref<GUIGuildSub_Base> CurrentWindow;
  BOOST_DESCRIBE_CLASS(GUIGGuildMenuController, (), (NoGuildGroup, GuildGroup, Buttonlist, WindowList), (), ())

  void Begin(GuildMenu menu);
  void SetTopMenu(GuildMenu menu);
  void ResetWindow();
  void ResetActiveChildUI();
  bool OnBack();

  void OnClick_NoGuildFind() { Begin(GuildMenu::NoGuild_Find); }
  void OnClick_NoGuildCreate() { Begin(GuildMenu::NoGuild_Create); }
  void OnClick_GuildInfo() { Begin(GuildMenu::Guild_Info); }
  void OnClick_GuildKavra();
  void OnClick_GuildFind() { Begin(GuildMenu::Guild_Find); }

  GUIGuildSub_Base* Page(size_t index) const;
};
