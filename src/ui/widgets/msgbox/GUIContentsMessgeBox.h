#pragma once
// Numbered message definitions of a window (title, text, button kind and
// callbacks), shown by number through the message-box service. Made with two
// entries: -1, the internal error, and -2, the wrong request.

#include <cstdint>
#include <functional>
#include <map>

#include "core/GMessageBoxPresenter.h"
#include "masterdata/types/Type_UIGameString.h"

class GUIContentsMessgeBox {
 public:
  using Action = std::function<void()>;

  GUIContentsMessgeBox();

  // Refused ("Already Has ErrCode. Num :{0}") for a number already defined.
  void AddMessage(int32_t errCode, Type_UIGameString title, Type_UIGameString context, MessageBoxType type,
                  Action ok, Action cancel);
  // Shows the definition, or warns "Don't have ErrorCode. Num :{0}".
  void ShowMessage(int32_t errCode);
  void ShowPacketError() { ShowMessage(-1); }
  void ShowKnownError() { ShowMessage(-2); }
  // Forgets every definition, the two built-in ones too.
  void Clear();

  std::map<int32_t, Type_UIGameString> m_Titles;
  std::map<int32_t, Type_UIGameString> m_Contexts;
  std::map<int32_t, MessageBoxType> m_Types;
  std::map<int32_t, Action> m_OkActs;
  std::map<int32_t, Action> m_CancelActs;
};
