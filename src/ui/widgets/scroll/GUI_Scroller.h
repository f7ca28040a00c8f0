#pragma once
// A ready-made list frame: a window part that fills its scroll view from a data
// adapter. Shown with one parameter, the adapter's data; each UpdateData fills
// the list again with the reset kind of ScrollType, which then returns to Top.
// Closing empties the adapter's data.

#include <boost/describe/class.hpp>

#include <memory>

#include "engine/Object.h"
#include "ui/framework/GUIWndBase.h"
#include "ui/widgets/scroll/GUIScroll_Updater.h"
#include "ui/widgets/scroll/GUIScrollView.h"

namespace engine {
class Grid;
class ScrollView;
}  // namespace engine

class GUI_Scroller : public GUIWndBase {
 public:
  engine::Ref<engine::ScrollView> m_ScrollView;
  engine::Ref<GUIScrollView> m_Scroll;
  engine::Ref<engine::Grid> m_Grid;
  BOOST_DESCRIBE_CLASS(GUI_Scroller, (), (m_ScrollView, m_Scroll, m_Grid), (), ())

  TypeScollReset m_Type = TypeScollReset::Top;
  std::shared_ptr<GUIScroll_Updater> m_Updater;

  TypeScollReset ScrollType() const { return m_Type; }
  void SetScrollType(TypeScollReset type) { m_Type = type; }
  const std::shared_ptr<GUIScroll_Updater>& Updater() const { return m_Updater; }
  void SetUpdater(std::shared_ptr<GUIScroll_Updater> updater) { m_Updater = std::move(updater); }

  void onInitialize() override;
  void onShow(const ObjectArray& Param) override;
  void UpdateData() override;
  void onClose() override;
  void CloseWindow(bool bDelete) override { GUIWndBase::CloseWindow(bDelete); }
};
