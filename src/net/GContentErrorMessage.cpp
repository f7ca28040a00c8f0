/*
 * A server error code is looked up in a fixed table, and the member function found there shows the
 * matching message box. Most messages only inform and have one OK button; a lack of crystals
 * instead offers to open the crystal shop. The texts come from the localized string table or, for
 * some codes, from literals in the code. Both kinds end in the same string overload of ShowMsgBox.
 */
#include "net/GContentErrorMessage.h"

#include <utility>

#include "masterdata/store/GUtil_MessageBox.h"
#include "masterdata/store/GLocalizeMgr.h"
#include "net/GNetBindings.h"

namespace {

// The title is a literal, so it appears even when the text store is absent.
constexpr const char* kTitle = "확인";

// Without a text store the result is an empty string, and the box still opens, with its title and
// no message.
std::string Text(Type_UIGameString id) {
  GLocalizeMgr* texts = GLocalizeMgr::Get();
  return texts ? texts->FormatByUIString(id) : std::string();
}

using Operation = void (GContentErrorMessage::*)();

// Ties an error code to the member function that reports it. The functions must be accessible from
// outside the class, because the table takes their addresses at namespace scope.
struct Row {
  ErrorCode code;
  Operation operation;
};

// A new error code needs a row here as well as its function: without the row, Show ignores the
// code. The table is constexpr, so it is ready before any dynamic initialization runs.
constexpr Row kRows[] = {
    {ErrorCode::Guild_DuplicatedName, &GContentErrorMessage::Guild_DuplicatedName},
    {ErrorCode::Guild_RequireLevel, &GContentErrorMessage::Guild_RequireLevel},
    {ErrorCode::Guild_NotMember, &GContentErrorMessage::Guild_NotMember},
    {ErrorCode::Guild_AlreadyJoined, &GContentErrorMessage::Guild_AlreadyJoined},
    {ErrorCode::Guild_AcceptError, &GContentErrorMessage::Guild_AcceptError},
    {ErrorCode::Guild_RejectError, &GContentErrorMessage::Guild_RejectError},
    {ErrorCode::Guild_MemberMax, &GContentErrorMessage::Guild_MemberMax},
    {ErrorCode::Guild_NotFound, &GContentErrorMessage::Guild_NotFound},
    {ErrorCode::Guild_NotFoundByKeyword, &GContentErrorMessage::Guild_NotFoundByKeyword},
    {ErrorCode::Guild_CanNotReward, &GContentErrorMessage::Guild_CanNotReward},
    {ErrorCode::Guild_AlreadyGetReward, &GContentErrorMessage::Guild_AlreadyGetReward},
    {ErrorCode::Guild_CanNotDisband, &GContentErrorMessage::Guild_CanNotDisband},
    {ErrorCode::Guild_NoPermission, &GContentErrorMessage::Guild_NoPermission},
    {ErrorCode::Guild_FullManager, &GContentErrorMessage::Guild_FullManager},
    {ErrorCode::Guild_JoinListIsFull, &GContentErrorMessage::Guild_JoinListIsFull},
    {ErrorCode::Guild_MaxLevel, &GContentErrorMessage::Guild_MaxLevel},
    {ErrorCode::Guild_NotEnoughScore, &GContentErrorMessage::Guild_NotEnoughScore},
    {ErrorCode::Guild_LeaderChange_RequireLevel, &GContentErrorMessage::Guild_LeaderChange_RequireLevel},
    {ErrorCode::NotEnoughCrystal, &GContentErrorMessage::NotEnoughCrystal},
};

}  // namespace

// Runs the operation of the first row whose code matches, then stops. For Guild_MaxLevel, that row
// calls the function of the same name, which opens an OK box with its fixed text. A code without a
// row ends the loop and shows nothing, so callers get no sign that it went unreported.
void GContentErrorMessage::Show(ErrorCode error) {
  for (const Row& row : kRows) {
    if (row.code == error) {
      (this->*row.operation)();
      return;
    }
  }
}

// Resolves the id at the time of the call and passes the result to the string overload.
void GContentErrorMessage::ShowMsgBox(Type_UIGameString text) { ShowMsgBox(Text(text)); }

// If the message box does not exist, the message is dropped, not kept for later.
void GContentErrorMessage::ShowMsgBox(const std::string& context) {
  if (GUtil_MessageBox* box = GUtil_MessageBox::Get()) box->Show(MessageBoxType::Only_OK, kTitle, context);
}

