/*
 * Fills the engine's component registry with the account components, each under a string that
 * stored data can name it by. The receiver also gets a table from message name to member function,
 * so that a message arriving as text reaches its handler.
 */
#include "account/AccountComponentTypes.h"

#include "account/DLAds.h"
#include "account/DPASDKDemo.h"
#include "account/DPAccountReceiver.h"
#include "account/GDP_Start.h"
#include "engine/TemplateFields.h"

void RegisterAccountComponentTypes() {
  engine::RegisterComponent<DorlaAds::DLAds>("DLAds");
  engine::RegisterComponent<GDP_Start>("GDP_Start");
  engine::RegisterComponent<DPASDKDemo>("DPASDKDemo");
  // The plugin's answers, by name.
  using R = DPAccountReceiver;
  // The strings are the contract with the sender, separate from the C++ names: renaming a member
  // function must leave its string as it is, and a new message needs its own Method entry.
  engine::RegisterComponent<R>("DPAccountReceiver")
      .Method("OnResult", &R::OnResult)
      .Method("OnGameServiceClose", &R::OnGameServiceClose)
      .Method("OnActionPerformedResult", &R::OnActionPerformedResult)
      .Method("OnClose", &R::OnClose)
      .Method("OnBannerClick", &R::OnBannerClick)
      .Method("OnBannerFailed", &R::OnBannerFailed)
      .Method("OnBannerDismiss", &R::OnBannerDismiss)
      .Method("OnEndingBannerClick", &R::OnEndingBannerClick)
      .Method("OnEndingBannerFailed", &R::OnEndingBannerFailed)
      .Method("OnEndingBannerDismiss", &R::OnEndingBannerDismiss)
      .Method("OnEndingBannerExit", &R::OnEndingBannerExit)
      .Method("OnRequestPermissionsResult", &R::OnRequestPermissionsResult)
      .Method("OnReceiveNotification", &R::OnReceiveNotification)
      .Method("OnGCMResult", &R::OnGCMResult)
      .Method("setListener", &R::setListener)
      .Method("setPushListener", &R::setPushListener)
      .Method("setGCMListener", &R::setGCMListener);
}
