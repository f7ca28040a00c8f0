/*
 * Drives the offer-wall SDK client and turns its events into placement playback. Connect
 * subscribes the handlers and opens the connection; the pre-load then fills PlacementList, from
 * which the SDK's answers remove placements without content. A moment stores its names and
 * callback, and ShowPlacement shows the first name that has content. The show event takes that
 * name off the list and the dismiss event calls ShowPlacement for the next, until the callback
 * runs.
 */
#include "account/GTapjoyMgr.h"

#include <algorithm>

#include "account/DPAccountSettings.h"
#include "account/GDlAdsMgr.h"
#include "account/GTapjoyIndicator.h"
#include "core/GLog.h"
#include "core/GUtil_Prefs.h"
#include "engine/Delegate.h"
#include "engine/Time.h"
#include "engine/android/OfferWallSdk.h"

GTapjoyMgr::GTapjoyMgr() = default;
GTapjoyMgr::~GTapjoyMgr() = default;

engine::OfferWallSdk& GTapjoyMgr::Sdk() {
  // Made on demand, so any call through Sdk() creates the client when there is none; code that
  // must not create one tests m_Sdk directly.
  if (!m_Sdk) {
    const DPAccountSettings* settings = DPAccountSettings::Get();
    m_Sdk = std::make_unique<engine::OfferWallSdk>(settings ? settings->offerWallClassName : std::string());
  }
  return *m_Sdk;
}

void GTapjoyMgr::Connect() {
  // Handlers go in before the connection is opened, so that its success or failure event finds
  // them.
  Init();
  engine::OfferWallSdk& sdk = Sdk();
  if (sdk.IsConnected()) return;
  const DPAccountSettings* settings = DPAccountSettings::Get();
  sdk.Connect(settings ? settings->offerWallKey : std::string());
}

void GTapjoyMgr::Init() {
  GLog::Log("GTapjoyMgr Init");
  // Connect may be called repeatedly; without this guard the handlers would be added again and one
  // event would be handled several times.
  if (m_Subscribed) return;
  m_Subscribed = true;
  engine::OfferWallSdk& sdk = Sdk();
  sdk.OnConnectSuccess.Add(engine::Delegate<void()>::Bind(this, &GTapjoyMgr::OnConnectSuccess));
  sdk.OnConnectFailure.Add(engine::Delegate<void()>::Bind(this, &GTapjoyMgr::OnConnectFailure));
  sdk.OnRequestSuccess.Add(decltype(sdk.OnRequestSuccess)::Handler::Bind(this, &GTapjoyMgr::OnRequestSuccess));
  sdk.OnRequestFailure.Add(decltype(sdk.OnRequestFailure)::Handler::Bind(this, &GTapjoyMgr::OnRequestFailure));
  sdk.OnContentReady.Add(decltype(sdk.OnContentReady)::Handler::Bind(this, &GTapjoyMgr::OnContentReady));
  sdk.OnContentShow.Add(decltype(sdk.OnContentShow)::Handler::Bind(this, &GTapjoyMgr::OnContentShow));
  sdk.OnContentDismiss.Add(decltype(sdk.OnContentDismiss)::Handler::Bind(this, &GTapjoyMgr::OnContentDismiss));
  sdk.OnPurchaseRequest.Add(decltype(sdk.OnPurchaseRequest)::Handler::Bind(this, &GTapjoyMgr::OnPurchaseRequest));
  sdk.OnRewardRequest.Add(decltype(sdk.OnRewardRequest)::Handler::Bind(this, &GTapjoyMgr::OnRewardRequest));
}

void GTapjoyMgr::OnDestroy() {
  GLog::Log("GTapjoyMgr OnDestroy");
  // Reads m_Sdk directly, since Sdk() would create a client during teardown.
  if (!m_Sdk || !m_Subscribed) return;
  m_Sdk->OnConnectSuccess.Remove(engine::Delegate<void()>::Bind(this, &GTapjoyMgr::OnConnectSuccess));
  m_Sdk->OnConnectFailure.Remove(engine::Delegate<void()>::Bind(this, &GTapjoyMgr::OnConnectFailure));
}

