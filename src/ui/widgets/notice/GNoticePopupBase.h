#pragma once
// One kind of notice that the notice queue (GNoticePopupMgr) puts on screen:
// Begin opens its window, OnDisable and OnEnable hide and show it again around
// a pause, and it is finished once marked complete. Entries are shared: a
// window's late callback holds a weak reference and finds the entry gone.

#include <functional>
#include <memory>

class GNoticePopupBase : public std::enable_shared_from_this<GNoticePopupBase> {
 public:
  virtual ~GNoticePopupBase() = default;

  virtual void Begin() {}
  virtual void End() {}
  virtual void Update() {}
  virtual int GetPriority() const { return 0; }
  virtual void OnEnable() {}
  virtual void OnDisable() {}

  void SetComplete(bool isComplete) { m_IsComplete = isComplete; }
  bool IsComplete() const { return m_IsComplete; }
  // A callback that marks this entry complete while it still exists.
  std::function<void()> CompleteLater() {
    return [weak = weak_from_this()] {
      if (auto self = weak.lock()) self->SetComplete(true);
    };
  }

  bool m_IsComplete = false;
};
