/*
 * Turns the server's login, character and field replies into changes of the client's state. A
 * successful login starts the server clock, the character list refills the account store, a
 * selection stores the chosen ids, and a field load sets the current field and asks for the
 * matching game mode. An automatic reconnection passes through the same handlers, which branch on
 * IsReconnecting to hand the next step to its manager instead of the usual screens. Parsed records
 * are locals of their handler, so a pointer to one given to an event is valid only during the
 * Publish call.
 */
#include "handlers/LoginHandlers.h"

#include <arpa/inet.h>

#include <exception>
#include <memory>
#include <optional>
#include <vector>

#include "account/GDPCtrl.h"
#include "core/GLog.h"
#include "handlers/GHandlerWindows.h"
#include "handlers/HandlerSupport.h"
#include "core/GTimeScheduler.h"
#include "masterdata/store/GUtil_MessageBox.h"
#include "core/GUtil_Prefs.h"
#include "masterdata/tables/GUtil_Server.h"
#include "masterdata/enumtables/TypeRules.h"
#include "startup/ModeTypeRules.h"
#include "masterdata/tables/DBC_Field.h"
#include "masterdata/tables/DBC_Map_Challenge.h"
#include "masterdata/tables/DBC_Player_SlotPrice.h"
#include "net/GAlertMessageBoxMgr.h"
#include "startup/GAutoReconnectMgr.h"
#include "net/GConnectStatus.h"
#include "net/GTCPSender.h"
#include "net/KavraEngine.h"
#include "net/protocol/ErrorCode.h"
#include "net/protocol/records/LoginMessages.h"
#include "player/GDataWindows.h"
#include "player/GUserDataMgr.h"
#include "player/badges/GNewMarkMgr.h"
#include "player/items/GItemMgr.h"
#include "player/social/GPvpMgr.h"
#include "startup/GLauncherGameMgr.h"
#include "startup/GMainModeMgr.h"
#include "tutorial/GTutorialMgr.h"
#include "net/GGameEvents.h"

namespace {

// IsSafe is tested first, so Get is not reached when it says no.
bool IsReconnecting() { return GAutoReconnectMgr::IsSafe() && GAutoReconnectMgr::Get()->IsAutoStart(); }

// The common message box with an OK button, titled "Confirm".
void ShowConfirmBox(const std::string& text) {
  // With no message box present the text is dropped silently, and the calling handler still goes
  // on.
  if (GUtil_MessageBox* box = GUtil_MessageBox::Get())
    box->Show(MessageBoxType::Only_OK, Type_UIGameString::Confirm, text);
}

// Overload for texts of the UI string table; the one above takes text that is already built, such
// as a server error.
void ShowConfirmBox(Type_UIGameString text) {
  if (GUtil_MessageBox* box = GUtil_MessageBox::Get())
    box->Show(MessageBoxType::Only_OK, Type_UIGameString::Confirm, text);
}

// A record the handler cannot go on without: logged when missing.
template <class T>
std::optional<T> ParseRequired(const KavraResponse& response, const char* handler) {
  std::optional<T> data = response.Parsing<T>();
  // Only logs: the caller gets the empty optional and decides itself what to return or show.
  if (!data) GLog::LogWarning("{0} : no record in {1}", handler, response.Opcode);
  return data;
}

// Checks the letters-digits-hyphen form of a host name label by label, without resolving it. For
// "node1.kr" the dot at index 5 closes a label of 5 characters, and the end of the string closes
// one of 2.
bool IsHostName(const std::string& host) {
  // 253 characters is the longest DNS name in text form, and 63 below is the longest label.
  if (host.empty() || host.size() > 253) return false;
  size_t label = 0;
  // Runs one step past the end, where a made-up dot closes the last label through the same test as
  // the others. A name ending in a real dot therefore leaves an empty last label and is refused.
  for (size_t i = 0; i <= host.size(); ++i) {
    const char c = i < host.size() ? host[i] : '.';
    if (c == '.') {
      // The empty label is tested first: it keeps host[i - 1] from being read at i = 0. host[i -
      // label] is the label's first character, so a hyphen is refused at either end, as in "-a" or
      // "a-".
      if (label == 0 || label > 63 || host[i - 1] == '-' || host[i - label] == '-') return false;
      label = 0;
    } else if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-') {
      ++label;
    } else {
      // Colons, spaces, underscores and non-ASCII bytes end here, so an IPv6 literal is not
      // accepted either.
      return false;
    }
  }
  return true;
}

}  // namespace

