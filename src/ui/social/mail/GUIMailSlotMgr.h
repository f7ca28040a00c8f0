#pragma once
// Helpers of the mail parts that no window uses at present: a holder of mail
// rows taken from the window-part pool (GUIMailSlotMgr), a mail part base that
// shows and closes itself with its attachment icon (GUIWndMailBase), and the
// mode switch of a mail window (GUIMailWindowController).

#include <boost/describe/class.hpp>

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "net/protocol/records/SocialMessages.h"

class GUIGiftMailSlot;
class GUIKavraFont;
class GUIMailItemBase;
class GUIPlayerIconSlot;

class GUIMailSlotMgr {
 public:
  void AddMailSlot(GUIGiftMailSlot* slot, std::function<void(const GMailMessage*)> click);
  // None for an index outside the rows.
  GUIGiftMailSlot* GetMailSlot(int32_t index) const;
  // Frees each row's attachment icon and gives the rows back to the pool.
  void ResetMailSlots();
  size_t Count() const { return m_MailSlot.size(); }

 private:
  std::vector<engine::Ref<GUIGiftMailSlot>> m_MailSlot;
};

class GUIWndMailBase : public engine::Behaviour {
 public:
  engine::Ref<GUIPlayerIconSlot> PlayerIcon;
  engine::Ref<engine::GameObject> ItemIconCreatePosition;
  engine::Ref<GUIKavraFont> PlayerId;
  engine::Ref<GUIKavraFont> MainLabel;
  BOOST_DESCRIBE_CLASS(GUIWndMailBase, (), (PlayerIcon, ItemIconCreatePosition, PlayerId, MainLabel), (), ())

  engine::Ref<GUIMailItemBase> ItemIcon;

  void Show();
  virtual void Close();
};

class GUIMailWindowController : public engine::Behaviour {
 public:
  enum class MailMode : int32_t { Recv = 0, Send = 1 };
  BOOST_DESCRIBE_CLASS(GUIMailWindowController, (), (), (), ())
};
