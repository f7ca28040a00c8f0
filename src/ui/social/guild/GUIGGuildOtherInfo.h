#pragma once
// Another guild's information popup, opened from the find list: it asks the
// server for the guild (GUILD_QUERY) and shows itself when the answer comes,
// with the guild's members and, for a player without a guild, the join button.

#include <boost/describe/class.hpp>

#include "engine/Delegate.h"
#include "engine/Object.h"
#include "net/protocol/records/GuildMessages.h"
#include "player/social/GGuildRefresh.h"
#include "ui/social/guild/GUIGuildInfoBase.h"

class GUIGGuildOtherInfo : public GUIGuildInfoBase {
 public:
  engine::Ref<engine::GameObject> JoinButton;
  BOOST_DESCRIBE_CLASS(GUIGGuildOtherInfo, (GUIGuildInfoBase), (JoinButton), (), ())

  void Begin(const GGuildSummary* data);
  void Close() override;
  void SetInfo(const GGuildData* data) override;
  void On_JoinGuild();

 private:
  void OnGuildData(const GGuildData& data) { SetInfo(&data); }
  GGuildRefresh::DataCallback DataDelegate() {
    return GGuildRefresh::DataCallback::Bind(this, &GUIGGuildOtherInfo::OnGuildData);
  }
};