bool IsUsableNodeAddress(const std::string& nodeIp, int32_t port) {
  if (port < 1 || port > 65535) return false;
  in_addr v4{};
  // inet_pton returns 1 only for a well-formed dotted address, and 0 or -1 otherwise, hence the
  // comparison with 1. The parsed value in v4 is not used; text that is no IPv4 address gets its
  // second chance as a host name.
  return inet_pton(AF_INET, nodeIp.c_str(), &v4) == 1 || IsHostName(nodeIp);
}

// Accepts the message without reading it.
bool Handler_Test::OnHandle(KavraClient*, const KavraResponse&) { return true; }

bool Handler_CurrencyLog::OnHandle(KavraClient*, const KavraResponse& response) {
  auto data = response.Parsing<NDCurrencyLog>();
  if (!data) return false;
  // The event carries the address of the local record, so a listener that needs it later must copy
  // it.
  GEventHub::Publish(GameEvent::CurrencyLogged{&*data});
  return true;
}

bool Handler_GameExit::OnHandle(KavraClient*, const KavraResponse& response) {
  // A refused exit counts as handled: the windows, the mode and m_GameExit stay as they are.
  if (response.ReturnCode != 0) return true;
  GDataWindows::Get().CloseTopLayers();
  GMainModeMgr::Get()->ChangeMode(eModeType::Login, true);
  GTCPSender::m_GameExit = false;
  return true;
}

bool Handler_GameLogout::OnHandle(KavraClient*, const KavraResponse& response) {
  // The reply to this request arrives in Handler_PlayerList, which refills the store and, outside
  // a reconnection, asks for the character selection.
  if (response.ReturnCode == 0) GTCPSender::PlayerList();
  return true;
}

bool Handler_LoginResult::OnHandle(KavraClient*, const KavraResponse& response) {
  const int32_t code = response.ReturnCode;
  // A duplicated login is handled apart from other refusals: the connection is closed first, then
  // either the reconnection tries again or the launcher takes over. The quitting alert is not
  // shown.
  if (code == static_cast<int32_t>(ErrorCode::WaitForDuplicatedAuth)) {
    if (KavraEngine* engine = KavraEngine::Current()) engine->Disconnect();
    if (IsReconnecting())
      GAutoReconnectMgr::Get()->ReTry();
    else if (GLauncherGameMgr* launcher = GLauncherGameMgr::Get())
      launcher->DuplicationLogin();
    return true;
  }
  // A refused login, and one whose record cannot be read, end the same way:
  // the alert, and OK quits.
  auto failed = [](const std::string& text) {
    GAlertMessageBoxMgr::Get()->Show(MessageBoxType::Only_OK, "메세지", text, [] { GConnectStatus::ApplicationStop(); });
    // Cleared as soon as the alert is up, without waiting for the player's OK.
    GUserDataMgr::Get()->LoginWait = false;
  };
  // Tested before the record is read, so that a refusal without a record shows the message of its
  // code and not the missing-data text.
  if (code != 0) {
    failed(GUtil::FindErrorMsg(code));
    return true;
  }
  std::optional<NDLogin> data;
  // An exception from the parsing leaves data empty, so a broken record joins a missing one at the
  // test below.
  try {
    data = ParseRequired<NDLogin>(response, "Handler_LoginResult");
  } catch (const std::exception& e) {
    GLog::LogWarning("Handler_LoginResult : {0}", e.what());
  }
  if (!data) {
    failed("ServerError : LOGIN_RESULT Data is NULL");
    return false;
  }
  GUserDataMgr* user = GUserDataMgr::Get();
  user->m_UserID = data->Id.value_or("");
  user->JoinDate = data->JoinDate;
  // The clock must be set from the server's time before Handler_PlayerSelect reads Now for the
  // attendance record.
  GTimeScheduler::Get()->Initialize(data->ServerTime.ToDateTime());
  // A reconnection asks for the character list straight away; a normal login goes to the notice
  // step first.
  if (IsReconnecting()) {
    GTutorialMgr::Get()->SetSkipEnable(true);
    GTCPSender::PlayerList();
  } else {
    GDPCtrl::Get()->OnExec(eDPClassType::Notice);
  }
  return true;
}

bool Handler_PlayerList::OnHandle(KavraClient*, const KavraResponse& response) {
  auto data = ParseRequired<NDPlayerList>(response, "Handler_PlayerList");
  if (!data) return false;
  GUserDataMgr* user = GUserDataMgr::Get();
  // Read before Close, so that the id given to RecvPlayerList does not depend on what Close leaves
  // in the store.
  const uint32_t previous = user->GetPlayerSelect();
  user->Close();
  user->OpenedSlotCount = data->OpenedSlot;
  user->Crystal = data->Crystal;
  user->Vip = data->Vip;
  user->Dena = data->Dena;
  // Each character is moved out of the record into an object of its own, so data->PlayerLists must
  // not be read after this loop.
  for (PlayerDispData& player : data->PlayerLists) user->AddPlayerData(std::make_shared<PlayerDispData>(std::move(player)));
  if (IsReconnecting())
    GAutoReconnectMgr::Get()->RecvPlayerList(previous);
  else
    GMainModeMgr::Get()->RequestModeByServer(eModeType::CharacterSelect);
  return true;
}

