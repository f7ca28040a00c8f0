/*
 * Writes a mail to one player or the whole guild, while the left menu keeps the recipient, its
 * confirmation and the price. Initialize comes first: it hooks RefreshTargetPlayerID to the menu
 * and starts the menu's own setup. OnSend checks length, gold and recipient, sends the filtered
 * text, raises the used free count and starts over through Initialize with an empty name. While a
 * name check is pending, OnSend leaves itself with the menu to run again after the answer.
 */
#include "ui/social/mail/GUISendMail.h"

#include "player/GUtil_Content.h"
#include "core/Utf16.h"
#include "engine/widgets/InputField.h"
#include "net/GTCPSender.h"
#include "net/protocol/GPlayerData.h"
#include "player/social/GMailMgr.h"
#include "ui/widgets/GSystemMessageBox.h"
#include "ui/social/GUIPlayerIconSlot.h"
#include "ui/social/mail/GUISendMailLeftMenu.h"
#include "ui/social/GUISocialUtil.h"
#include "ui/widgets/GUIKavraFont.h"
#include "world/avatar/GAvatar.h"

using namespace GUISocialUtil;

std::string GUISendMail::Message() const {
  const engine::InputField* input = m_Input.Get();
  return input ? input->value() : std::string();
}

// Counts UTF-16 units, not the bytes of the string: 100 still pass, 101 are too long.
bool GUISendMail::TooLong() const { return Utf16Length(Message()) > static_cast<size_t>(M_MAX_TEXT_LENGTH); }

void GUISendMail::Initialize(const std::string& receiverId) {
  gameObject()->SetActive(true);
  SetText(PlayerId, UIText(Type_UIGameString::Mail_SendMail_Reiciever, Escaped(receiverId)));
  if (engine::InputField* input = m_Input.Get()) input->SetValue("");
  OnRefreshInputCount();
  SetText(MainLabel, "");
  if (GUISendMailLeftMenu* menu = LeftMenu.Get()) {
    // Set before the menu starts, because its Initialize may already ask the server about
    // receiverId, and a positive answer ends in this event.
    menu->SetCheckEvent([this] { RefreshTargetPlayerID(); });
    menu->Initialize(receiverId);
  }
  const GPlayerData* me = GAvatar::FindPlayerData();
  if (!me) return;
  SetText(SenderId, UIText(Type_UIGameString::Mail_SendMail_SenderID, me->Name));
  if (GUIPlayerIconSlot* icon = PlayerIcon.Get()) {
    if (me->AvatarArmor >= 1) icon->SetIcon(GUIPlayerIconSlot::UserIconType::Avatar, me->AvatarArmor);
    else icon->SetIcon(GUIPlayerIconSlot::UserIconType::Player, me->Job);
  }
}

void GUISendMail::Close() {
  gameObject()->SetActive(false);
  if (GUISendMailLeftMenu* menu = LeftMenu.Get()) menu->Close();
}

void GUISendMail::RefreshTargetPlayerID() {
  GUISendMailLeftMenu* menu = LeftMenu.Get();
  if (!menu) return;
  SetText(PlayerId, menu->IsAllGuildMember()
                        ? UIText(Type_UIGameString::Mail_SendMail_ReicieverGuild)
                        : UIText(Type_UIGameString::Mail_SendMail_ReicieverID, Escaped(menu->GetRecvPlayerID())));
}

void GUISendMail::OnRefreshInputCount() {
  SetText(InputGuideLabel, std::to_string(Utf16Length(Message())) + "/" + std::to_string(M_MAX_TEXT_LENGTH));
}

// Warns but does not cut the text, so OnSend has to test the length again.
void GUISendMail::OnInputEnter() {
  OnRefreshInputCount();
  if (TooLong()) OkBox(kConfirm, UIText(Type_UIGameString::Mail_PopUp_100charOver));
}

void GUISendMail::OnSend() {
  GUISendMailLeftMenu* menu = LeftMenu.Get();
  GMailMgr* mails = GMailMgr::Get();
  if (!menu || !mails) return;
  if (TooLong()) {
    OkBox(kConfirm, UIText(Type_UIGameString::Mail_PopUp_100charOver));
    return;
  }
  const GPlayerData* me = GAvatar::FindPlayerData();
  // Without player data the gold counts as 0, so a send passes only at price 0.
  const int32_t gold = me ? me->Gold : 0;
  auto shortage = [] {
    AskBox(kConfirm, UIText(Type_UIGameString::Mail_PopUp_ShortageGold), [] { GUtil::OpenGoldShop(); });
  };
  // Tested before the name is read, since for the whole guild the field holds a display text and
  // not a player's name.
  if (menu->IsAllGuildMember()) {
    if (gold < menu->GetSendPrice()) {
      shortage();
      return;
    }
    GTCPSender::MailSendAllGuildMember(GUtil::ChatFilter(Message()));
    mails->SetFreeGuildSendMailCount(mails->FreeSendGuildMailCount + 1);
    Initialize(std::string());
    return;
  }
  const std::string to = menu->GetRecvPlayerID();
  if (to.empty()) {
    OkBox(kConfirm, "받는 사람을 입력해 주세요.");
    return;
  }
  if (gold < menu->GetSendPrice()) {
    shortage();
    return;
  }
  if (!menu->IsConfirm && menu->IsChecking()) {
    // Tapped before the server answered whether the recipient exists: the
    // mail goes once it has said so (its answer otherwise says there is none).
    engine::Ref<GUISendMail> self(this);
    // OnSend runs again from the top, so text, gold and price are checked afresh. The menu keeps a
    // single waiting call, so two taps still send one mail.
    menu->AfterCheck([self](bool) {
      if (GUISendMail* form = self.Get()) form->OnSend();
    });
    return;
  }
  if (!menu->IsConfirm) {
    GSystemMessageBox::Get()->Show(UIText(Type_UIGameString::Mail_PopUp_NoUser), 2.0f);
    return;
  }
  GTCPSender::MailSendPlayer(to, GUtil::ChatFilter(Message()));
  // Raised before Initialize, whose left menu reads this count for the free mails left.
  mails->SetFreeSendMailCount(mails->FreeSendMailCount + 1);
  Initialize(std::string());
}