void GTapjoyMgr::OnDestroyInstance() {
  // The SDK client goes with the manager; its events stop with it.
  m_Sdk.reset();
  GSingletoneByClass<GTapjoyMgr>::OnDestroyInstance();
}

// ---------------------------------------------------------------- pre-load

engine::Routine GTapjoyMgr::PreLoadPlacement(float timeoutSeconds) { return PreLoadRoutine(timeoutSeconds); }

// Static: the manager is looked up again after every wait, so a routine that
// outlives it (the singletons cleared at quit) ends instead of touching it.
engine::Routine GTapjoyMgr::PreLoadRoutine(float timeoutSeconds) {
  GTapjoyMgr* self = GTapjoyMgr::Get();
  if (!self) co_return;
  self->m_PreLoadDone = false;
  self->m_PreLoadTimedOut = false;
  // Without a connection no placement is requested; the pre-load counts as done after one frame,
  // so code polling IsPreLoadDone does not wait for the bound.
  if (!self->Sdk().IsConnected()) {
    co_await engine::NextFrame{};
    if (GTapjoyMgr::IsSafe()) GTapjoyMgr::Get()->m_PreLoadDone = true;
    co_return;
  }
  for (const std::string& name : PlacementName) {
    if (self->PlacementList.count(name)) continue;  // a second pre-load keeps what the first made
    std::shared_ptr<engine::OfferWallPlacement> placement = self->Sdk().CreatePlacement(name);
    if (!placement) continue;
    placement->RequestContent();
    // Keyed by the name the placement reports, which is also the name the event handlers use to
    // remove it.
    self->PlacementList[placement->GetName()] = placement;
  }
  // With the default bound of 5 s and a poll each 0.1 s, the loop below makes at most about 50
  // checks.
  const double deadline = engine::Time::unscaledTime() + timeoutSeconds;
  for (;;) {
    if (!GTapjoyMgr::IsSafe()) co_return;
    self = GTapjoyMgr::Get();
    // Tested before the deadline, so placements that become ready on the last poll do not count as
    // timed out.
    if (self->AllPlacementsReady()) break;
    if (engine::Time::unscaledTime() >= deadline) {
      std::string waiting;
      for (const auto& [name, placement] : self->PlacementList)
        if (!placement->IsContentReady()) waiting += (waiting.empty() ? "" : ", ") + name;
      GLog::LogWarning("GTapjoyMgr: placement pre-load stopped after {0} s; not ready: {1}", timeoutSeconds, waiting);
      self->m_PreLoadTimedOut = true;
      break;
    }
    co_await engine::WaitForSeconds{kPreLoadPollSeconds};
  }
  // Set after a timeout too; IsPreLoadTimedOut tells the two endings apart.
  self->m_PreLoadDone = true;
}

bool GTapjoyMgr::AllPlacementsReady() const {
  // An empty list counts as ready, so the pre-load ends at once when every placement has been
  // removed for lack of content.
  return std::all_of(PlacementList.begin(), PlacementList.end(),
                     [](const auto& entry) { return entry.second->IsContentReady(); });
}

void GTapjoyMgr::RemovePlacement(const std::string& name, const char* why) {
  // Logs just when an entry was really erased: the request and the ready event can both ask for
  // the same removal.
  if (PlacementList.erase(name)) GLog::Log("GTapjoyMgr: {0}: {1}", name, why);
}

// ---------------------------------------------------------------- moments

void GTapjoyMgr::ShowAppLaunch(OnFinished finished) { ShowMoment({"AppLaunch1", "AppLaunch2"}, std::move(finished)); }

void GTapjoyMgr::ShowEnterCharacter(OnFinished finished) {
  ShowMoment({"EnterCharacter1", "EnterCharacter2", "EnterCharacter3"}, std::move(finished));
}

void GTapjoyMgr::ShowEnterLobby(OnFinished finished) {
  ShowMoment({"EnterLobby1", "EnterLobby2", "EnterLobby3"}, std::move(finished));
}

