// Answers of the account plugin as a broken or hostile plugin might send them:
// the first byte chooses the callback, the rest is its text ("JSON$callId" and
// the like). Call ids "1" to "3" have a listener of every kind, which reads the
// usual keys of what it is handed.

#include <boost/json.hpp>

#include <any>
#include <memory>

#include "account/DPAccount.h"
#include "account/DPAccountReceiver.h"
#include "account/DPAccountSettings.h"
#include "account/DPResult.h"
#include "engine/Engine.h"
#include "engine/android/AccountPluginStandIn.h"
#include "engine/android/AndroidJava.h"
#include "support/FuzzSupport.h"

namespace {

// Turns each input into one plugin message and lets the account wrapper parse it and hand it to
// listeners. The setup runs once: it registers a plugin class, names it in the settings and gives
// the receiver one shared listener object. After that each input is sent to the wrapper's game
// object and a single engine step follows. Nothing here resets the wrapper between inputs, so what
// one message leaves behind can meet the next.
constexpr const char* kPluginClass = "fuzz.account.Plugin";

// The first input byte picks an entry modulo the table's 14 names: byte 17 gives 17 % 14 = 3,
// OnClose. Saved inputs depend on this order and length, so a name added or moved changes which
// callback they reach.
const char* const kCallbacks[] = {
    "OnResult",
    "OnGameServiceClose",
    "OnActionPerformedResult",
    "OnClose",
    "OnBannerClick",
    "OnBannerFailed",
    "OnBannerDismiss",
    "OnEndingBannerClick",
    "OnEndingBannerFailed",
    "OnEndingBannerDismiss",
    "OnEndingBannerExit",
    "OnRequestPermissionsResult",
    "OnReceiveNotification",
    "OnGCMResult",
};

struct ReadingListener : IDPListener,
                         IDPRecvNotificationListener,
                         IDPGCMListener,
                         IDPBannerListener,
                         IDPEndingBannerListener,
                         IDPOnCloseListener,
                         IDPPlateListener,
                         IDPRuntimePermissionListener {
  // Takes in every value read, so that the reads have a use; no check depends on the sum, and
  // unsigned wraparound is harmless.
  size_t seen = 0;
  void Read(const DPResult& r) {
    seen += r.ToLogText().size() + r.ToJsonText().size() + r.ToJsonText({"result"}).size();
    seen += r.ReadText({"errorText"}).size() + r.ReadText({"result", "serial"}).size();
    seen += static_cast<size_t>(r.ReadInt({"result", "loginType"}) != 0);
  }
  void OnResult(const DPResult& r) override { Read(r); }
  void OnRecvNotification(const boost::json::value& n) override { seen += boost::json::serialize(n).size(); }
  void OnGCMResult(int32_t code) override { seen += static_cast<size_t>(code != 0); }
  void OnBannerClick(const std::string& land) override { seen += land.size(); }
  void OnBannerFailed(const DPResult& r) override { Read(r); }
  void OnBannerDismiss() override { ++seen; }
  void OnEndingBannerClick(const std::string& land) override { seen += land.size(); }
  void OnEndingBannerFailed(const DPResult& r) override { Read(r); }
  void OnEndingBannerDismiss() override { ++seen; }
  void OnEndingBannerExit() override { ++seen; }
  void OnClose(const DPCloseResult& r) override {
    Read(r);
    seen += r.screenName.size();
  }
  void OnActionPerformedResult(const DPResult& r) override { Read(r); }
  void OnRequestPermissionsResult(int32_t, const std::vector<std::string>& names,
                                  const std::vector<int32_t>& grants) override {
    seen += names.size() + grants.size();
  }
};

void SetUp() {
  fuzzsupport::Engine();
  // The name registered here and the one put in the settings must be the same.
  engine::AccountPluginStandIn::Register(kPluginClass, engine::AccountPluginConfig{});
  DPAccountSettings::Get()->pluginClassName = kPluginClass;
  DPAccountReceiver* r = DPAccount::Instance()->receiver();
  FUZZ_CHECK(r != nullptr, "the account wrapper has no receiver");
  // Static, so one owner lasts for the whole process, however the receiver holds its listeners.
  static auto listener = std::make_shared<ReadingListener>();
  // std::any matches exact types only, so the id is wrapped as std::string; a bare literal would
  // be held as const char*. An id outside these three, such as "4", has no listener set here.
  for (const char* id : {"1", "2", "3"})
    r->setListener({std::any(DPListenerHandle<IDPListenerType>(listener)), std::any(std::string(id))});
  r->setPushListener(listener);
  r->setGCMListener(listener);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  // The comma expression runs the setup on the first input that is not empty, and the static keeps
  // it from running again.
  static const bool ready = (SetUp(), true);
  (void)ready;
  // As the plugin sends it: through the bridge, delivered in the next frame.
  const char* method = kCallbacks[data[0] % std::size(kCallbacks)];
  engine::AndroidJava::SendMessage(DPAccount::kGameObjectName, method,
                                   std::string(fuzzsupport::Text(data + 1, size - 1)));
  fuzzsupport::Engine().Step(1.0f / 30.0f);
  return 0;
}
