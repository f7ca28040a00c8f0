#pragma once
// A mail list row: the mail's title and sender (from the mail form of its
// kind, or the writer of a player mail), the time left, the unread mark and
// the attachment icon, taken from the window-part pool on first use and
// given back when the row is freed. SetInfo resets the row first; none
// leaves it reset. The gift-mail row builds on these three operations.

#include <boost/describe/class.hpp>

#include <functional>
#include <optional>
#include <string>

#include "engine/Object.h"
#include "net/protocol/records/SocialMessages.h"
#include "ui/widgets/scroll/GUIScrollViewItemBase.h"

class GUIKavraFont;
class GUIMailItemBase;
class GUIPlayerIconSlot;

class GUIMailSlotBase : public GUIScrollViewItemBase {
 public:
  static constexpr int32_t kFriendMail = 11;  // Type_Mail
  static constexpr int32_t kGoldItem = 1;     // gold shown as an item

  std::string Empty;
  engine::Ref<engine::GameObject> ParentFolder;
  engine::Ref<GUIPlayerIconSlot> PlayerIcon;
  engine::Ref<GUIKavraFont> MainLabel;
  engine::Ref<GUIKavraFont> PlayerId;
  engine::Ref<GUIKavraFont> ExpireTimeLeft;
  engine::Ref<engine::GameObject> New;
  engine::Ref<engine::GameObject> Select;
  engine::Ref<engine::GameObject> ItemIconCreatePosition;
  BOOST_DESCRIBE_CLASS(GUIMailSlotBase, (),
                       (Empty, ParentFolder, PlayerIcon, MainLabel, PlayerId, ExpireTimeLeft, New, Select,
                        ItemIconCreatePosition),
                       (), ())

  engine::Ref<GUIMailItemBase> ItemIcon;
  std::function<void(const GMailMessage*)> action;

  void SetValue(const ObjectArray&) override {}
  void OnFree() override;
  virtual void SetInfo(const GMailMessage* data);
  virtual void SetEmpty();
  virtual void ResetUI();

  void SetClickAction(std::function<void(const GMailMessage*)> act) { action = std::move(act); }
  void ClickAction();
  // Gives the attachment icon back to the pool.
  void End();

  const std::optional<GMailMessage>& GetMail() const { return m_Data; }

  // Shows the attachment of a mail on an icon: its item, or its gold as item 1.
  static void ShowAttachment(GUIMailItemBase* icon, const GMailMessage& mail);
  // The sender's icon of a player mail: its avatar, or its job's basic icon.
  static void ShowSenderIcon(GUIPlayerIconSlot* icon, const GMailMessage& mail);
  // The attachment icon under `anchor`, made from its template when `icon` is none; emptied.
  static GUIMailItemBase* AllocAttachment(engine::Ref<GUIMailItemBase>& icon, engine::GameObject* anchor);
  static void FreeAttachment(engine::Ref<GUIMailItemBase>& icon);

 protected:
  std::optional<GMailMessage> m_Data;
};
