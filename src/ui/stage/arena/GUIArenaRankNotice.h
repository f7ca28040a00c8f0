#pragma once
// The league list: one row per arena league in table order, with its emblem,
// tier, name and the score it starts at. OnExit closes the popup.

#include <vector>

#include <boost/describe/class.hpp>

#include "ui/framework/GUIWndBase.h"

class DBC_ArenaLeague;
class GUIScrollView;

class GUIArenaRankNotice : public GUIWndBase {
 public:
  engine::Ref<GUIScrollView> ScrollView;
  BOOST_DESCRIBE_CLASS(GUIArenaRankNotice, (), (ScrollView), (), ())

  std::vector<const DBC_ArenaLeague*> m_Data;

  void onInitialize() override;
  void onShow(const ObjectArray& Param) override;
  void OnExit();

 private:
  void ChangeScroll(engine::GameObject* obj, int wrapIndex, int dataIndex);
};
