// Game-service, social-network, app-event and analytics operations of the
// account wrapper.
#include "account/DPAccount.h"

#include <boost/json.hpp>

#include "account/DPErrorCode.h"
#include "account/DPJsonNode.h"
#include "account/DPResult.h"

// ---------------------------------------------------------------- game service

void DPAccount::showAchievement(DPListenerHandle<IDPListener> gameServiceCloseListener) {
  // With no arguments the empty text is passed, not an empty array, which ArrayText would write as
  // "[  ]". The listener handle is moved on, so it must not be used after this call.
  CallAnswered("showAchievement", "", std::move(gameServiceCloseListener));
}

// Both values turn into DPJsonNode scalars, and numbers are written as JSON strings too: "a1" with
// 5 steps gives [ "a1", "5" ]. There is no listener, so the caller gets no answer through this
// method.
void DPAccount::setStepsAchievement(const std::string& achievementID, int32_t steps) {
  CallOneWay("setStepsAchievement", DPJsonNode::ArrayText({achievementID, steps}));
}

// Takes the same arguments in the same order as setStepsAchievement, but under its own operation
// name and with a listener for the answer. A change to the argument list has to be made in both
// methods.
void DPAccount::setStepsAchievementImmediate(const std::string& achievementID, int32_t steps,
                                             DPListenerHandle<IDPListener> listener) {
  CallAnswered("setStepsAchievementImmediate", DPJsonNode::ArrayText({achievementID, steps}), std::move(listener));
}

void DPAccount::unlockAchievement(const std::string& achievementID) {
  CallOneWay("unlockAchievement", DPJsonNode::ArrayText({achievementID}));
}

void DPAccount::unlockAchievementImmediate(const std::string& achievementID, DPListenerHandle<IDPListener> listener) {
  CallAnswered("unlockAchievementImmediate", DPJsonNode::ArrayText({achievementID}), std::move(listener));
}

// The increment is passed on as given, with no range check here; zero and negative numbers are
// written in decimal like the rest, -2 as "-2".
void DPAccount::incrementAchievement(const std::string& achievementID, int32_t increment) {
  CallOneWay("incrementAchievement", DPJsonNode::ArrayText({achievementID, increment}));
}

void DPAccount::incrementAchievementImmediate(const std::string& achievementID, int32_t increment,
                                              DPListenerHandle<IDPListener> listener) {
  CallAnswered("incrementAchievementImmediate", DPJsonNode::ArrayText({achievementID, increment}), std::move(listener));
}

// The flag travels as the string "true" or "false", because DPJsonNode writes scalars in quotes.
void DPAccount::loadAchievementData(bool forceReload, DPListenerHandle<IDPListener> listener) {
  CallAnswered("loadAchievementData", DPJsonNode::ArrayText({forceReload}), std::move(listener));
}

void DPAccount::showAllLeaderBoard(DPListenerHandle<IDPListener> gameServiceCloseListener) {
  CallAnswered("showAllLeaderBoard", "", std::move(gameServiceCloseListener));
}

// The second parameter is the listener given to CallAnswered, as in showAllLeaderBoard; what
// differs is the operation name and the one-element array with the board's id.
void DPAccount::showLeaderBoard(const std::string& leaderBoardID, DPListenerHandle<IDPListener> gameServiceCloseListener) {
  CallAnswered("showLeaderBoard", DPJsonNode::ArrayText({leaderBoardID}), std::move(gameServiceCloseListener));
}

// The 64-bit score selects the int64_t constructor of DPJsonNode, so large scores keep all their
// digits: 5000000000 is sent as "5000000000".
void DPAccount::submitScore(const std::string& leaderBoardID, int64_t score) {
  CallOneWay("submitScore", DPJsonNode::ArrayText({leaderBoardID, score}));
}

void DPAccount::submitScoreImmediate(const std::string& leaderBoardID, int64_t score,
                                     DPListenerHandle<IDPListener> listener) {
  CallAnswered("submitScoreImmediate", DPJsonNode::ArrayText({leaderBoardID, score}), std::move(listener));
}

