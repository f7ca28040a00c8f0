#pragma once
// The guild find page (menu values NoGuild_Find and Guild_Find): the guilds
// the server suggests or a keyword finds, renewed at most every 0.5 s of game
// time; a touch on a guild opens its information popup. While open the page
// holds the guild model's whole refresh list.

#include <boost/describe/class.hpp>

#include <memory>
#include <vector>

#include "core/GTimer.h"
#include "engine/Delegate.h"
#include "engine/Object.h"
#include "net/protocol/records/GuildMessages.h"
#include "ui/social/guild/GUIGuildSub_Base.h"

namespace engine {
class InputField;
}
class GUIGGuildOtherInfo;
class GUIScrollView;

class GUIGGuildJoinList : public GUIGuildSub_Base {
 public:
  static constexpr float M_DELAY_REFRESH_LIST = 0.5f;

  engine::Ref<engine::InputField> m_FindInput;
  engine::Ref<GUIScrollView> m_ScrollView;
  engine::Ref<GUIGGuildOtherInfo> OtherInfoWindow;
  BOOST_DESCRIBE_CLASS(GUIGGuildJoinList, (GUIGuildSub_Base), (m_FindInput, m_ScrollView, OtherInfoWindow), (), ())

  GTimer m_Timer;
  std::shared_ptr<std::vector<GGuildSummary>> m_Data;

  void Show(const ObjectArray& param) override;
  void Close() override;
  bool OnBack() override;

  void RefreshUI();
  void OnRefreshList();
  void OnFindGuild();
  void ShowGuildInfo(const GGuildSummary& data);

 private:
  engine::Action RefreshDelegate() { return engine::Action::Bind(this, &GUIGGuildJoinList::RefreshUI); }
};
