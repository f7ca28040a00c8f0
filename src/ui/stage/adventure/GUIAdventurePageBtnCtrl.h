#pragma once
// The adventure map's page indicator: one icon per map area under
// `m_BtnGroup`, the current page's icon lit. The icons are instances of the
// page icon template (the engine copies templates, not live objects); the
// model icon `m_OrignBtn` is shown while they are made and hidden after.

#include <boost/describe/class.hpp>

#include <vector>

#include "engine/Object.h"
#include "ui/framework/GUIWndBase.h"

class GUIAdventureIndexIcon;
namespace engine {
class GameObject;
class Grid;
class Table;
}  // namespace engine

class GUIAdventurePageBtnCtrl : public GUIWndBase {
 public:
  static constexpr const char* kIconTemplate = "Adventure_PageIcon";

  engine::Ref<engine::Table> m_MainTable;
  engine::Ref<engine::Grid> m_BtnGrid;
  engine::Ref<engine::GameObject> m_BtnGroup;
  engine::Ref<engine::GameObject> m_OrignBtn;
  BOOST_DESCRIBE_CLASS(GUIAdventurePageBtnCtrl, (), (m_MainTable, m_BtnGrid, m_BtnGroup, m_OrignBtn), (), ())

  std::vector<engine::Ref<GUIAdventureIndexIcon>> m_BtnChild;

  void Initialize(int count);
  void On(int index);
  void OnDestroy() override;

 private:
  void FreeIcons();
};
