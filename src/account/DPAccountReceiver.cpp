/*
 * Turns each text message from the account plugin into a call on the listener waiting for it. The
 * result, text and signal callbacks go through three shared helpers that take the call id from the
 * message, look it up in dpaListenerTable and run a small lambda on the listener found. Plate
 * actions and permission answers do these steps by hand, with the lookup ahead of the parsing.
 * Notifications and GCM results carry no call id and go to two separately held handles.
 * setListener has to run before the answer arrives, since an answer that finds no entry is lost,
 * not queued.
 */
#include "account/DPAccountReceiver.h"

#include <boost/json.hpp>
#include <charconv>

#include "account/DPResult.h"
#include "core/GLog.h"

namespace {

// The payload before the last "$" and the call id after it.
bool SplitCallId(const std::string& message, std::string& payload, std::string& callId) {
  // Searching from the end lets the payload itself contain "$": {"price":"$5"}$Id2 splits into
  // {"price":"$5"} and Id2. A message such as "$Id2" still splits, with an empty payload, which
  // the JSON callbacks then drop and the text callbacks deliver as empty text.
  size_t at = message.rfind('$');
  if (at == std::string::npos) return false;
  payload = message.substr(0, at);
  callId = message.substr(at + 1);
  return true;
}

// The call id of a message whose payload is ignored: the whole message without "$".
std::string CallIdOnly(const std::string& message) {
  // Both "Id5" and "x$Id5" give Id5, so a signal needs no separator and has no malformed form to
  // drop.
  size_t at = message.rfind('$');
  return at == std::string::npos ? message : message.substr(at + 1);
}

std::shared_ptr<const boost::json::value> ParseJson(std::string_view text) {
  boost::system::error_code ec;
  // The error_code overload reports bad text through ec instead of throwing. A null pointer
  // therefore means a failed parse, while the valid JSON text null gives a non-null pointer to a
  // null value.
  boost::json::value v = boost::json::parse(text, ec);
  if (ec) return nullptr;
  return std::make_shared<const boost::json::value>(std::move(v));
}

void Drop(std::string_view name, const char* why) {
  GLog::LogWarning("DPAccountReceiver.{0}: message dropped: {1}", name, why);
}

}  // namespace

void DPAccountReceiver::setListener(const std::vector<std::any>& paramsArray) {
  // The pointer form of any_cast gives null on a type mismatch instead of throwing. The match is
  // exact: a call id passed as a string literal, or a handle of a derived listener type, is
  // refused with the warning below.
  const auto* callId = paramsArray.size() == 2 ? std::any_cast<std::string>(&paramsArray[1]) : nullptr;
  const auto* listener =
      paramsArray.size() == 2 ? std::any_cast<DPListenerHandle<IDPListenerType>>(&paramsArray[0]) : nullptr;
  if (!callId || !listener) {
    GLog::LogWarning("DPAccountReceiver.setListener: needs [listener, callId]");
    return;
  }
  // Call ids are never issued twice; a repeat keeps the listener of the first.
  if (!dpaListenerTable.emplace(*callId, *listener).second)
    GLog::LogWarning("DPAccountReceiver.setListener: call id {0} is already registered", *callId);
}

template <class I>
I* DPAccountReceiver::Find(const std::string& callId) const {
  // The pointer returned is borrowed from the handle in the table, so callers use it at once and
  // don't keep it. Null covers both an unknown call id and a listener without interface I.
  auto it = dpaListenerTable.find(callId);
  return it == dpaListenerTable.end() ? nullptr : it->second.template As<I>();
}

void DPAccountReceiver::HubDebugLog(std::string_view text) { GLog::Log("DPAccountReceiver {0}", text); }

