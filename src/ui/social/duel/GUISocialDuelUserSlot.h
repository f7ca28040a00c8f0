#pragma once
// A row of the duel candidates list: the user icon (from
// "Social_Friend_UserIcon", held until the list takes the row back), guild,
// name, job, battle power and where the player is. Its button asks for a duel:
// past the day's duel score a warning asks first, then PVP_REQUEST goes out
// with the candidate's player object id.

#include <boost/describe/class.hpp>

#include <optional>

#include "engine/Object.h"
#include "net/protocol/records/GuildMessages.h"
#include "ui/widgets/scroll/GUIScrollViewItemBase.h"

class GUIKavraFont;
class GUIMsnUserIcon;

class GUISocialDuelUserSlot : public GUIScrollViewItemBase {
 public:
  engine::Ref<engine::GameObject> UserIconPos;
  engine::Ref<GUIKavraFont> GuildName;
  engine::Ref<GUIKavraFont> PlayerName;
  engine::Ref<GUIKavraFont> Job;
  engine::Ref<GUIKavraFont> CombatPoint;
  engine::Ref<GUIKavraFont> CurrentField;
  BOOST_DESCRIBE_CLASS(GUISocialDuelUserSlot, (), (UserIconPos, GuildName, PlayerName, Job, CombatPoint, CurrentField),
                       (), ())

  engine::Ref<GUIMsnUserIcon> UserIcon;
  std::optional<NDPvpSuggestUser> m_Data;

  // Not supported: rows are filled through SetInfo.
  void SetValue(const ObjectArray& Param) override;
  void OnFree() override;
  // None leaves the row as it is, apart from forgetting its entry.
  void SetInfo(const NDPvpSuggestUser* data);
  void OnDuel();
  void OnRequestStep2();
};
