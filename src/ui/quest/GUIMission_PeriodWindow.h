#pragma once
// The mission list windows: the period window (daily, weekly, monthly tabs
// with the tab's all-clear mission in a fixed slot above the list), the
// general window (battle, card, equipment, social tabs) and the event window
// (normal and upgrade tabs). Each shows the tab's missions of its category in
// a recycled list, rebuilt from the mission model on every show, tab change
// and refresh (UpdateData, called by the model and after every claim answer
// while the window is open). Opened by the mission menu with [false]; the
// parameters are not read.
//
// Contract: the windows keep no pointer into the model between calls; the
// list rows keep copies of the records they show. A period tab without an
// all-clear mission hides the fixed slot. Main thread only.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/ObjectArray.h"
#include "engine/Object.h"
#include "masterdata/types/Type_MissionCategory.h"
#include "net/protocol/records/QuestMessages.h"
#include "ui/framework/GUIWindowBase.h"
#include "ui/widgets/menu/GUIMenuWindow.h"

class GMissionInfo;
class GMissionsData;
class GUI_Scroller;
class GUIMenuTap_Manager;
class GUIMission_ScrollSlot;

class GUIMission_ScrollWindowBase : public GUIWindow {
 public:
  engine::Ref<GUI_Scroller> m_Scroll;
  std::shared_ptr<ObjectArray> m_MenuTapData;
  std::vector<const GMissionInfo*> m_MissionDatas;  // valid during a rebuild only

  void onCreate() override;
  void onInitialize() override;
  void onShow(const ObjectArray& param) override;
  bool onBack() override;
  void UpdateData() override;
  // The tab strip's click: the tab's missions, or a warning for an index
  // beyond the tabs.
  void UpdateTab(int index);
  virtual void SetNewNotice() {}

  GUIMenuTap_Manager* Tab() const { return m_Tab.Get(); }
  // The category's data, or null (with "Must Have Some Data").
  GMissionsData* Datas() const;

 protected:
  virtual const char* TemplateName() const = 0;
  virtual GUIMenuWindow::eIndex RowOrder() const = 0;
  virtual Type_MissionCategory Category() const = 0;
  virtual std::shared_ptr<ObjectArray> Captions() const = 0;
  // The detail shown by a tab, -1 for an index beyond the tabs.
  virtual int32_t DetailOf(int index) const = 0;
  // Before the list is handed to the scroller.
  virtual void OnTab(GMissionsData& data, int32_t detail) {
    (void)data;
    (void)detail;
  }
  // The window's tab strip among its children.
  virtual GUIMenuTap_Manager* FindTab() const = 0;

  engine::Ref<GUIMenuTap_Manager> m_Tab;
};

class GUIMission_PeriodWindow : public GUIMission_ScrollWindowBase {
 public:
  engine::Ref<GUIMission_ScrollSlot> m_ScrollFixed;
  GMission m_FixedData;  // the fixed slot's record, a copy of the model's

  void onInitialize() override;
  void onClose() override;
  void SetNewNotice() override;

 protected:
  const char* TemplateName() const override { return "Mission_ScrollPeriod"; }
  GUIMenuWindow::eIndex RowOrder() const override { return GUIMenuWindow::eIndex::First; }
  Type_MissionCategory Category() const override { return Type_MissionCategory::PeriodMission; }
  std::shared_ptr<ObjectArray> Captions() const override;
  int32_t DetailOf(int index) const override;
  void OnTab(GMissionsData& data, int32_t detail) override;
  GUIMenuTap_Manager* FindTab() const override;
};

class GUIMission_GeneralWindow : public GUIMission_ScrollWindowBase {
 public:
  void SetNewNotice() override;

 protected:
  const char* TemplateName() const override { return "Mission_ScrollBase"; }
  GUIMenuWindow::eIndex RowOrder() const override { return GUIMenuWindow::eIndex::Second; }
  Type_MissionCategory Category() const override { return Type_MissionCategory::GeneralMission; }
  std::shared_ptr<ObjectArray> Captions() const override;
  int32_t DetailOf(int index) const override;
  GUIMenuTap_Manager* FindTab() const override;
};

class GUIMission_EventWindow : public GUIMission_ScrollWindowBase {
 protected:
  const char* TemplateName() const override { return "Mission_ScrollBase"; }
  GUIMenuWindow::eIndex RowOrder() const override { return GUIMenuWindow::eIndex::Third; }
  Type_MissionCategory Category() const override { return Type_MissionCategory::EventMission; }
  std::shared_ptr<ObjectArray> Captions() const override;
  int32_t DetailOf(int index) const override;
  GUIMenuTap_Manager* FindTab() const override;
};