void GTapjoyMgr::ShowMoment(std::vector<std::string> names, OnFinished finished) {
  // When this fails, the callback runs inside the caller's own call, before the Show method
  // returns.
  if (!PlacementList.empty() && Sdk().IsConnected()) {
    // Callback and names are stored before ShowPlacement, which may find nothing to show and
    // finish the moment immediately.
    m_Finished = std::move(finished);
    ShowPlacementNameList = std::move(names);
    ShowPlacement();
    return;
  }
  if (finished) finished();
}

// Drops names from the front until one has content, then returns and waits for the SDK. With
// EnterLobby1 missing and EnterLobby2 available, the first is erased and the second shown;
// OnContentShow removes it, and the dismissal continues with EnterLobby3.
void GTapjoyMgr::ShowPlacement() {
  while (!ShowPlacementNameList.empty()) {
    const std::string& name = ShowPlacementNameList.front();
    auto it = PlacementList.find(name);
    if (it != PlacementList.end() && it->second->IsContentAvailable()) {
      it->second->ShowContent();
      return;
    }
    ShowPlacementNameList.erase(ShowPlacementNameList.begin());
  }
  if (m_Finished) {
    // Moved out and cleared before the call, so a callback that starts another moment does not
    // have its new callback overwritten here.
    OnFinished finished = std::move(m_Finished);
    m_Finished = nullptr;
    finished();
  }
}

void GTapjoyMgr::DismissContent() { Sdk().DismissContent(); }

void GTapjoyMgr::ClearPlacement() {
  // A dismiss event that arrives after the list is cleared makes ShowPlacement discard the
  // remaining names and call the moment's callback.
  Sdk().DismissContent();
  PlacementList.clear();
}

// ---------------------------------------------------------------- SDK events

void GTapjoyMgr::OnConnectSuccess() {
  // The preference outlives the run, so the funnel event and the ads open are sent on the first
  // successful connection of an installation and not on later ones.
  if (GUtil_Prefs::GetInt(kAppLaunchPref, 0) == 0) {
    GUtil_Prefs::SetInt(kAppLaunchPref, 1);
    GTapjoyIndicator::TrackEvent("NewUserFunnel", "01_AppLaunch", 0);
    if (GDlAdsMgr* ads = GDlAdsMgr::Get()) ads->SendOPEN();
  }
  GLog::Log("GTapjoyMgr: connected");
}

void GTapjoyMgr::OnConnectFailure() { GLog::Log("GTapjoyMgr: the offer-wall SDK did not connect"); }

void GTapjoyMgr::OnRequestSuccess(engine::OfferWallPlacement& placement) {
  // Removing the placement also keeps AllPlacementsReady from waiting for content that will not
  // come.
  if (!placement.IsContentAvailable()) RemovePlacement(placement.GetName(), "no content available");
}

void GTapjoyMgr::OnRequestFailure(engine::OfferWallPlacement& placement, const std::string& error) {
  GLog::Log("GTapjoyMgr: {0}: content request failed: {1}", placement.GetName(), error);
}

void GTapjoyMgr::OnContentReady(engine::OfferWallPlacement& placement) {
  GLog::Log("GTapjoyMgr: {0}: content ready", placement.GetName());
  if (!placement.IsContentAvailable()) RemovePlacement(placement.GetName(), "no content");
}

void GTapjoyMgr::OnContentShow(engine::OfferWallPlacement& placement) {
  // Searched by name and not taken from the front, because a new moment may have replaced the
  // names since the content was requested.
  auto it = std::find(ShowPlacementNameList.begin(), ShowPlacementNameList.end(), placement.GetName());
  if (it != ShowPlacementNameList.end()) ShowPlacementNameList.erase(it);
  GLog::Log("GTapjoyMgr: {0}: content shown", placement.GetName());
}

void GTapjoyMgr::OnContentDismiss(engine::OfferWallPlacement&) { ShowPlacement(); }

void GTapjoyMgr::OnPurchaseRequest(engine::OfferWallPlacement&, const std::string& requestId, const std::string&) {
  // Completes the request towards the SDK by its id; no purchase or reward is carried out here.
  Sdk().ActionComplete(requestId);
}

void GTapjoyMgr::OnRewardRequest(engine::OfferWallPlacement&, const std::string& requestId, const std::string&,
                                 int32_t) {
  Sdk().ActionComplete(requestId);
}
