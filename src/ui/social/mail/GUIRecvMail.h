#pragma once
// The mailbox's reading pane: the chosen mail's sender, text, attachment and
// time left, with Delete and Take, or Delete and Reply for a player's mail.
// A take is checked on the client first (an attachment at all, room in the
// inventory, not yet taken, a known mail kind; account mail asks first); its
// answer shows the mail again and, outside a take-all, offers to delete it.

#include <boost/describe/class.hpp>

#include <optional>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "net/protocol/records/SocialMessages.h"
#include "ui/framework/GUIWndBase.h"

namespace engine {
class Table;
}
class GUIKavraFont;
class GUIMailItemBase;
class GUIPlayerIconSlot;

// The pane's buttons, in ButtonCategory order, and the table that lays them out.
class GUIMailRecvButtonController : public engine::Behaviour {
 public:
  enum class ButtonCategory : int32_t { Delete = 0, Attatch = 1, Reply = 2 };
  enum class ButtonPreset : int32_t { NormalMail = 0, FriendMail = 1 };

  engine::Ref<engine::Table> ParentTable;
  std::vector<engine::Ref<engine::GameObject>> Buttons;
  BOOST_DESCRIBE_CLASS(GUIMailRecvButtonController, (), (ParentTable, Buttons), (), ())

  void SetButtonPreset(ButtonPreset preset);
};

class GUIRecvMail : public GUIWndBase {
 public:
  static constexpr int32_t kAccountMail = 2;  // Type_MailAccount of the ask-first takes

  engine::Ref<GUIPlayerIconSlot> PlayerIcon;
  engine::Ref<GUIKavraFont> PlayerId;
  engine::Ref<GUIKavraFont> MainLabel;
  engine::Ref<GUIKavraFont> SubLabel;
  engine::Ref<engine::GameObject> ItemIconCreatePosition;
  engine::Ref<GUIMailRecvButtonController> RecvButtonController;
  engine::Ref<engine::GameObject> NoneGroup;
  BOOST_DESCRIBE_CLASS(GUIRecvMail, (),
                       (PlayerIcon, PlayerId, MainLabel, SubLabel, ItemIconCreatePosition, RecvButtonController,
                        NoneGroup),
                       (), ())

  engine::Ref<GUIMailItemBase> ItemIcon;
  std::optional<GMailMessage> m_Data;

  void Initialize() { ResetUI(); }
  void ResetUI();
  void SetInfo(const GMailMessage* data);
  void SetNoneGroup(bool isShow);
  // Shows the pane's mail again as the mail manager now holds it.
  void RefreshUI();
  void ClosePane();

  void OnDelete();
  void OnReply();
  void OnAttach();
  void OnTakeItem();
  void OnRecvAttach();
};