// Parsing and logging come before the lookup, so an answer without a listener still leaves a log
// line, and a malformed one still warns. The node is moved into the result and must not be used
// afterwards.
template <class I, class F>
void DPAccountReceiver::DeliverResult(const char* name, const std::string& message, F&& deliver) {
  std::string payload, callId;
  if (!SplitCallId(message, payload, callId)) return Drop(name, "no call id");
  auto node = ParseJson(payload);
  if (!node) return Drop(name, "the answer is not JSON");
  DPResult result = DPResult::FromJson(std::move(node));
  HubDebugLog(std::string(name) + " " + result.ToLogText());
  if (auto* l = Find<I>(callId)) deliver(*l, result);
}

void DPAccountReceiver::OnResult(const std::string& message) {
  DeliverResult<IDPListener>("OnResult", message, [](IDPListener& l, const DPResult& r) { l.OnResult(r); });
}

// Ends in the same OnResult as an ordinary answer; only the logged name tells the two apart.
void DPAccountReceiver::OnGameServiceClose(const std::string& message) {
  DeliverResult<IDPListener>("OnGameServiceClose", message, [](IDPListener& l, const DPResult& r) { l.OnResult(r); });
}

void DPAccountReceiver::OnActionPerformedResult(const std::string& message) {
  // The listener is looked up first: an answer nobody waits for is not parsed.
  std::string payload, callId;
  if (!SplitCallId(message, payload, callId)) return Drop("OnActionPerformedResult", "no call id");
  auto* l = Find<IDPPlateListener>(callId);
  if (!l) return;
  auto node = ParseJson(payload);
  if (!node) return Drop("OnActionPerformedResult", "the answer is not JSON");
  DPResult result = DPResult::FromJson(std::move(node));
  HubDebugLog("OnActionPerformedResult " + result.ToLogText());
  l->OnActionPerformedResult(result);
}

void DPAccountReceiver::OnClose(const std::string& message) {
  DeliverResult<IDPOnCloseListener>("OnClose", message, [](IDPOnCloseListener& l, const DPResult& r) {
    DPCloseResult result;
    // Copies just the DPResult part of the answer into the derived object; screenName is then
    // filled from the JSON. A close message for a screen other than "notice" has been parsed and
    // logged by now, but the listener isn't told.
    static_cast<DPResult&>(result) = r;
    result.screenName = r.ReadText({"screenName"});
    if (result.screenName == "notice") l.OnClose(result);
  });
}

template <class I, class F>
void DPAccountReceiver::DeliverText(const char* name, const std::string& message, F&& deliver) {
  std::string text, callId;
  if (!SplitCallId(message, text, callId)) return Drop(name, "no call id");
  HubDebugLog(name);
  if (auto* l = Find<I>(callId)) deliver(*l, text);
}

// The payload isn't looked at, so unlike the other two helpers this one has no path that drops a
// message with a warning.
template <class I, class F>
void DPAccountReceiver::DeliverSignal(const char* name, const std::string& message, F&& deliver) {
  HubDebugLog(name);
  if (auto* l = Find<I>(CallIdOnly(message))) deliver(*l);
}

void DPAccountReceiver::OnBannerClick(const std::string& message) {
  DeliverText<IDPBannerListener>("OnBannerClick", message,
                                 [](IDPBannerListener& l, const std::string& land) { l.OnBannerClick(land); });
}

void DPAccountReceiver::OnBannerFailed(const std::string& message) {
  // A failure carries a JSON result, unlike the click's plain text and the dismissal's bare
  // signal, hence the different helper for each of the three.
  DeliverResult<IDPBannerListener>("OnBannerFailed", message,
                                   [](IDPBannerListener& l, const DPResult& r) { l.OnBannerFailed(r); });
}

void DPAccountReceiver::OnBannerDismiss(const std::string& message) {
  DeliverSignal<IDPBannerListener>("OnBannerDismiss", message, [](IDPBannerListener& l) { l.OnBannerDismiss(); });
}

void DPAccountReceiver::OnEndingBannerClick(const std::string& message) {
  DeliverText<IDPEndingBannerListener>(
      "OnEndingBannerClick", message,
      [](IDPEndingBannerListener& l, const std::string& land) { l.OnEndingBannerClick(land); });
}