bool Handler_PlayerSelect::OnHandle(KavraClient*, const KavraResponse& response) {
  // The record is checked before the return code here: a reply without one shows the fixed text
  // whatever its code.
  auto data = response.Parsing<NDPlayerSelect>();
  if (!data) {
    ShowConfirmBox("ServerError : PLAYER_SELECT Data is NULL");
    return false;
  }
  if (!GUtil::ShowServerMsgBox(response.ReturnCode)) return false;
  GUserDataMgr* user = GUserDataMgr::Get();
  user->InitAttendRecord(GTimeScheduler::Get()->Now());
  // Two different ids: SetPlayerSelect takes the character's PlayerId, while SetPlayerId takes the
  // ObjectId. Swapping them would compile unnoticed if their types convert.
  user->SetPlayerSelect(data->PlayerId);
  user->SetPlayerId(data->ObjectId);
  return true;
}

bool Handler_PlayerCreate::OnHandle(KavraClient*, const KavraResponse& response) {
  const int32_t code = response.ReturnCode;
  // These two refusals have their own box; other codes leave at the next test with nothing shown
  // here.
  if (code == static_cast<int32_t>(ErrorCode::NotEnoughPlayerSlot)) ShowConfirmBox(Type_UIGameString::Character_PopUp_FullCharacter);
  if (code == static_cast<int32_t>(ErrorCode::AlreadyExistName)) ShowConfirmBox(Type_UIGameString::Character_PopUp_AlreadyName);
  if (code != 0) return false;

  auto data = ParseRequired<PlayerDispData>(response, "Handler_PlayerCreate");
  if (!data) return false;
  GUserDataMgr* user = GUserDataMgr::Get();
  // Copied out first, because the record is moved into the store on the next line.
  const uint32_t playerId = data->PlayerId;
  user->AddPlayerData(std::make_shared<PlayerDispData>(std::move(*data)));
  user->SetNewCharacter(playerId);

  // The character is already stored and marked as new at this point; a false answer skips only the
  // events below.
  if (!GHandlerWindows::Get().TellCharacterCreated()) return true;

  const auto& list = user->GetPlayerList();
  constexpr const char* kFunnelKey = "Punnel_CharacterNameComplete";
  // Published once, for a first character: with one character and the flag at 0 the flag becomes 1
  // and the milestone goes out. If that character is later removed and another made, the list has
  // one entry again but the flag stops a second event.
  if (list.size() == 1 && GUtil_Prefs::GetInt(kFunnelKey, 0) == 0) {
    GUtil_Prefs::SetInt(kFunnelKey, 1);
    GEventHub::Publish(GameEvent::Milestone{GameEvent::eMilestone::CharacterNameComplete});
  }
  // The store holds shared pointers while the event takes plain records, so they are copied and
  // null entries skipped. The vector dies with this call.
  std::vector<PlayerDispData> characters;
  for (const auto& p : list)
    if (p) characters.push_back(*p);
  GEventHub::Publish(GameEvent::CharactersListed{&characters});
  return true;
}

bool Handler_PlayerDelete::OnHandle(KavraClient*, const KavraResponse& response) {
  if (response.ReturnCode != 0) return true;
  auto data = ParseRequired<NDPlayerDelete>(response, "Handler_PlayerDelete");
  if (!data) return false;
  GUserDataMgr* user = GUserDataMgr::Get();
  // The character stays in the store and only gets its deletion date, which is what lets
  // Handler_PlayerDeleteCancen restore it.
  user->SetPlayerDeleteDate(data->PlayerId, data->DeletedTime);
  user->RunInitPreprocess();
  return true;
}

bool Handler_PlayerDeleteCancen::OnHandle(KavraClient*, const KavraResponse& response) {
  if (response.ReturnCode != 0) return true;
  auto data = ParseRequired<NDPlayerDeleteCancel>(response, "Handler_PlayerDeleteCancen");
  if (!data) return false;
  GUserDataMgr* user = GUserDataMgr::Get();
  // An empty date takes back the one set by Handler_PlayerDelete.
  user->SetPlayerDeleteDate(data->PlayerId, std::nullopt);
  user->RunInitPreprocess();
  return true;
}

