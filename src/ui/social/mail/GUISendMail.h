#pragma once
// The writing tab of the mailbox: a text of up to 100 characters, passed
// through the bad-word filter, to one confirmed player or, for a guild's
// master and vice masters, to the whole guild; free mails first, then gold.
// After a send and on Cancel the form starts over whole: no recipient, no
// confirmation, not the whole guild, the price computed again.

#include <boost/describe/class.hpp>

#include <cstdint>
#include <string>

#include "engine/Object.h"
#include "ui/framework/GUIWndBase.h"

namespace engine {
class InputField;
}
class GUIKavraFont;
class GUIMailItemBase;
class GUIPlayerIconSlot;
class GUISendMailLeftMenu;

class GUISendMail : public GUIWndBase {
 public:
  // The base's Close(bool) stays callable beside this overload.
  using GUIWndBase::Close;
  static constexpr int32_t M_MAIL_SEND_PRICE = 100;
  static constexpr int32_t M_MAX_TEXT_LENGTH = 100;

  engine::Ref<GUIPlayerIconSlot> PlayerIcon;
  engine::Ref<GUIKavraFont> PlayerId;
  engine::Ref<GUIKavraFont> MainLabel;
  engine::Ref<GUIKavraFont> SenderId;
  engine::Ref<engine::InputField> m_Input;
  engine::Ref<GUIKavraFont> InputGuideLabel;
  engine::Ref<GUISendMailLeftMenu> LeftMenu;
  engine::Ref<GUIMailItemBase> ItemIcon;
  engine::Ref<engine::GameObject> SendAttachBtn;
  BOOST_DESCRIBE_CLASS(GUISendMail, (),
                       (PlayerIcon, PlayerId, MainLabel, SenderId, m_Input, InputGuideLabel, LeftMenu, ItemIcon,
                        SendAttachBtn),
                       (), ())

  void Initialize(const std::string& receiverId);
  void Close();
  void OnSend();
  void OnCancel() { Initialize(std::string()); }
  void OnInputEnter();
  void OnRefreshInputCount();
  void RefreshTargetPlayerID();

 private:
  std::string Message() const;
  bool TooLong() const;
};
