/*
 * Gives the SDK commands their common tools: unpacking the std::any arguments, logging an answer,
 * showing alerts and going back to the login screen. A command first runs OnBegin to get the
 * account object, then reads its arguments with the Arg functions and gives up if one returns
 * false. The alert helpers build on ShowAlert, and the retry alert hands touch back to the
 * launcher only when OK is pressed.
 */
#include "account/GDPClassType.h"

#include "account/DPAccount.h"
#include "account/DPResult.h"
#include "core/GLog.h"
#include "engine/Application.h"
#include "net/GAlertMessageBoxMgr.h"
#include "player/GDataWindows.h"
#include "startup/eModeType.h"
#include "startup/GLauncherGameMgr.h"
#include "startup/GMainModeMgr.h"

void GDPClassType::OnBegin(const std::any&, const std::any&) { m_Account = DPAccount::Instance(); }

namespace {

// Returns false in every case, so that a reader can log and fail in one return statement.
bool WrongArgument(std::string_view command, int index, const char* expected) {
  GLog::LogWarning("{0}: argument {1} is not {2}; the SDK is not called", command, index, expected);
  return false;
}

}  // namespace

bool GDPClassType::ArgText(std::string_view command, int index, const std::any& arg,
                           std::optional<std::string>& out) {
  // Null is a valid answer here and comes in three forms: an empty any, a nullptr, and a null
  // const char* further down. Each clears `out` and succeeds.
  if (!arg.has_value() || arg.type() == typeid(std::nullptr_t)) {
    out.reset();
    return true;
  }
  if (const auto* s = std::any_cast<std::string>(&arg)) {
    out = *s;
    return true;
  }
  if (const auto* c = std::any_cast<const char*>(&arg)) {
    if (!*c) return out.reset(), true;
    out = std::string(*c);
    return true;
  }
  return WrongArgument(command, index, "a text");
}

bool GDPClassType::ArgRequiredText(std::string_view command, int index, const std::any& arg, std::string& out) {
  std::optional<std::string> text;
  if (!ArgText(command, index, arg, text)) return false;
  if (!text) return WrongArgument(command, index, "a text but null");
  out = std::move(*text);
  return true;
}

bool GDPClassType::ArgInt(std::string_view command, int index, const std::any& arg, int32_t& out) {
  // any_cast matches the exact type and converts nothing, so an int64_t holding 5 is refused as
  // well.
  if (const auto* v = std::any_cast<int32_t>(&arg)) return out = *v, true;
  return WrongArgument(command, index, "a 32-bit integer");
}

bool GDPClassType::ArgLong(std::string_view command, int index, const std::any& arg, int64_t& out) {
  if (const auto* v = std::any_cast<int64_t>(&arg)) return out = *v, true;
  // A 32-bit value is accepted too, since widening it loses nothing.
  if (const auto* v = std::any_cast<int32_t>(&arg)) return out = *v, true;
  return WrongArgument(command, index, "a 64-bit integer");
}

bool GDPClassType::ArgBool(std::string_view command, int index, const std::any& arg, bool& out) {
  if (const auto* v = std::any_cast<bool>(&arg)) return out = *v, true;
  return WrongArgument(command, index, "a flag");
}

void GDPClassType::LogOutcome(std::string_view command, std::string_view outcome, const DPResult& result) {
  GLog::Log("{0} {1} {2}", command, outcome, result.ToLogText());
}

void GDPClassType::ShowAlert(const std::string& title, const std::string& text, std::function<void()> onOK) {
  // An empty onOK is replaced by a function that does nothing, so the box gets something it can
  // call. Without an alert manager nothing is shown and onOK never runs.
  if (GAlertMessageBoxMgr* alert = GAlertMessageBoxMgr::Get())
    alert->Show(MessageBoxType::Only_OK, title, text, onOK ? std::move(onOK) : [] {});
}

void GDPClassType::QuitApplication() { engine::Application::Quit(); }

void GDPClassType::AllowLoginTouch() {
  if (GLauncherGameMgr* launcher = GLauncherGameMgr::Get()) launcher->SetAllowedTouchEvent();
}

void GDPClassType::ShowRetryAlert(const std::string& text) { ShowAlert(kMessageTitle, text, &AllowLoginTouch); }

std::string GDPClassType::FailureText(const DPResult& result) {
  std::string text = result.ReadText({"errorText"});
  // With no "errorText" and an errorCode of 7, the alert says "7".
  return text.empty() ? std::to_string(result.errorCode) : text;
}

void GDPClassType::ReturnToLogin() {
  // The top, middle and bottom layers close; the tutorial and top-most ones stay.
  GDataWindows::Get().CloseTopLayers();
  GMainModeMgr::Get()->ChangeMode(eModeType::Login, true);
}
