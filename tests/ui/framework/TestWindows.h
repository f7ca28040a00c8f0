#pragma once
// Windows and parts for the framework's tests. Win<N> is a registered window
// class per N whose creation takes its settings from Win<N>::config (set
// before the first load); every window and part writes what it was told to a
// shared log as "Name.hook(...)".

#include <functional>
#include <string>
#include <vector>

#include "engine/TemplateFields.h"
#include "ui/framework/GUIMgr.h"

namespace uitest {

inline std::vector<std::string> g_log;

inline std::string ParamText(const ObjectArray& p) {
  std::string s;
  for (const auto& v : p) {
    if (!s.empty()) s += ",";
    if (auto* i = std::any_cast<int>(&v)) s += std::to_string(*i);
    else if (auto* t = std::any_cast<std::string>(&v)) s += *t;
    else s += "?";
  }
  return s;
}

// A part that logs its hooks and touches; `handles` decides whether a touch stops at it.
class TestPart : public GUIWndBase {
 public:
  bool handles = false;
  int updates = 0;
  void Log(const std::string& what) { g_log.push_back(gameObject()->GetName() + "." + what); }
  void onShow(const ObjectArray& p) override {
    GUIWndBase::onShow(p);
    Log("onShow(" + ParamText(p) + ")");
  }
  void onClose() override {
    GUIWndBase::onClose();
    Log("onClose");
  }
  void onUpdate() override {
    GUIWndBase::onUpdate();
    ++updates;
  }
  bool onClick(engine::GameObject* go) override {
    Log("onClick(" + go->GetName() + ")");
    return handles;
  }
  bool onPress(engine::GameObject* go, bool b) override {
    Log("onPress(" + go->GetName() + "," + (b ? "1" : "0") + ")");
    return handles;
  }
  bool onKey(engine::GameObject* go, engine::KeyCode) override {
    Log("onKey(" + go->GetName() + ")");
    return handles;
  }
};

inline void RegisterTestParts() {
  engine::RegisterComponent<TestPart>("TestPart").Field("handles", &TestPart::handles);
}

template <int N>
class Win : public GUIWindow {
 public:
  static inline std::function<void(GUIWindowBase&)> config;
  std::function<bool()> back;  // the answer to the back key; the base's when unset
  std::function<void()> whileUpdating;
  int updates = 0;

  void onCreate() override {
    if (config) config(*this);
    GUIWindow::onCreate();
  }
  void onShow(const ObjectArray& p) override {
    GUIWindow::onShow(p);
    g_log.push_back(gameObject()->GetName() + ".onShow(" + ParamText(p) + ")");
  }
  void onClose() override {
    GUIWindow::onClose();
    g_log.push_back(gameObject()->GetName() + ".onClose");
  }
  bool onBack() override {
    g_log.push_back(gameObject()->GetName() + ".onBack");
    return back ? back() : GUIWindow::onBack();
  }
  void onUpdate() override {
    GUIWindow::onUpdate();
    ++updates;
    if (whileUpdating) whileUpdating();
  }
};

// Settings helpers for Win<N>::config.
inline auto Layer(GUIWindowBase::eZLayer layer, int16_t order = 0) {
  return [=](GUIWindowBase& w) {
    w.m_eZLayer = layer;
    w.m_shOrder = order;
  };
}

}  // namespace uitest