// Span and collection are plain numbers, meant to come from DPLeaderboardVariant: weekly and
// social give [ "board", "1", "1" ]. Both are int32_t, so the compiler will not notice if a caller
// swaps them, and the values are not checked here.
void DPAccount::loadCurrentPlayerLeaderboardScore(const std::string& leaderBoardID, int32_t span,
                                                  int32_t leaderboardCollection,
                                                  DPListenerHandle<IDPListener> listener) {
  CallAnswered("loadCurrentPlayerLeaderboardScore", DPJsonNode::ArrayText({leaderBoardID, span, leaderboardCollection}),
               std::move(listener));
}

void DPAccount::ConnectGamePlatform(DPListenerHandle<IDPListener> listener) {
  // The operation text starts with a small letter although the method does not. The text is what
  // goes out, so renaming the method must leave it alone.
  CallAnswered("connectGamePlatform", "", std::move(listener));
}

void DPAccount::DisconnectGamePlatform(DPListenerHandle<IDPListener> listener) {
  CallAnswered("disconnectGamePlatform", "", std::move(listener));
}

void DPAccount::LogoutGamePlatform(DPListenerHandle<IDPListener> listener) {
  CallAnswered("logoutGamePlatform", "", std::move(listener));
}

void DPAccount::ScreenCapture(DPListenerHandle<IDPListener> listener) {
  CallAnswered("screenCapture", "", std::move(listener));
}

void DPAccount::GetPlayerStats(bool forceReload, DPListenerHandle<IDPListener> listener) {
  CallAnswered("getPlayerStats", DPJsonNode::ArrayText({forceReload}), std::move(listener));
}

// ---------------------------------------------------------------- social networks

void DPAccount::snsConnect(DPSnsType snsType, DPListenerHandle<IDPListener> listener) {
  // The network is sent as its enumerator's number in decimal, so renumbering DPSnsType would
  // change what goes out. The cast selects the int32_t constructor of DPJsonNode.
  CallAnswered("snsConnect", DPJsonNode::ArrayText({static_cast<int32_t>(snsType)}), std::move(listener));
}

void DPAccount::snsDisconnect(DPSnsType snsType, DPListenerHandle<IDPListener> listener) {
  CallAnswered("snsDisconnect", DPJsonNode::ArrayText({static_cast<int32_t>(snsType)}), std::move(listener));
}

void DPAccount::getSnsConnectionStatus(DPListenerHandle<IDPListener> listener) {
  CallAnswered("getSnsConnectionStatus", "", std::move(listener));
}

void DPAccount::getSnsUserInfo(DPSnsType snsType, DPListenerHandle<IDPListener> listener) {
  CallAnswered("getSnsUserInfo", DPJsonNode::ArrayText({static_cast<int32_t>(snsType)}), std::move(listener));
}

void DPAccount::getSnsTokenList(DPListenerHandle<IDPListener> listener) {
  CallAnswered("getSnsTokenList", "", std::move(listener));
}

// Takes the network from the current login instead of from the caller. A login that is not a
// social network is answered on the spot with an error; otherwise the overload below sends the
// request for that network.
void DPAccount::GetFriends(int32_t next, const std::string& filterType, DPListenerHandle<IDPListener> listener) {
  DPLoginType loginType = GetLoginType();
  if (!isSnsType(loginType)) {
    // Friends need a social network; a guest or platform account is refused here.
    auto node = std::make_shared<boost::json::value>(boost::json::object{
        {"errorCode", static_cast<int32_t>(DPErrorCode::CODE_SNS_DONT_CONNECT_WITH_GUEST)},
        {"result", boost::json::object()}});
    // The refusal is built as JSON and read by FromJson, so the listener receives the DPResult
    // type here as well. The "result" entry is an empty object, as there are no friends to list.
    DPResult result = DPResult::FromJson(std::move(node));
    // The JSON above holds no request tag, so it is set by hand; the listener can then tell which
    // request was refused.
    result.requestTag = DPRequestTypeTag::DPRequestTypeGetFriends;
    // The listener runs before GetFriends returns, so a caller must be ready for the answer during
    // its own call. With no listener the refusal is dropped silently.
    if (IDPListener* l = listener.Get()) l->OnResult(result);
    return;
  }
  // The cast keeps the number, so it relies on DPSnsType and DPLoginType giving the same number to
  // each login type that isSnsType accepts. The DPSnsType argument selects the other overload, so
  // this does not call itself.
  GetFriends(static_cast<DPSnsType>(GetLoginType()), next, filterType, std::move(listener));
}