// Asks instead of informing: act runs on OK, and no action is given for Cancel. When there is no
// message box, act is discarded without being run.
void GContentErrorMessage::ShowMsgBoxByAction(Type_UIGameString text, std::function<void()> act) {
  if (GUtil_MessageBox* box = GUtil_MessageBox::Get())
    box->Show(MessageBoxType::OK_Cancel, kTitle, Text(text), std::move(act));
}

void GContentErrorMessage::Guild_DuplicatedName() {
  ShowMsgBox(Type_UIGameString::Guild_CreationInfo_ExistGuildPopUp_Text);
}
void GContentErrorMessage::Guild_RequireLevel() {
  ShowMsgBox(Type_UIGameString::Guild_CreationInfo_LevelShortagePopUp_Text);
}
// The text is a literal, so this message does not depend on GLocalizeMgr. The explicit std::string
// picks the overload that skips the lookup.
void GContentErrorMessage::Guild_NotMember() { ShowMsgBox(std::string("[T]길드 멤버가 아닙니다.")); }
void GContentErrorMessage::Guild_AlreadyJoined() {
  ShowMsgBox(Type_UIGameString::Guild_JoinAcceptList_AlreadyJoinPopUp_Text);
}
// Accepting and rejecting a join request have separate texts, so the player can tell which of the
// two failed.
void GContentErrorMessage::Guild_AcceptError() {
  ShowMsgBox(std::string("[T]길드가입수락에러 : 길드 가입을 한적이 없음"));
}
void GContentErrorMessage::Guild_RejectError() {
  ShowMsgBox(std::string("[T]길드가입거절에러 : 길드 가입을 한적이 없음"));
}
void GContentErrorMessage::Guild_MemberMax() {
  ShowMsgBox(Type_UIGameString::Guild_NonParticipationInfo_ExcessStaffPopUp_Text);
}
void GContentErrorMessage::Guild_NotFound() {
  ShowMsgBox(Type_UIGameString::Guild_NonParticipationInfo_NonexistentPopUp_Text);
}
// A failed keyword search has its own text, apart from the one Guild_NotFound uses for a guild
// that does not exist.
void GContentErrorMessage::Guild_NotFoundByKeyword() { ShowMsgBox(Type_UIGameString::Guild_PopUp_NoneGuild); }
void GContentErrorMessage::Guild_CanNotReward() {
  ShowMsgBox(Type_UIGameString::Guild_JoinGuildInfo_ReceiveImpossiblePopUp_Text);
}
void GContentErrorMessage::Guild_AlreadyGetReward() { ShowMsgBox(std::string("[T]이미 출석보상을 수령받으셨습니다")); }
void GContentErrorMessage::Guild_CanNotDisband() {
  ShowMsgBox(Type_UIGameString::Guild_Management_DismantlingInfoPopup_Text);
}
void GContentErrorMessage::Guild_NoPermission() { ShowMsgBox(std::string("[T]권한이 부족합니다")); }
void GContentErrorMessage::Guild_FullManager() {
  ShowMsgBox(Type_UIGameString::Guild_PartMasterList_MaxMandatePopUp_Text);
}
void GContentErrorMessage::Guild_JoinListIsFull() {
  ShowMsgBox(Type_UIGameString::Guild_NonParticipationInfo_JoinExcessStaffPopUp_Text);
}
void GContentErrorMessage::Guild_MaxLevel() { ShowMsgBox(std::string("[T]길드의 레벨이 최대치에 도달했습니다.")); }
void GContentErrorMessage::Guild_NotEnoughScore() {
  ShowMsgBox(Type_UIGameString::Guild_Management_PointShortagePopUp_Text);
}
// This concerns the level of the member who would take over the guild, whereas Guild_RequireLevel
// shows the level text of guild creation.
void GContentErrorMessage::Guild_LeaderChange_RequireLevel() {
  ShowMsgBox(std::string("[T]위임받을 대상의 레벨이 부족합니다"));
}
// The one operation here that leads on to an action: it asks first, and only OK opens the shop.
void GContentErrorMessage::NotEnoughCrystal() {
  ShowMsgBoxByAction(Type_UIGameString::Guild_MasterMandateList_CrystalShortagePopUp_Text, [] {
    // The lambda captures nothing, so it stays valid even if this object is gone when the player
    // answers. The hook is read at that moment; if it is unset, OK does nothing more.
    if (NetBindings().openCrystalShop) NetBindings().openCrystalShop();
  });
}
