#pragma once
// The game's driver of the publisher's account SDK: one instance of every SDK
// command (GDPClassType), keyed by eDPClassType, and one current command.
//
//   GDPCtrl::Get()->OnExec(eDPClassType::EnterHub);
//
// OnExec ends the command that ran before (OnEnd, a no-op) and begins the new
// one (OnBegin with the two arguments); there is no queue and no time-out, and
// executing the current type again begins the same instance again. A type
// without a registered command (before Init, Max, anything out of range)
// changes nothing. Answers go to the command instance that asked, whichever is
// current when they arrive.
//
// Init (once per process, by the launcher) ends every command, makes a fresh
// instance of each of the 30 types and makes None current. The controller is a
// class singleton: it lives with the other singletons of the run (so every
// engine run starts without commands) and Get returns null only while the
// singletons are being cleared. Also the game's one access to the SDK's locale,
// country, login type and web view. Main thread only.

#include <any>
#include <map>
#include <memory>
#include <string>

#include "account/DPCountry.h"
#include "account/DPLocale.h"
#include "account/DPLoginType.h"
#include "account/GDPClassType.h"
#include "account/eDPClassType.h"
#include "core/GSingletoneByClass.h"

class GDPCtrl : public GSingletoneByClass<GDPCtrl> {
 public:
  void Init();

  template <class T>
  void AddClass(eDPClassType state) {
    if (m_TypeList.count(state)) return;
    m_TypeList.emplace(state, std::make_shared<T>());
  }
  // The registered command, or null.
  GDPClassType* GetClass(eDPClassType type) const;
  // The command of that type as its class, or null.
  template <class T>
  T* GetClassAs(eDPClassType type) const {
    return dynamic_cast<T*>(GetClass(type));
  }

  GDPClassType* GetState() const { return m_CurrentClass.get(); }
  GDPClassType* GetPreviousState() const { return m_PreviousClass.get(); }
  eDPClassType GetStateType() const { return m_CurrenClassType; }
  eDPClassType GetPreviousStateType() const { return m_PreviousClassType; }

  void OnExec(eDPClassType NewType, const std::any& arg1 = {}, const std::any& arg2 = {});
  void End() { OnExec(eDPClassType::None); }
  // Ends every registered command, in type order, and forgets them all.
  void UnregisterClass();

  void SetLocale(DPLocale locale);
  // KO_KR always; the SDK is not asked.
  DPLocale GetLocale() const { return DPLocale::KO_KR; }
  void SetCountry(DPCountry country);
  DPCountry GetCountry();
  DPLoginType GetLoginType();
  void ShowWebView(const std::string& title, const std::string& url);

 private:
  friend class GSingletoneByClass<GDPCtrl>;
  GDPCtrl() = default;

  std::shared_ptr<GDPClassType> m_CurrentClass;
  std::shared_ptr<GDPClassType> m_PreviousClass;
  eDPClassType m_CurrenClassType = eDPClassType::None;
  eDPClassType m_PreviousClassType = eDPClassType::None;
  std::map<eDPClassType, std::shared_ptr<GDPClassType>> m_TypeList;
};
