// The wrapper's protocol (creation, call ids, listeners, the plugin call) and the
// sign-in and account operations.
#include "account/DPAccount.h"

#include <any>

#include "account/DPAccountReceiver.h"
#include "account/DPAccountSettings.h"
#include "account/DPJsonNode.h"
#include "core/GLog.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Messages.h"

namespace {

bool IsAndroid() { return engine::Application::platform() == engine::RuntimePlatform::Android; }

// The engine player's current activity, or null (reported) when the bridge fails.
engine::AndroidJavaObject CurrentActivity() {
  engine::AndroidJavaClass player(engine::AndroidJava::kPlayerClass);
  return player.GetStatic<engine::AndroidJavaObject>("currentActivity").value_or(engine::AndroidJavaObject());
}

}  // namespace

// ---------------------------------------------------------------- the wrapper

void DPAccount::OnCreateInstance() {
  incrementCallIdValue = 1;
  engine::Engine* eng = engine::Engine::Current();
  if (!eng) {
    GLog::LogWarning("DPAccount: no engine runs; the wrapper has no scene object");
    return;
  }
  engine::GameObject* go = engine::GameObject::Create(m_gameObjectName);
  go->AddComponent<DPAccountReceiver>();
  eng->scenes().DontDestroyOnLoad(go);
  m_gameObject = go;

  if (!IsAndroid()) return;
  engine::AndroidJavaObject activity = CurrentActivity();
  if (activity.IsNull()) {
    GLog::LogWarning("DPAccount: no current activity: {0}", engine::AndroidJava::LastException());
    return;
  }
  const DPAccountSettings* settings = DPAccountSettings::Get();
  if (!settings || settings->pluginClassName.empty()) {
    GLog::LogWarning("DPAccount: no account plugin class is configured");
    return;
  }
  engine::JavaArgs args{activity};
  if (settings->serviceID) args.emplace_back(*settings->serviceID);
  account = engine::AndroidJavaObject(settings->pluginClassName, args);
  if (account.IsNull())
    GLog::LogWarning("DPAccount: the account plugin {0} could not be made: {1}", settings->pluginClassName,
                     engine::AndroidJava::LastException());
}

void DPAccount::OnDestroyInstance() {
  if (engine::GameObject* go = m_gameObject.Get()) engine::Object::Destroy(go);
  m_gameObject.Reset();
  account = engine::AndroidJavaObject();
  GSingletoneByClass<DPAccount>::OnDestroyInstance();
}

DPAccountReceiver* DPAccount::receiver() const {
  engine::GameObject* go = m_gameObject.Get();
  return go ? go->GetComponent<DPAccountReceiver>() : nullptr;
}

std::string DPAccount::generateCallId() { return "Id" + std::to_string(++incrementCallIdValue); }

void DPAccount::setListener(DPListenerHandle<IDPListenerType> listener, const std::string& callId) {
  engine::SendMessage(m_gameObject.Get(), "setListener", std::any(std::vector<std::any>{std::move(listener), callId}));
}

void DPAccount::setPushListener(DPListenerHandle<IDPRecvNotificationListener> listener) {
  engine::SendMessage(m_gameObject.Get(), "setPushListener", std::any(std::move(listener)));
}

void DPAccount::setGCMListener(DPListenerHandle<IDPGCMListener> listener) {
  engine::SendMessage(m_gameObject.Get(), "setGCMListener", std::any(std::move(listener)));
}

void DPAccount::callJavaMethod(const std::string& method, const std::string& args, const std::string& callId) {
  if (!IsAndroid()) return;
  engine::AndroidJavaObject activity = CurrentActivity();
  if (activity.IsNull()) {
    GLog::LogWarning("DPAccount.{0}: no current activity: {1}", method, engine::AndroidJava::LastException());
    return;
  }
  if (account.IsNull()) {
    GLog::LogWarning("DPAccount.{0}: there is no account plugin", method);
    return;
  }
  if (!account.Call("ExecuteMethod", {activity, method, args, callId}))
    GLog::LogWarning("DPAccount.{0}: the plugin call failed: {1}", method, engine::AndroidJava::LastException());
}

void DPAccount::callIOSMethod(const std::string&, const std::string&, const std::string&) {}

void DPAccount::CallAnswered(const std::string& method, const std::string& args,
                             DPListenerHandle<IDPListenerType> listener) {
  std::string callId = generateCallId();
  setListener(std::move(listener), callId);
  callJavaMethod(method, args, callId);
}

void DPAccount::CallOneWay(const std::string& method, const std::string& args) { callJavaMethod(method, args, ""); }

template <class T>
T DPAccount::ReadField(const std::string& loadMethod, const std::string& field, T offAndroid) {
  callJavaMethod(loadMethod, "", "");
  if (!IsAndroid()) return offAndroid;
  if (account.IsNull()) return offAndroid;
  std::optional<T> value = account.Get<T>(field);
  if (!value) {
    GLog::LogWarning("DPAccount: the plugin field {0} could not be read: {1}", field,
                     engine::AndroidJava::LastException());
    return offAndroid;
  }
  return *value;
}

// ---------------------------------------------------------------- sign-in and account

void DPAccount::Login(DPListenerHandle<IDPListener> listener) { CallAnswered("login", "", std::move(listener)); }

void DPAccount::Login(DPLoginType loginType, DPListenerHandle<IDPListener> listener) {
  CallAnswered("login", DPJsonNode::ArrayText({static_cast<int32_t>(loginType)}), std::move(listener));
}

