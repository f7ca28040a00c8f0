#pragma once
// The offer wall: connects the offer-wall SDK at launch, pre-loads the eight
// placements while the brand screens show, and plays the placements of one
// moment (app launch, entering character selection, the open field's lobby)
// one after another, calling the moment's finish callback when none is left.
//
// Life: a class singleton for the run; it owns the SDK client
// (engine::OfferWallSdk over the integration settings' `offerWallClassName`,
// connected with `offerWallKey`). PlacementList is filled once by the pre-load
// and emptied when the open field ends; a moment that finds it empty, or an SDK
// that is not connected, calls its callback at once. One moment runs at a time:
// a new one replaces the names and the callback of the one before, whose
// callback is then never called.
//
// The pre-load is bounded: it ends when every placement left in PlacementList
// has its content ready, or after `timeoutSeconds` of engine time (unscaled),
// whichever comes first; a placement whose request never answers then stays in
// the list without being ready and is skipped by the moments. Callers wait for
// it as a nested routine (`co_await GTapjoyMgr::Get()->PreLoadPlacement()`) or
// through IsPreLoadDone. Running it again keeps the placements already listed.
//
// Main thread only; the SDK's events arrive in frame steps.

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/GSingletoneByClass.h"
#include "engine/Routine.h"

namespace engine {
class OfferWallSdk;
class OfferWallPlacement;
}  // namespace engine

class GTapjoyMgr : public GSingletoneByClass<GTapjoyMgr> {
 public:
  using OnFinished = std::function<void()>;

  static constexpr float kPreLoadTimeoutSeconds = 5.0f;
  static constexpr float kPreLoadPollSeconds = 0.1f;
  static constexpr const char* kAppLaunchPref = "Punnel_AppLaunch";
  static inline const std::array<std::string, 8> PlacementName = {
      "AppLaunch1",      "AppLaunch2",  "EnterCharacter1", "EnterCharacter2",
      "EnterCharacter3", "EnterLobby1", "EnterLobby2",     "EnterLobby3"};

  // Placements that exist and may have content, by name.
  std::map<std::string, std::shared_ptr<engine::OfferWallPlacement>> PlacementList;
  // The names of the current moment still to show, in order.
  std::vector<std::string> ShowPlacementNameList;
  OnFinished m_Finished;

  void Connect();
  void Init();
  engine::Routine PreLoadPlacement(float timeoutSeconds = kPreLoadTimeoutSeconds);
  bool IsPreLoadDone() const { return m_PreLoadDone; }
  // The last pre-load ended by its bound with placements not ready.
  bool IsPreLoadTimedOut() const { return m_PreLoadTimedOut; }

  void ShowAppLaunch(OnFinished finished);
  void ShowEnterCharacter(OnFinished finished);
  void ShowEnterLobby(OnFinished finished);
  void DismissContent();
  void ClearPlacement();

  // The SDK client, made on first use.
  engine::OfferWallSdk& Sdk();

  void OnDestroyInstance() override;
  void OnDestroy();
  ~GTapjoyMgr() override;

 private:
  friend class GSingletoneByClass<GTapjoyMgr>;
  GTapjoyMgr();
  static engine::Routine PreLoadRoutine(float timeoutSeconds);

  void ShowMoment(std::vector<std::string> names, OnFinished finished);
  void ShowPlacement();
  bool AllPlacementsReady() const;
  void RemovePlacement(const std::string& name, const char* why);

  void OnConnectSuccess();
  void OnConnectFailure();
  void OnRequestSuccess(engine::OfferWallPlacement& placement);
  void OnRequestFailure(engine::OfferWallPlacement& placement, const std::string& error);
  void OnContentReady(engine::OfferWallPlacement& placement);
  void OnContentShow(engine::OfferWallPlacement& placement);
  void OnContentDismiss(engine::OfferWallPlacement& placement);
  void OnPurchaseRequest(engine::OfferWallPlacement& placement, const std::string& requestId,
                         const std::string& productId);
  void OnRewardRequest(engine::OfferWallPlacement& placement, const std::string& requestId,
                       const std::string& itemId, int32_t quantity);

  std::unique_ptr<engine::OfferWallSdk> m_Sdk;
  bool m_Subscribed = false;
  bool m_PreLoadDone = false;
  bool m_PreLoadTimedOut = false;
};
