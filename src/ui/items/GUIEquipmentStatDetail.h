#pragma once
// The stat detail window: the avatar's base attributes and, page by page, its
// derived combat values (main, attack, defence, critical, accuracy and
// avoidance, amplification, resistance, support), each row with two decimals.
// The equipment page and the character equipment view open it beside
// themselves. GUserOption builds the same pages (with the holy and dark
// elements, and soul values at full weight) into a plain grid.

#include <boost/describe/class.hpp>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "masterdata/types/Type_UIGameString.h"
#include "net/protocol/GPlayerData.h"
#include "ui/framework/GUIWindowBase.h"

namespace engine {
class Grid;
class ScrollView;
}  // namespace engine
class GUIKavraFont;
class GUIScrollView;

enum class GDetailTap : int32_t {
  Maintance = 0,
  Attack = 1,
  Defence = 2,
  Critical = 3,
  Accuracy = 4,
  Amplify = 5,
  Resist = 6,
  Support = 7
};

// One row: its title and its value with two decimals.
class GUIUserOption : public engine::Behaviour {
 public:
  engine::Ref<GUIKavraFont> Title;
  engine::Ref<GUIKavraFont> Value;
  BOOST_DESCRIBE_CLASS(GUIUserOption, (), (Title, Value), (), ())

  void SetInfo(const std::string& title, float value);
};

// The critical values of the worn items and of the level table for the
// avatar's job and level.
struct GStatCritical {
  float physic = 0;
  float magic = 0;
  static GStatCritical Of(const GPlayerData& player);
};

class GUIEquipmentStatDetail : public GUIWndBase {
 public:
  using Row = std::pair<Type_UIGameString, float>;

  engine::Ref<GUIKavraFont> Str;
  engine::Ref<GUIKavraFont> Int;
  engine::Ref<GUIKavraFont> Hp;
  engine::Ref<GUIKavraFont> Wis;
  engine::Ref<GUIKavraFont> Con;
  engine::Ref<GUIKavraFont> TitleBar;
  engine::Ref<GUIScrollView> m_DetailStatScrollView;
  BOOST_DESCRIBE_CLASS(GUIEquipmentStatDetail, (), (Str, Int, Hp, Wis, Con, TitleBar, m_DetailStatScrollView), (),
                       ())

  std::vector<std::string> m_StatDataString;
  std::vector<float> m_StatDataValue;
  GDetailTap m_Tap = GDetailTap::Maintance;
  float m_PhysicCritical = 0;
  float m_MagicCritical = 0;
  GPlayerData m_PlayerData;

  // The show puts the page at the local position its window's Begin handed
  // over (the origin without one).
  void onShow(const ObjectArray& Param) override;
  void SetNextPosition(const engine::Vector3& pos) { m_NextPos = pos; }
  void UpdateData() override;
  void Begin();
  void SwitchMenuLeft();
  void SwitchMenuRight();
  // Shows the page without keeping it: the next refresh shows the kept one.
  void SetTap(int page);
  void End();

  // The title and rows of a page for the data and critical values.
  static Type_UIGameString PageTitle(GDetailTap page);
  static std::vector<Row> PageRows(GDetailTap page, const GPlayerData& d, const GStatCritical& critical);

 private:
  void ShowPage(GDetailTap page);

  engine::Vector3 m_NextPos{0, 0, 0};
};

class GUIWindowStatDetail : public GUIWindow {
 public:
  void onCreate() override;
  void onInitialize() override;
  bool onBack() override;
  void RefreshUI();
  GUIEquipmentStatDetail* Detail() const { return detail.Get(); }
  // The typed show: the page at the local position.
  void Begin(const engine::Vector3& pos);

 private:
  engine::Ref<GUIEquipmentStatDetail> detail;
};

// The pages in a plain grid of pooled rows ("Char_UserInfoOption").
class GUserOption {
 public:
  GPlayerData m_Data;
  engine::Ref<engine::ScrollView> m_ScollView;
  engine::Ref<engine::Grid> m_Grid;
  std::vector<engine::Ref<engine::GameObject>> sampleObject;
  engine::Ref<GUIKavraFont> m_InfoTabTitle;
  float m_PhysicCritical = 0;
  float m_MagicCritical = 0;

  void ResetData();
  void SetObject(engine::ScrollView* view, engine::Grid* grid, GUIKavraFont* title);
  void SetOptionIndex(int page);
  static std::vector<GUIEquipmentStatDetail::Row> Rows(int page, const GPlayerData& d, float physicCritical,
                                                       float magicCritical);

 private:
  void FreeRows();
};