void DPAccount::LoginForKakao(const std::string& kakaoID, const std::string& accessToken,
                              DPListenerHandle<IDPListener> listener) {
  CallAnswered("loginForKakao", DPJsonNode::ArrayText({kakaoID, accessToken}), std::move(listener));
}

void DPAccount::DLLogin(const std::string& id, const std::string& pw, DPListenerHandle<IDPListener> listener) {
  CallAnswered("DLLogin", DPJsonNode::ArrayText({id, pw}), std::move(listener));
}

void DPAccount::Logout(DPListenerHandle<IDPListener> listener) { CallAnswered("logout", "", std::move(listener)); }

void DPAccount::GetUserInfo(DPListenerHandle<IDPListener> listener) {
  CallAnswered("getUserInfo", "", std::move(listener));
}

void DPAccount::GetDorlaSN(DPListenerHandle<IDPListener> listener) {
  CallAnswered("getDorlaSN", "", std::move(listener));
}

void DPAccount::GetLoginType(DPListenerHandle<IDPListener> listener) {
  CallAnswered("getLoginType", "", std::move(listener));
}

DPLoginType DPAccount::GetLoginType() {
  return static_cast<DPLoginType>(ReadField<int32_t>("loadLoginType", "loginType", 0));
}

void DPAccount::UnregisterService(DPListenerHandle<IDPListener> listener) {
  CallAnswered("unregisterService", "", std::move(listener));
}

void DPAccount::RecoverUser(DPListenerHandle<IDPListener> listener) {
  CallAnswered("recoverUser", "", std::move(listener));
}

void DPAccount::ResolveAlreadyLoginedUser(DPListenerHandle<IDPListener> listener) {
  CallAnswered("resolveAlreadyLoginedUser", "", std::move(listener));
}

void DPAccount::EnterHub(DPListenerHandle<IDPListener> listener) { CallAnswered("enterHub", "", std::move(listener)); }

void DPAccount::ShowTermsOfAgree(DPListenerHandle<IDPListener> listener) {
  CallAnswered("showTermsOfAgree", "", std::move(listener));
}

void DPAccount::GetServiceInfo(DPListenerHandle<IDPListener> listener) {
  CallAnswered("getServiceInfo", "", std::move(listener));
}

void DPAccount::GetAdvertisingId(DPListenerHandle<IDPListener> listener) {
  CallAnswered("getAdvertisingId", "", std::move(listener));
}

std::string DPAccount::getUUID() { return ReadField<std::string>("loadUUID", "uuid", std::string()); }

void DPAccount::GetCountryFromServer(DPListenerHandle<IDPListener> listener) {
  CallAnswered("getCountryFromServer", "", std::move(listener));
}

void DPAccount::setCountry(DPCountry country) {
  CallOneWay("setCountry", DPJsonNode::ArrayText({static_cast<int32_t>(country)}));
}

DPCountry DPAccount::getCountry() {
  return static_cast<DPCountry>(
      ReadField<int32_t>("loadCountry", "country", static_cast<int32_t>(DPCountry::UnitedStates)));
}

void DPAccount::setLocale(DPLocale locale) { CallOneWay("setLocale", DPJsonNode::ArrayText({static_cast<int32_t>(locale)})); }

DPLocale DPAccount::getLocale() {
  return static_cast<DPLocale>(ReadField<int32_t>("loadLocale", "locale", static_cast<int32_t>(DPLocale::EN_US)));
}

bool DPAccount::IsEnableGamePlatform() { return ReadField<bool>("isEnableGamePlatform", "isEnableGamePlatform", false); }

void DPAccount::ShowDataBackup(DPListenerHandle<IDPListener> listener) { ShowDataBackup("", std::move(listener)); }

void DPAccount::ShowDataBackup(const std::string& title, DPListenerHandle<IDPListener> listener) {
  CallAnswered("showDataBackup", DPJsonNode::ArrayText({title}), std::move(listener));
}

void DPAccount::ShowDataRestore(DPListenerHandle<IDPListener> listener) { ShowDataRestore("", std::move(listener)); }

void DPAccount::ShowDataRestore(const std::string& title, DPListenerHandle<IDPListener> listener) {
  CallAnswered("showDataRestore", DPJsonNode::ArrayText({title}), std::move(listener));
}

void DPAccount::RequestPermissions(const std::vector<std::string>& permissions, int32_t requestCode,
                                   const std::optional<std::string>& rationaleMsg,
                                   DPListenerHandle<IDPRuntimePermissionListener> listener) {
  DPJsonNode names = DPJsonNode::Array();
  for (const std::string& p : permissions) names.Add(p);
  CallAnswered("requestPermissions", DPJsonNode::ArrayText({names, requestCode, rationaleMsg.value_or(std::string())}),
               std::move(listener));
}

bool DPAccount::isAuthCrashError(int32_t errorCode) {
  switch (errorCode) {
    case 5001:
    case 5002:
    case 5003:
    case 90502:
    case 90707:
      CallOneWay("initAccount", "");
      return true;
    default:
      return false;
  }
}

bool DPAccount::isSnsType(DPLoginType loginType) {
  return loginType == DPLoginType::DPLoginTypeFaceBook || loginType == DPLoginType::DPLoginTypeTwitter ||
         loginType == DPLoginType::DPLoginTypeGooglePlus;
}

void DPAccount::SetDisableLoginTypes(const std::vector<int32_t>& loginTypes) {
  DPJsonNode types = DPJsonNode::Array();
  for (int32_t t : loginTypes) types.Add(t);
}
