#pragma once
// The mission menu: the shell that holds one mission window at a time, picked
// by its button strip: 0 period, 1 general, 2 sequential, 3 monthly
// sequential; 4 (the event entry, shown only while the model has event
// missions) selects its button and changes nothing. Show parameters: [entry]
// (none: entry 0). The back key closes it with its mission window and the
// next show starts again from entry 0. Main thread only.

#include <boost/describe/class.hpp>

#include "ui/widgets/menu/GUIMenuWindow.h"
#include "ui/widgets/menu/GUIMenuWndBase.h"

class GUIMission_Menu : public GUIMenuWndBase {
 public:
  static constexpr int BEFORE_EVENT_INDEX = 4;
  BOOST_DESCRIBE_CLASS(GUIMission_Menu, (GUIMenuWndBase), (), (), ())

  void onShow(const ObjectArray& Param) override { GUIMenuWndBase::onShow(Param); }
  // The buttons from the event entry on show only with event missions.
  void SetViewUICount() override;
};

class GUIMissionMenuWindow : public GUIMenuWindow {
 public:
  engine::Ref<GUIMission_Menu> m_Menu;

  void onCreate() override;
  void onInitialize() override;
  void onShow(const ObjectArray& Param) override;
  void MenuSwap(eIndex clickIdx) override;
  using GUIMenuWindow::MenuSwap;
  bool onBack() override;
};