bool Handler_PlayerAddSlot::OnHandle(KavraClient*, const KavraResponse& response) {
  if (response.ReturnCode != 0) return true;
  auto data = ParseRequired<NDPlayerAddSlot>(response, "Handler_PlayerAddSlot");
  if (!data) return false;
  GUserDataMgr* user = GUserDataMgr::Get();
  user->UpdateCrystal(data->Crystal);
  user->OpenedSlotCount = data->OpenedSlot;
  // The price row is looked up one below the new slot count: with OpenedSlot 5 it is the row of
  // slot 4. A missing row costs only the purchase event, since the crystals and the count are
  // already updated.
  if (const DBC_Player_SlotPrice* price = DBC_Player_SlotPrice::FindBySlot(data->OpenedSlot - 1))
    GEventHub::Publish(GameEvent::CharacterSlotBought{price->PriceCrystal});
  else
    GLog::LogTapJoy("DBC_Player_Sl1otPrice");
  user->RunInitPreprocess();
  return true;
}

bool Handler_LoadField::OnHandle(KavraClient*, const KavraResponse& response) {
  auto data = ParseRequired<NDLoadField>(response, "Handler_LoadField");
  if (!data) return false;
  GUserDataMgr* user = GUserDataMgr::Get();
  // Must succeed before GetFieldTable below, whose result is dereferenced without a test.
  if (!user->SetCurrentField(data->FieldId, data->InstanceId)) {
    GLog::LogWarning("Handler_LoadField SetCurrentField fail. {0}", data->FieldId);
    return false;
  }
  const DBC_Field* field = user->GetFieldTable();
  GEventHub::Publish(GameEvent::FieldEntered{data->InstanceId, field});

  const auto fieldType = static_cast<Type_Field>(field->FieldType);
  // A field type without a mode leaves the current mode and is logged, but the challenge mark and
  // the end of the reconnection still follow.
  if (std::optional<eModeType> mode = TypeRules::ModeTypeOfField(fieldType))
    GMainModeMgr::Get()->RequestModeByServer(*mode);
  else
    GLog::LogWarning("{0} is not support.", fieldType);

  if (GNewMarkMgr* marks = GNewMarkMgr::IfExists())
    if (const DBC_Map_Challenge* challenge = DBC_Map_Challenge::FindOfLoadedField(*field))
      marks->OnAddNewData(NewMarkType::Challenge, challenge);

  // The last step of a reconnection, reached only once the field is set; the early returns above
  // leave it running.
  if (IsReconnecting()) GAutoReconnectMgr::Get()->Finish();
  return true;
}

bool Handler_PlayerDetail::OnHandle(KavraClient*, const KavraResponse& response) {
  if (response.ReturnCode != 0) {
    if (GUtil_MessageBox* box = GUtil_MessageBox::Get())
      box->Show(MessageBoxType::Only_OK, Type_UIGameString::Title_Notice, Type_UIGameString::System_Main_ContentsReady);
    return false;
  }
  auto data = response.Parsing<NDPlayerDetail>();
  // A missing record becomes a null target, which is still passed to SetTarget but opens no
  // window.
  std::shared_ptr<NDPlayerDetail> target = data ? std::make_shared<NDPlayerDetail>(std::move(*data)) : nullptr;
  GPvpMgr::Get()->SetTarget(target);
  if (target) GHandlerWindows::Get().ShowOtherUserInfo(*target);
  return true;
}

bool Handler_PlayerVp::OnHandle(KavraClient*, const KavraResponse& response) {
  auto data = response.Parsing<NDPlayerVP>();
  if (!data) return false;
  GUserDataMgr::Get()->UpdateVP(data->Vp, data->LeftSec);
  return true;
}

bool Handler_SwitchServerReady::OnHandle(KavraClient*, const KavraResponse& response) {
  auto data = ParseRequired<NDSwitchServerReady>(response, "Handler_SwitchServerReady");
  if (!data) return false;
  // The auth code admits this client on the node: it stays out of every log.
  if (!IsUsableNodeAddress(data->NodeIp, data->Port)) {
    GLog::LogWarning("Handler_SwitchServerReady : refused node address [{0}]:{1}", data->NodeIp, data->Port);
    return false;
  }
  if (KavraEngine* engine = KavraEngine::Current()) engine->ServerChange(data->NodeIp, data->Port, data->AuthCode);
  GItemMgr::Get()->DestroyInstance();
  return true;
}

bool Handler_SystemNotice::OnHandle(KavraClient*, const KavraResponse& response) {
  auto data = response.Parsing<NDSystemNotice>();
  // An empty text counts as a missing record, so no blank notice appears.
  if (!data || data->Notice.empty()) return false;
  handlers::Notice(data->Notice, 4.0f);
  return true;
}
