#pragma once
// The body of the withdrawal window: the player types the confirmation phrase
// (the interface text Option_Withdraw_PhrasesExample in the current language,
// compared exactly); a match asks the final question and closes the window,
// and OK there runs the SDK's unregister command. A mismatch says so and keeps
// the typed text. Cancel empties the input and closes; the close button only
// closes. The typed text is never logged.

#include <boost/describe/class.hpp>

#include <string>

#include "engine/Object.h"
#include "ui/framework/GUIWndBase.h"

namespace engine {
class Label;
}  // namespace engine

class GUILeaveMember : public GUIWndBase {
 public:
  void onCreate() override;

  void OnInputLeaveOK();
  void OnInputLeaveCancel();
  void OnClose();

  // The typed text ("" without a label).
  std::string InputText() const;

  engine::Ref<engine::Label> m_InputLabel;
  BOOST_DESCRIBE_CLASS(GUILeaveMember, (), (m_InputLabel), (), ())

 private:
  void ClearInput();
};
