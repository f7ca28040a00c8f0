#pragma once
// The arena window's content: the main panel, begun on every show, every
// re-activation (a covering window above closed) and every item change while
// active; ended on close, with the item popups and the stat detail closed.

#include <boost/describe/class.hpp>

#include "engine/Delegate.h"
#include "ui/framework/GUIWndBase.h"

class GUIArenaMain;

class GUIArena : public GUIWndBase {
 public:
  engine::Ref<GUIArenaMain> ArenaMain;
  BOOST_DESCRIBE_CLASS(GUIArena, (), (ArenaMain), (), ())

  void onShow(const ObjectArray& Param) override;
  void onClose() override;
  void OnEnable() override;
  void OnDisable() override;
  void Begin();
  void End();

 private:
  void AddItemRefresh();
  void RemoveItemRefresh();
  engine::Action m_ItemRefresh;
  bool m_Registered = false;
};
