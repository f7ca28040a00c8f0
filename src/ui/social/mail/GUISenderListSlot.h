#pragma once
// A row of the mail recipient popup: a friend or a guild member with the
// user icon (from "Social_Friend_UserIcon", held until the row ends), guild,
// name, job and where they are or how long ago they played. Its button gives
// the name to the popup.

#include <boost/describe/class.hpp>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/Object.h"
#include "ui/widgets/scroll/GUIScrollViewItemBase.h"

class GUIKavraFont;
class GUIMsnUserIcon;

class GUISenderListSlot : public GUIScrollViewItemBase {
 public:
  struct GUIPlayerSlotData {
    std::string PlayerName;
    std::string GuildName;
    int32_t Job = 0;
    int32_t AvatarArmor = 0;
    int32_t Level = 0;
    int32_t ChannelId = 0;
    int32_t FieldId = 0;
    uint32_t LogoutTime = 0;
  };

  engine::Ref<engine::GameObject> UserIconGrid;
  engine::Ref<GUIKavraFont> GuildName;
  engine::Ref<GUIKavraFont> UserName;
  engine::Ref<GUIKavraFont> UserJob;
  engine::Ref<GUIKavraFont> CurrentStatus;
  BOOST_DESCRIBE_CLASS(GUISenderListSlot, (), (UserIconGrid, GuildName, UserName, UserJob, CurrentStatus), (), ())

  std::function<void(const std::string&)> slotAction;
  engine::Ref<GUIMsnUserIcon> UserIcon;
  std::optional<GUIPlayerSlotData> m_Data;

  void SetValue(const ObjectArray& Param) override;
  void OnFree() override;
  void SetInfo(const GUIPlayerSlotData* data);
  void End();
  void OnSlotAction();
};