// Does not look at the login type, so a caller may name any network. The array order is network,
// next, filter.
void DPAccount::GetFriends(DPSnsType snsType, int32_t next, const std::string& filterType,
                           DPListenerHandle<IDPListener> listener) {
  CallAnswered("getFriends", DPJsonNode::ArrayText({static_cast<int32_t>(snsType), next, filterType}),
               std::move(listener));
}

// Callers pass raw text: quotes, backslashes and line feeds are escaped when the array is written,
// and escaping them beforehand would double them.
void DPAccount::Post(const std::string& msg, const std::string& description, const std::string& link,
                     DPListenerHandle<IDPListener> listener) {
  CallAnswered("post", DPJsonNode::ArrayText({msg, description, link}), std::move(listener));
}

void DPAccount::PostImage(const std::string& msg, const std::string& imageURL, DPListenerHandle<IDPListener> listener) {
  CallAnswered("postImage", DPJsonNode::ArrayText({msg, imageURL}), std::move(listener));
}

// ---------------------------------------------------------------- app events

namespace {
// The event parameters as the last element of an argument array: the text of an
// object of the pairs, added only when there is at least one pair.
void AddParams(DPJsonNode& array, const DPDictionary* param) {
  // Null and an empty dictionary are treated alike: the array keeps its length, so FBLogEvent with
  // a null param sends the same text as the overload that takes just a name.
  if (!param || param->Count() == 0) return;
  DPJsonNode object = DPJsonNode::Object();
  // A pair without a value keeps its key and gets the empty text; the pairs stay in dictionary
  // order.
  for (const auto& [key, value] : param->entries()) object.Add(key, value.value_or(std::string()));
  // The object is added as text, not as a nested node, so its quotes are escaped again: the pair
  // a=b arrives as the string "{\"a\":\"b\"}". The element must be parsed a second time to reach
  // the pairs.
  array.Add(object.ToString());
}
}  // namespace

// An amount of 9.99 in USD without parameters gives [ "9.99", "USD" ]; with parameters their
// object text follows as the third element.
void DPAccount::FBLogPurchase(double purchaseAmount, const std::string& currency, const DPDictionary* param) {
  DPJsonNode args = DPJsonNode::Array({purchaseAmount, currency});
  AddParams(args, param);
  CallOneWay("fbLogPurchase", args.ToString());
}

void DPAccount::FBLogEvent(const std::string& eventName) {
  CallOneWay("fbLogEvent", DPJsonNode::ArrayText({eventName}));
}

// Shares the operation name with the other overloads, so the array's content tells the forms
// apart: here the second element is an object's text, while in the valueToSum overload it is a
// number's.
void DPAccount::FBLogEvent(const std::string& eventName, const DPDictionary* param) {
  DPJsonNode args = DPJsonNode::Array({eventName});
  AddParams(args, param);
  CallOneWay("fbLogEvent", args.ToString());
}

void DPAccount::FBLogEvent(const std::string& eventName, double valueToSum) {
  CallOneWay("fbLogEvent", DPJsonNode::ArrayText({eventName, valueToSum}));
}

