#pragma once
// The messages of content replies' return codes: for each code it knows (the
// guild codes and NotEnoughCrystal), a message box; for every other code,
// nothing. Each known code has an operation of the same name. Main thread only.

#include <functional>
#include <string>

#include "core/GSingletoneByClass.h"
#include "masterdata/types/Type_UIGameString.h"
#include "net/protocol/ErrorCode.h"

class GContentErrorMessage : public GSingletoneByClass<GContentErrorMessage> {
 public:
  // Runs the code's operation; nothing for a code without one.
  void Show(ErrorCode error);

  // An OK-only box titled "확인" with the interface text, or with the text.
  void ShowMsgBox(Type_UIGameString text);
  void ShowMsgBox(const std::string& context);
  // An OK-Cancel box with the interface text; OK runs `act`.
  void ShowMsgBoxByAction(Type_UIGameString text, std::function<void()> act);

  void Guild_DuplicatedName();
  void Guild_RequireLevel();
  void Guild_NotMember();
  void Guild_AlreadyJoined();
  void Guild_AcceptError();
  void Guild_RejectError();
  void Guild_MemberMax();
  void Guild_NotFound();
  void Guild_NotFoundByKeyword();
  void Guild_CanNotReward();
  void Guild_AlreadyGetReward();
  void Guild_CanNotDisband();
  void Guild_NoPermission();
  void Guild_FullManager();
  void Guild_JoinListIsFull();
  void Guild_MaxLevel();
  void Guild_NotEnoughScore();
  void Guild_LeaderChange_RequireLevel();
  void NotEnoughCrystal();

 private:
  friend class GSingletoneByClass<GContentErrorMessage>;
  GContentErrorMessage() = default;
};
