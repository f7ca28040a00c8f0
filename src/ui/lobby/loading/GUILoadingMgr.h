#pragma once
// The loading page of every mode change, as the game-mode manager drives it:
//   LoadingStart(cb)   opens the page of the coming mode's loading kind; cb
//                      runs once it has faded in (at once when no page opens)
//   GetProgressBegin() the printer of the "begin" share (0.8), fed by the new
//                      mode's loading tasks
//   EndProgressFinish  fills the "end" share (0.2): the old mode has ended
//   LoadingEnd(cb)     fades the page out; cb runs before its window closes
//   ProgressBarReset   both shares back to 0
// The manager keeps the page it opened last (also after that page closed, so
// a reset still reaches its bar). A component singleton kept across scene
// loads; main thread only.

#include <functional>
#include <memory>

#include "core/GRatioCtrl.h"
#include "core/GSingletoneAttribute.h"
#include "core/GSingletoneByComponent.h"
#include "engine/Object.h"
#include "ui/lobby/loading/GLoadingPageFactory.h"

class IUILoadingPage;

class GUILoadingMgr : public GSingletoneByComponent<GUILoadingMgr> {
  G_SINGLETONE_ATTRIBUTE(GSingletoneDestroyOrder::Default, "", true)

 public:
  static constexpr const char* kBegin = "begin";
  static constexpr const char* kEnd = "end";
  static constexpr float kBeginRatio = 0.8f;
  static constexpr float kEndRatio = 0.2f;

  void OnCreateInstance() override;

  void LoadingStart(std::function<void()> OnLoadingStartFinish);
  void LoadingEnd(std::function<void()> OnLoadingEndFinish);
  std::shared_ptr<GProgressPrint> GetProgressBegin();
  std::shared_ptr<GProgressPrint> GetProgressEnd();
  void EndProgressFinish();
  void ProgressBarReset();
  void OnUpdatePercent(float percent);

  // The page opened last, none when it is gone.
  IUILoadingPage* GetLoadingPage() const;
  float GetPercent() const { return m_Percent; }

 private:
  void Prepare();

  std::unique_ptr<GRatioCtrl> m_RatioCtrl;
  GLoadingPageFactory m_LoadingFactory;
  IUILoadingPage* m_LoadingPage = nullptr;
  engine::Ref<engine::Object> m_PageObject;  // the page's component, when it is one
  bool m_PageIsObject = false;
  float m_Percent = 0;
};
