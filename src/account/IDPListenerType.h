#pragma once
// The listener interfaces of the account wrapper, and the handle that keeps a
// listener for the wrapper's listener table.
//
// Every interface extends the marker `IDPListenerType` (virtually, so one class
// may implement several); the receiver finds the interface an answer needs with
// a dynamic cast and drops the answer when the listener lacks it.
//
// `DPListenerHandle<I>` is how operations take listeners:
//   - a `std::shared_ptr` to a plain object is kept alive by the table, for the
//     whole run (the table never forgets an entry, so a listener answered in
//     several messages is reached every time);
//   - a pointer to a component (any engine object) is held weakly: once the
//     component is destroyed its answers are dropped;
//   - nullptr: the call is still registered, its answers go nowhere.

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include <boost/json/fwd.hpp>

#include "engine/Object.h"

struct DPResult;
struct DPCloseResult;

class IDPListenerType {
 public:
  virtual ~IDPListenerType() = default;
};

class IDPListener : public virtual IDPListenerType {
 public:
  virtual void OnResult(const DPResult& dpResult) = 0;
};

class IDPRecvNotificationListener : public virtual IDPListenerType {
 public:
  virtual void OnRecvNotification(const boost::json::value& recvNotification) = 0;
};

class IDPGCMListener : public virtual IDPListenerType {
 public:
  virtual void OnGCMResult(int32_t errorCode) = 0;
};

class IDPBannerListener : public virtual IDPListenerType {
 public:
  virtual void OnBannerClick(const std::string& landInfo) = 0;
  virtual void OnBannerFailed(const DPResult& dpResult) = 0;
  virtual void OnBannerDismiss() = 0;
};

class IDPEndingBannerListener : public virtual IDPListenerType {
 public:
  virtual void OnEndingBannerClick(const std::string& landInfo) = 0;
  virtual void OnEndingBannerFailed(const DPResult& dpResult) = 0;
  virtual void OnEndingBannerDismiss() = 0;
  virtual void OnEndingBannerExit() = 0;
};

class IDPOnCloseListener : public virtual IDPListenerType {
 public:
  virtual void OnClose(const DPCloseResult& dpResult) = 0;
};

class IDPPlateListener : public virtual IDPListenerType {
 public:
  virtual void OnActionPerformedResult(const DPResult& dpResult) = 0;
};

class IDPRuntimePermissionListener : public virtual IDPListenerType {
 public:
  virtual void OnRequestPermissionsResult(int32_t requestCode, const std::vector<std::string>& permissions,
                                          const std::vector<int32_t>& grantResults) = 0;
};

template <class I>
class DPListenerHandle {
  static_assert(std::is_base_of_v<IDPListenerType, I>, "DPListenerHandle holds listener interfaces");

 public:
  DPListenerHandle() = default;
  DPListenerHandle(std::nullptr_t) {}
  template <class T, class = std::enable_if_t<std::is_convertible_v<T*, I*>>>
  DPListenerHandle(std::shared_ptr<T> listener) : m_ptr(listener.get()), m_owner(std::move(listener)) {}
  template <class T, class = std::enable_if_t<std::is_convertible_v<T*, I*> && std::is_base_of_v<engine::Object, T>>>
  DPListenerHandle(T* component) : m_ptr(component), m_life(component ? component->Life() : nullptr) {}
  template <class J, class = std::enable_if_t<std::is_convertible_v<J*, I*> && !std::is_same_v<J, I>>>
  DPListenerHandle(const DPListenerHandle<J>& other)
      : m_ptr(other.m_ptr), m_owner(other.m_owner), m_life(other.m_life) {}

  // The listener, or null when there is none or it was destroyed.
  I* Get() const {
    if (m_owner) return m_ptr;
    return m_life && m_life->object ? m_ptr : nullptr;
  }
  // The listener as interface J, or null when it is gone or does not implement J.
  template <class J>
  J* As() const {
    return dynamic_cast<J*>(Get());
  }
  explicit operator bool() const { return Get() != nullptr; }

 private:
  template <class J>
  friend class DPListenerHandle;
  I* m_ptr = nullptr;
  std::shared_ptr<void> m_owner;
  std::shared_ptr<engine::detail::ObjectLife> m_life;
};
