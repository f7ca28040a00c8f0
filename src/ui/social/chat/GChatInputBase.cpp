/*
 * Sends what the player typed to the chat model and resets the field to suit the current channel.
 * onShow registers RefreshEvent with the model, so its refreshes run the same
 * SetDefaultInputString that follows each send. m_Subscribed pairs the registration with one
 * removal, made by whichever of onClose and onDestory runs first.
 */
#include "ui/social/chat/GChatInputBase.h"

#include "core/GFormat.h"
#include "core/GLog.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Label.h"
#include "masterdata/types/Type_Chat.h"
#include "player/social/GChatMgr.h"
#include "ui/framework/GUIMgr.h"
#include "ui/social/chat/GUIWindowChatWindow.h"

void GChatInputBase::onShow(const ObjectArray& Param) {
  GUIWndBase::onShow(Param);
  if (!EmoticonGroup || !InputTextField) {
    GLog::LogUIWarnning("[ChatInputBase]Require component is null.");
    return;
  }
  // The flag keeps a repeated onShow from registering the handler twice.
  if (!m_Subscribed) GChatMgr::Get()->AddRefreshEvent(engine::Action::Bind(this, &GChatInputBase::RefreshEvent));
  m_Subscribed = true;
}

void GChatInputBase::Unsubscribe() {
  if (m_Subscribed && GChatMgr::IsSafe())
    GChatMgr::Get()->RemoveRefreshEvent(engine::Action::Bind(this, &GChatInputBase::RefreshEvent));
  m_Subscribed = false;
}

void GChatInputBase::onClose() {
  Unsubscribe();
  GUIWndBase::onClose();
}

void GChatInputBase::onDestory() {
  Unsubscribe();
  GUIWndBase::onDestory();
}

void GChatInputBase::OnSend() {
  engine::InputField* input = InputTextField.Get();
  if (!input) return;
  GChatMgr* chat = GChatMgr::Get();
  const std::string text = input->value();
  // In the whisper channel a text without a slash is not sent, yet the input is still reset below.
  if (chat->GetChatShowType() != Type_Chat::Whisper || text.find('/') != std::string::npos) chat->OnSend(text);
  SetDefaultInputString();
}

void GChatInputBase::OnOpenChatWindow() {
  if (GUIMgr::IsSafe()) GUIMgr::Get()->ShowUI<GUIWindowChatWindow>();
}

void GChatInputBase::SetDefaultInputString() {
  engine::InputField* input = InputTextField.Get();
  if (!input) return;
  GChatMgr* chat = GChatMgr::Get();
  if (chat->GetChatShowType() == Type_Chat::Whisper) {
    if (!chat->m_WhisperTargetName.empty()) {
      input->SetValue(GFormat::Format("{0}/", chat->m_WhisperTargetName));
    } else if (engine::Label* label = input->label.Get()) {
      // The hint goes to the label, not to the value that OnSend reads. It contains a slash
      // itself, so as a value it would pass the whisper test and be sent.
      label->SetText(kWhisperHint);
    }
    return;
  }
  input->SetValue("");
  if (engine::Label* label = input->label.Get()) label->SetText("");
}
