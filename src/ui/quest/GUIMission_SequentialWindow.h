#pragma once
// The windows of the mission sequences (chapters; one sequence per month):
// the current mission of the category, the sequence's finished missions before
// it and the preview of its last mission (order 7) unless that is the current
// one. Rebuilt on every show and refresh; opened by the mission menu.

#include <cstdint>

#include "player/badges/GNewMarkUI_Mission.h"
#include "ui/framework/GUIWindowBase.h"

class GUIMission_Page;

class GUIMission_SequenceWindowBase : public GUIWindow {
 public:
  static constexpr const char* kTemplateName = "Mission_SequenceBase";
  static constexpr int32_t LAST_INDEX = 7;

  engine::Ref<GUIMission_Page> m_Page;

  void onCreate() override;
  void onInitialize() override;
  void onShow(const ObjectArray& param) override;
  void onClose() override;
  bool onBack() override;
  void UpdateData() override;

 protected:
  // Fills the page; the detail shown, or -1 when nothing shows.
  virtual int32_t Build(GUIMission_Page& page) = 0;
  template <class Row>
  int32_t BuildOf(GUIMission_Page& page, int32_t category, GNewMarkUI_Mission::eType kind);
  template <class Row>
  void AddNextOf(int32_t tableId, int32_t category, const char* table);
};

class GUIMission_SequentialWindow : public GUIMission_SequenceWindowBase {
 public:
  void AddNext(int32_t tableId);

 protected:
  int32_t Build(GUIMission_Page& page) override;
};

class GUIMission_MonthlySequentialWindow : public GUIMission_SequenceWindowBase {
 public:
  void AddNext(int32_t tableId);

 protected:
  int32_t Build(GUIMission_Page& page) override;
};
