#pragma once
// The only component of the scene object "DPAccount": it keeps the listener of
// every call id and turns the plugin's text messages into listener calls.
//
// Answers come as engine messages naming one of the callback operations below
// (registered for calls by name in GAccountComponentTypes.cpp), with the text
// JSON + "$" + callId (the call id is what follows the last "$").
// An answer for a call id without an entry, or whose listener lacks the needed
// interface, is dropped silently. A message that has no "$", or whose JSON part
// is not JSON, is dropped with a warning; nothing leaves the frame. Entries are
// never removed: an operation answered in several messages (a banner's click and
// dismiss, a plate's actions) reaches its listener every time. A call id
// registered again keeps its first listener, with a warning.
//
// Answers are logged by name, request tag and error code only: the JSON parts
// carry account serials and codes.

#include <any>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "account/IDPListenerType.h"
#include "engine/Component.h"

class DPAccountReceiver : public engine::Behaviour {
 public:
  std::unordered_map<std::string, DPListenerHandle<IDPListenerType>> dpaListenerTable;
  DPListenerHandle<IDPRecvNotificationListener> pushListener;
  DPListenerHandle<IDPGCMListener> gcmListener;

  // [listener (DPListenerHandle<IDPListenerType>), callId (std::string)]
  void setListener(const std::vector<std::any>& paramsArray);
  void setPushListener(DPListenerHandle<IDPRecvNotificationListener> listener) { pushListener = std::move(listener); }
  void setGCMListener(DPListenerHandle<IDPGCMListener> listener) { gcmListener = std::move(listener); }

  void OnResult(const std::string& message);
  void OnGameServiceClose(const std::string& message);
  void OnActionPerformedResult(const std::string& message);
  void OnClose(const std::string& message);
  void OnBannerClick(const std::string& message);
  void OnBannerFailed(const std::string& message);
  void OnBannerDismiss(const std::string& message);
  void OnEndingBannerClick(const std::string& message);
  void OnEndingBannerFailed(const std::string& message);
  void OnEndingBannerDismiss(const std::string& message);
  void OnEndingBannerExit(const std::string& message);
  void OnRequestPermissionsResult(const std::string& message);
  void OnReceiveNotification(const std::string& message);
  void OnGCMResult(const std::string& message);

  // The debug hook of every callback; it sees only what may be logged.
  void HubDebugLog(std::string_view text);

 private:
  template <class I>
  I* Find(const std::string& callId) const;
  // A "JSON$callId" answer: parsed, then handed to the listener of the call id
  // when it implements I.
  template <class I, class F>
  void DeliverResult(const char* name, const std::string& message, F&& deliver);
  // A "text$callId" message: the text goes to the listener as it is.
  template <class I, class F>
  void DeliverText(const char* name, const std::string& message, F&& deliver);
  // A message whose payload is ignored; without "$" it is all call id.
  template <class I, class F>
  void DeliverSignal(const char* name, const std::string& message, F&& deliver);
};
