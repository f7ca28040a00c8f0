#pragma once
// The recycling list: a window part on a clipped, scrollable panel that shows
// any number of data items with only R = ceil(extent / item size + 1) row
// objects, each holding `cols` item instances from the template pool.
//
// Contract:
// - The wrap content (m_Wrap) holds the row objects; the template must give it
//   no children. Rows are made at the first fill and kept for the part's life;
//   their item instances go back to the pool when the part closes, and the
//   next fill takes them again.
// - SetScrollItem(count, fill, reset, index) lays the data out and places the
//   panel for the reset kind (Index, Top, Stay, Bottom). Every row the wrap
//   content places is bound by ChangeScrollUpdateIndex: each item object of
//   the row gets the fill callback with its data index, or is deactivated past
//   the end of the data.
// - A click on a partly hidden item springs the panel so that the item is
//   fully visible; the click is never consumed.
// - A scroll view whose template lacks the row item path, or whose panel is
//   smaller than one item across several columns, is warned about and shows
//   nothing. Main thread only.

#include <boost/describe/class.hpp>

#include <cstdint>
#include <functional>
#include <optional>

#include "engine/Object.h"
#include "ui/framework/GPrefabPath.h"
#include "ui/framework/GUIWndBase.h"

namespace engine {
class Grid;
class Panel;
class ScrollView;
class Widget;
class WidgetCollider;
class WrapContent;
}  // namespace engine

enum class TypeScollReset : int32_t { Index = 0, Top = 1, Stay = 2, Bottom = 3, Max = 4 };

class GUIScrollView : public GUIWndBase {
 public:
  // The fill callback: the item's object, the row's place among the rows and
  // the data index it must show.
  using UpdateItems = std::function<void(engine::GameObject* obj, int wrapIndex, int realIndex)>;

  engine::Ref<engine::WrapContent> m_Wrap;
  engine::Ref<engine::Grid> m_Grid;
  engine::Ref<engine::WidgetCollider> m_Collider;
  engine::Ref<engine::GameObject> m_goDefaultRegion;
  engine::Ref<engine::ScrollView> m_UIScrollView;
  int m_nColumnCount = 1;
  int m_nItemCount = 0;
  int m_nMaxRowCount = 0;
  int m_nOldMaxRowCount = 0;
  bool m_bPullContentIntoClipArea = true;
  bool m_bMultipleColumn = true;
  bool m_bAscendingOrder = true;
  bool m_bAxis = true;
  GPrefabPath m_ScrollViewItem;
  BOOST_DESCRIBE_CLASS(GUIScrollView, (), (m_Wrap, m_Grid, m_ScrollViewItem), (), ())

  UpdateItems m_UpdateItem;
  bool m_bFirstUpdate = true;
  // The last fill asked for before the start: count, reset kind, index.
  struct PendingFill {
    int count;
    TypeScollReset reset;
    int index;
  };
  std::optional<PendingFill> m_PendingFill;
  int m_nItemWidth = 0;
  int m_nItemHeight = 0;

  void SetScrollItem(int ItemCount, UpdateItems AddChangeElement, TypeScollReset scrollReset, int nIndex);
  // The n-th row item under the list (depth first, inactive ones included), or null.
  engine::GameObject* GetItem(int nSlotIndex) const;
  void OverridePath(const std::string& path) { m_ScrollViewItem.OverridePath(path); }

  bool MultipleColumn() const { return m_bMultipleColumn; }
  void SetMultipleColumn(bool v) { m_bMultipleColumn = v; }
  bool AscendingOrder() const { return m_bAscendingOrder; }
  void SetAscendingOrder(bool v) { m_bAscendingOrder = v; }
  bool Axis() const { return m_bAxis; }
  void SetAxis(bool v) { m_bAxis = v; }
  bool PullContentIntoClipArea() const { return m_bPullContentIntoClipArea; }
  void SetPullContentIntoClipArea(bool v) { m_bPullContentIntoClipArea = v; }

  void onCreate() override;
  void onInitialize() override;
  void onUpdate() override;
  void onClose() override;
  bool onClick(engine::GameObject* go) override;

  // Wrap-content callbacks.
  void ChangeScrollUpdateIndex(engine::GameObject* obj, int wrapIndex, int realIndex);
  void OnMoved(engine::WrapContent* wrap);

 private:
  bool Vertical() const;
  // The direction flag: true when m_bAxis agrees with a vertical movement.
  bool Forward() const;
  engine::Panel* ScrollPanel() const;
  float PanelWidth() const;
  float PanelHeight() const;
  void BuildRows(int rowCount, int cols);
  void MoveRows(float along);
  void PlacePanel(float offset);
};