// The longest form: name, sum, then the parameters. AddParams must run last, since it appends to
// whatever is already in the array.
void DPAccount::FBLogEvent(const std::string& eventName, double valueToSum, const DPDictionary* param) {
  DPJsonNode args = DPJsonNode::Array({eventName, valueToSum});
  AddParams(args, param);
  CallOneWay("fbLogEvent", args.ToString());
}

// Sends an operation of its own; it does not log DPFBAppEventName::ActivatedApp through
// FBLogEvent.
void DPAccount::FBActivateApp() { CallOneWay("fbActivateApp", ""); }

void DPAccount::FBDeactivateApp() { CallOneWay("fbDeactivateApp", ""); }

void DPAccount::FBFetchDeferredAppLink(DPListenerHandle<IDPListener> listener) {
  CallAnswered("fbFetchDeferredAppLink", "", std::move(listener));
}

void DPAccount::FBAppInvite(const std::string& appLinkUrl, const std::string& previewImageUrl,
                            DPListenerHandle<IDPListener> listener) {
  CallAnswered("fbAppInvite", DPJsonNode::ArrayText({appLinkUrl, previewImageUrl}), std::move(listener));
}

void DPAccount::FBShare(const std::string& title, const std::string& description,
                        const std::optional<std::string>& contentUrl, const std::optional<std::string>& imageUrl,
                        DPListenerHandle<IDPListener> listener) {
  // Absent addresses become empty texts, so the array has four elements in each case and the image
  // stays in fourth place. An absent address and an empty one look the same once sent.
  CallAnswered("fbShare",
               DPJsonNode::ArrayText({title, description, contentUrl.value_or(std::string()),
                                      imageUrl.value_or(std::string())}),
               std::move(listener));
}

// Carries just the page number: unlike GetFriends, it names no network and does not check the
// login type.
void DPAccount::FBGetFriends(int32_t nextPage, DPListenerHandle<IDPListener> listener) {
  CallAnswered("fbGetFriends", DPJsonNode::ArrayText({nextPage}), std::move(listener));
}

void DPAccount::FBSetIsDebugEnabled(bool enabled) { CallOneWay("fbSetIsDebugEnabled", DPJsonNode::ArrayText({enabled})); }

// ---------------------------------------------------------------- analytics tracker

void DPAccount::SendEvent(const std::string& category, const std::string& action, const std::string& label,
                          const std::string& value) {
  CallOneWay("sendEvent", DPJsonNode::ArrayText({category, action, label, value}));
}

void DPAccount::SendScreen(const std::string& screenName) {
  CallOneWay("sendScreen", DPJsonNode::ArrayText({screenName}));
}

// Amounts are written as the shortest text that reads back to the same double, so 10.0 goes out as
// "10" and 100000.0 as "1e+05".
void DPAccount::SendEcommerceTransaction(const std::string& transactionID, const std::string& affiliation,
                                         double revenue, double tax, double shipping,
                                         const std::string& currencyCode) {
  CallOneWay("sendEcommerceTransaction",
             DPJsonNode::ArrayText({transactionID, affiliation, revenue, tax, shipping, currencyCode}));
}

// Repeats the transaction id in first place, as SendEcommerceTransaction does. Quantities that fit
// in 32 bits arrive unchanged; larger ones wrap, so 4294967301, which is 2^32 + 5, is sent as "5".
void DPAccount::SendEcommerceItem(const std::string& transactionID, const std::string& name, const std::string& sku,
                                  const std::string& category, double price, int64_t quantity,
                                  const std::string& currencyCode) {
  // The tracker takes a 32-bit quantity: the low 32 bits are sent.
  auto quantity32 = static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(quantity)));
  CallOneWay("sendEcommerceItem",
             DPJsonNode::ArrayText({transactionID, name, sku, category, price, quantity32, currencyCode}));
}

// No session state is kept here, so pairing this with EndSession is up to the caller.
void DPAccount::StartSession() { CallOneWay("startSession", ""); }

void DPAccount::EndSession() { CallOneWay("endSession", ""); }