void DPAccountReceiver::OnEndingBannerFailed(const std::string& message) {
  DeliverResult<IDPEndingBannerListener>("OnEndingBannerFailed", message,
                                         [](IDPEndingBannerListener& l, const DPResult& r) { l.OnEndingBannerFailed(r); });
}

void DPAccountReceiver::OnEndingBannerDismiss(const std::string& message) {
  DeliverSignal<IDPEndingBannerListener>("OnEndingBannerDismiss", message,
                                         [](IDPEndingBannerListener& l) { l.OnEndingBannerDismiss(); });
}

void DPAccountReceiver::OnEndingBannerExit(const std::string& message) {
  DeliverSignal<IDPEndingBannerListener>("OnEndingBannerExit", message,
                                         [](IDPEndingBannerListener& l) { l.OnEndingBannerExit(); });
}

void DPAccountReceiver::OnRequestPermissionsResult(const std::string& message) {
  // The listener is looked up first, as for plate actions.
  std::string payload, callId;
  if (!SplitCallId(message, payload, callId)) return Drop("OnRequestPermissionsResult", "no call id");
  auto* l = Find<IDPRuntimePermissionListener>(callId);
  if (!l) return;
  auto node = ParseJson(payload);
  if (!node) return Drop("OnRequestPermissionsResult", "the answer is not JSON");
  // node is kept here rather than moved away, because the pointers DPJson::Find returns are read
  // from its tree until both lists are filled.
  int32_t requestCode = DPJson::AsInt(DPJson::Find(node.get(), {"requestCode"}));
  std::vector<std::string> permissions;
  std::vector<int32_t> grantResults;
  // A missing or non-array member leaves its list empty and the listener is still called. The two
  // lists are filled independently, so nothing here guarantees equal lengths.
  if (const auto* p = DPJson::Find(node.get(), {"permissions"}); p && p->is_array())
    for (const auto& v : p->get_array()) permissions.push_back(DPJson::AsText(&v));
  if (const auto* g = DPJson::Find(node.get(), {"grantResults"}); g && g->is_array())
    for (const auto& v : g->get_array()) grantResults.push_back(DPJson::AsInt(&v));
  HubDebugLog("OnRequestPermissionsResult requestCode " + std::to_string(requestCode));
  l->OnRequestPermissionsResult(requestCode, permissions, grantResults);
}

void DPAccountReceiver::OnReceiveNotification(const std::string& message) {
  // The whole message is the JSON. It isn't split at "$", so a "$" in the notification text is
  // harmless.
  auto node = ParseJson(message);
  if (!node) return Drop("OnReceiveNotification", "the notification is not JSON");
  HubDebugLog("OnReceiveNotification");
  // Keep the listener alive while it runs: it may replace itself.
  DPListenerHandle<IDPRecvNotificationListener> listener = pushListener;
  if (auto* l = listener.Get()) l->OnRecvNotification(*node);
}

void DPAccountReceiver::OnGCMResult(const std::string& message) {
  // The copied handle keeps the listener alive if it installs another one during the call. Without
  // a listener the text isn't examined at all, so no warning appears for a bad one.
  DPListenerHandle<IDPGCMListener> listener = gcmListener;
  IDPGCMListener* l = listener.Get();
  if (!l) return;
  std::string_view text = message;
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  // One optional sign; from_chars takes a '-' but no '+'.
  if (text.size() > 1 && text[0] == '+' && text[1] != '-') text.remove_prefix(1);
  int32_t code = 0;
  // The number must fill the whole trimmed text and fit in 32 bits. " +7 " gives 7 and "-3" gives
  // -3, while "12a" stops early, "2147483648" is out of range and "+-5" keeps its plus sign; those
  // three are dropped.
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), code);
  if (text.empty() || ec != std::errc() || end != text.data() + text.size())
    return Drop("OnGCMResult", "the result is not a decimal integer");
  HubDebugLog("OnGCMResult " + std::to_string(code));
  l->OnGCMResult(code);
}
