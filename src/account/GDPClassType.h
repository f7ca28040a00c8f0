#pragma once
// Base of the SDK commands that GDPCtrl executes, one class per account-SDK
// operation the game uses.
//
// OnBegin(arg1, arg2) is called by GDPCtrl::OnExec with its two plain-object
// arguments (std::any: empty for null, else a text, a number or a flag); the base
// version stores DPAccount::Instance() in m_Account, and every command runs it
// first and then calls the wrapper with itself as the listener. OnEnd does
// nothing: ending a command never cancels SDK work already asked for.
//
// Commands are owned by GDPCtrl as shared objects and are handed to the wrapper
// as shared listeners, so an answer reaches the command that asked even after
// another one has become current or GDPCtrl has made fresh instances.
//
// Logging: answers are written to the log by request tag and error code only
// (DPResult::ToLogText), never with their JSON text.

#include <any>
#include <functional>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "account/IDPListenerType.h"

class DPAccount;
struct DPResult;

class GDPClassType : public std::enable_shared_from_this<GDPClassType> {
 public:
  virtual ~GDPClassType() = default;

  virtual void OnBegin(const std::any& arg1, const std::any& arg2);
  virtual void OnEnd() {}

  DPAccount* account() const { return m_Account; }

 protected:
  // This command as a listener of interface I (it must implement I).
  template <class I>
  DPListenerHandle<I> Listener() {
    return DPListenerHandle<I>(std::shared_ptr<I>(shared_from_this(), dynamic_cast<I*>(this)));
  }

  // The arguments of OnExec. Each returns false, after a warning naming the
  // command, for a value of another type (and the number readers for null).
  static bool ArgText(std::string_view command, int index, const std::any& arg, std::optional<std::string>& out);
  // A text that must be there: null fails too.
  static bool ArgRequiredText(std::string_view command, int index, const std::any& arg, std::string& out);
  static bool ArgInt(std::string_view command, int index, const std::any& arg, int32_t& out);
  static bool ArgLong(std::string_view command, int index, const std::any& arg, int64_t& out);
  static bool ArgBool(std::string_view command, int index, const std::any& arg, bool& out);

  // "<command> <outcome> requestTag <name> errorCode <n>" to the debug log.
  static void LogOutcome(std::string_view command, std::string_view outcome, const DPResult& result);
  // The native alert with one OK button; `onOK` may be empty.
  static void ShowAlert(const std::string& title, const std::string& text, std::function<void()> onOK);
  static void QuitApplication();
  // The login panel takes its play touch again.
  static void AllowLoginTouch();
  // The "메세지" alert whose OK gives the login panel its touch back, so that
  // the player can start the sign-in again.
  static void ShowRetryAlert(const std::string& text);
  // What an alert says of a failed answer: its "errorText" when it has one,
  // else its error code.
  static std::string FailureText(const DPResult& result);

  // Closes every window of the top layer and below and changes to the Login
  // mode with the logout flag: back to the login screen.
  static void ReturnToLogin();

  static constexpr const char* kMessageTitle = "메세지";
  static constexpr const char* kErrorTitle = "에러";

  DPAccount* m_Account = nullptr;
};
