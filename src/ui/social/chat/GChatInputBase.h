#pragma once
// The chat's text input with its send button and emoticon panel. Sending
// hands the text to the chat model (in the whisper channel only a text with
// "/", "name/message"); afterwards, and on every channel change, the input
// starts over: "name/" after a whisper, the hint while no one was whispered
// yet, empty elsewhere. Without its input or panel in the template the part
// warns and does not follow channel changes.

#include <boost/describe/class.hpp>

#include "engine/Object.h"
#include "ui/framework/GUIWndBase.h"

namespace engine {
class InputField;
}

class GChatInputBase : public GUIWndBase {
 public:
  static constexpr const char* kWhisperHint = "아이디/할말 으로 입력해주세요";

  engine::Ref<engine::InputField> InputTextField;
  engine::Ref<engine::GameObject> EmoticonGroup;
  BOOST_DESCRIBE_CLASS(GChatInputBase, (), (InputTextField, EmoticonGroup), (), ())

  void onShow(const ObjectArray& Param) override;
  void onClose() override;
  void onDestory() override;

  void OnSend();
  void OnOpenChatWindow();
  void RefreshEvent() { SetDefaultInputString(); }
  void SetDefaultInputString();

 private:
  void Unsubscribe();
  bool m_Subscribed = false;
};
