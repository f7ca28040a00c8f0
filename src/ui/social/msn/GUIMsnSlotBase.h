#pragma once
// The rows of the friend windows: a friend, a request or a suggested player
// with the user icon (from "Social_Friend_UserIcon", held until the row
// ends), guild, name, job and either where they are or how long ago they
// played; the button set of the list kind; and the buttons' actions.

#include <boost/describe/class.hpp>

#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "net/protocol/records/SocialMessages.h"
#include "player/social/GMsnMgr.h"
#include "ui/social/msn/GUIMsnMedalRecursion.h"
#include "ui/widgets/scroll/GUIScrollViewItemBase.h"

class GUIKavraFont;
class GUIMsnUserIcon;

// The ten button objects of a row: the set of each list kind and the usable
// and unusable look of the friend row's medal and party buttons.
class GUIMsnSlotButtonGroup : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> NormalGroup;
  engine::Ref<engine::GameObject> AcceptGroup;
  engine::Ref<engine::GameObject> RequestGroup;
  engine::Ref<engine::GameObject> StanbyGroup;
  engine::Ref<engine::GameObject> OffSendMedal;
  engine::Ref<engine::GameObject> OnSendMedal;
  engine::Ref<engine::GameObject> OffRecvMedal;
  engine::Ref<engine::GameObject> OnRecvMedal;
  engine::Ref<engine::GameObject> OffRequestParty;
  engine::Ref<engine::GameObject> OnRequestParty;
  BOOST_DESCRIBE_CLASS(GUIMsnSlotButtonGroup, (),
                       (NormalGroup, AcceptGroup, RequestGroup, StanbyGroup, OffSendMedal, OnSendMedal, OffRecvMedal,
                        OnRecvMedal, OffRequestParty, OnRequestParty),
                       (), ())

  void Initialize();
  void ResetUI();
  void SetInfo(GType_MsnStatus type, const GFriendInfo* data);
  void SetAcceptBtn() {}
  void SetSuggestBtn() {}
  void SetRequestBtn() {}
};

// The actions of a row's buttons on the row's player.
class GUIMsnButtonEvent : public engine::Behaviour {
 public:
  BOOST_DESCRIBE_CLASS(GUIMsnButtonEvent, (), (), (), ())

  void SetId(std::shared_ptr<GFriendInfo> data) { m_Data = std::move(data); }
  const std::shared_ptr<GFriendInfo>& Data() const { return m_Data; }
  GUIMsnMedalRecursion& Recursion() { return m_Recursion; }

  void On_SendMedal();
  void On_RecvMedal();
  void On_SendMail();
  void On_RequestParty();
  void RequestParty();
  void On_AccecptAddFriend();
  void On_RejectAddFriend();
  void On_RequestFriend();
  void On_RejectRequestFriend();
  void On_RemoveFriend();

 private:
  std::shared_ptr<GFriendInfo> m_Data;
  GUIMsnMedalRecursion m_Recursion;
};

class GUIMsnSlotBase : public GUIScrollViewItemBase {
 public:
  engine::Ref<engine::GameObject> UserIconGrid;
  engine::Ref<GUIKavraFont> GuildName;
  engine::Ref<GUIKavraFont> UserName;
  engine::Ref<GUIKavraFont> UserJob;
  engine::Ref<GUIKavraFont> CurrentField;
  engine::Ref<GUIKavraFont> RecentConnectTime;
  engine::Ref<GUIMsnSlotButtonGroup> ButtonGroup;
  engine::Ref<GUIMsnButtonEvent> m_ButtonEvent;
  BOOST_DESCRIBE_CLASS(GUIMsnSlotBase, (),
                       (UserIconGrid, GuildName, UserName, UserJob, CurrentField, RecentConnectTime, ButtonGroup,
                        m_ButtonEvent),
                       (), ())

  engine::Ref<GUIMsnUserIcon> UserIcon;

  void SetValue(const ObjectArray&) override {}
  void OnFree() override;
  void Initialize() { ResetUI(); }
  void ResetUI();
  void SetEmpty();
  void SetInfo(std::shared_ptr<GFriendInfo> data, GType_MsnStatus msnType);
  // Gives the user icon back to the window-part pool.
  void End();
  const std::shared_ptr<GFriendInfo>& Data() const { return m_Data; }

 private:
  std::shared_ptr<GFriendInfo> m_Data;
};

// A plain list of rows that gives them back to the pool together.
class GUIMsnSlotMgr {
 public:
  void AddMsnSlot(GUIMsnSlotBase* slot) { m_MsnSlot.emplace_back(slot); }
  GUIMsnSlotBase* GetMsnSlot(int index) const;
  void ResetMsnSlots();

 private:
  std::vector<engine::Ref<GUIMsnSlotBase>> m_MsnSlot;
};
