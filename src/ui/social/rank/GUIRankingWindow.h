#pragma once
// The ranking window: five tabs (combat power, training, raid, arena, fame),
// one ranking page each. Its own tab bar switches to a tab only once the
// ranking manager holds that tab's record: it asks for the record and
// switches when the answer arrives; a later click replaces the waiting tab,
// so the latest click wins. Closing the window drops the records, so every
// opening starts from fresh server data.

#include <boost/describe/class.hpp>

#include <functional>
#include <optional>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/widgets/InterfaceEventHandler.h"
#include "net/protocol/RankType.h"
#include "ui/framework/GUIWndBase.h"
#include "ui/widgets/menu/GUIMenuWindow.h"

class GUITabCtrlRank;

class GUITabItemRank : public engine::Behaviour, public engine::InterfaceEventHandler {
 public:
  engine::Ref<GUITabCtrlRank> m_ParentTabCtrl;
  std::vector<engine::Ref<engine::GameObject>> m_listContent;
  engine::Ref<engine::GameObject> m_stateON;
  engine::Ref<engine::GameObject> m_stateOFF;
  BOOST_DESCRIBE_CLASS(GUITabItemRank, (), (m_listContent, m_stateON, m_stateOFF), (), ())

  virtual void State(bool bON);
  void OnClick() override;
  void Awake() override;
};

class GUITabCtrlRank : public GUIWndBase {
 public:
  using ItemChangeDelegate = std::function<void(GUITabItemRank* item, bool bState)>;

  std::vector<engine::Ref<GUITabItemRank>> m_listChildCtrl;
  engine::Ref<GUITabItemRank> m_SelectedItem;
  engine::Ref<GUITabItemRank> m_NextItem;
  ItemChangeDelegate onItemChange;

  void onInitialize() override;
  // Selects the tab the list names (the first for an empty list), or the one
  // the window's typed show named before it.
  void onShow(const ObjectArray& Param) override;
  // The next show selects the tab of `kind` whatever its list says.
  void ShowOn(RankType kind) { m_ShowIndex = static_cast<int>(kind); }

  GUITabItemRank* SelectedItem() const { return m_SelectedItem.Get(); }
  // Selects the tab once its ranking record is held (asked for when not).
  void SetSelectedItem(GUITabItemRank* value);
  int SelectedItemByIndex() const;
  // Selects the tab at once, also the selected one again; outside the tabs:
  // nothing.
  void SetSelectedItemByIndex(int index);
  void ChildState(bool on);
  GUITabItemRank* NextItem() const { return m_NextItem.Get(); }

 private:
  void ChangeEvent();
  void Switch(GUITabItemRank* next);
  int IndexOf(const GUITabItemRank* item) const;

  std::optional<int> m_ShowIndex;
};

class GUIRankingWindow : public GUIMenuWindow {
 public:
  static constexpr const char* kTemplateName = "Rank_Menu";

  engine::Ref<GUITabCtrlRank> m_TabCtrl;

  void onCreate() override;
  void onInitialize() override;
  // [the ranking's number]; the typed show comes to the same code.
  void onShow(const ObjectArray& Param) override;
  void onClose() override;
  bool onBack() override;

  // Shows the window on one ranking, at once or behind the fade.
  static GUIRankingWindow* ShowRank(RankType type);
  static void FadeRank(RankType type);

 private:
  void Begin(int index);
};

// The tab index of a ranking window's parameter (a number); -1 for none or
// anything else.
int RankParamIndex(const ObjectArray& Param);
