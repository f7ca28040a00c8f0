/*
 * Shows a long list through a few recycled rows. onCreate measures one sample item and
 * onInitialize wires up the wrap content; SetScrollItem then works out rows and columns, has
 * BuildRows make the row objects on the first fill, and places rows and panel. From then on the
 * wrap content reports each row's real index to ChangeScrollUpdateIndex, which turns it into data
 * indices for the m_UpdateItem callback. A fill asked for too early waits in m_PendingFill for
 * onUpdate.
 */
#include "ui/widgets/scroll/GUIScrollView.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "core/GLog.h"
#include "engine/GameObject.h"
#include "engine/widgets/DragScrollView.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/SpringPanel.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/WidgetCollider.h"
#include "engine/widgets/WrapContent.h"
#include "ui/widgets/scroll/GUIScrollViewItemBase.h"

using engine::GameObject;
using engine::Transform;
using engine::Vector3;

namespace {
// The strength of the spring that pulls a clicked item into view.
constexpr float kPullStrength = 6.0f;
}  // namespace

// Every movement other than Horizontal counts as vertical, and so does a missing scroll view.
bool GUIScrollView::Vertical() const {
  engine::ScrollView* sv = m_UIScrollView.Get();
  return !sv || sv->movement != engine::ScrollMovement::Horizontal;
}

// Tells which way the real indices run from the origin row: forward gives 0 and up, otherwise 0
// and down. With m_bAxis true a vertical list runs forward and a horizontal one does not.
bool GUIScrollView::Forward() const { return m_bAxis == Vertical(); }

engine::Panel* GUIScrollView::ScrollPanel() const {
  engine::ScrollView* sv = m_UIScrollView.Get();
  return sv ? sv->panel() : nullptr;
}

// The clip region holds its width in z and its height in w. The size is 0 without a panel, a case
// in which SetScrollItem refuses to fill.
float GUIScrollView::PanelWidth() const {
  engine::Panel* p = ScrollPanel();
  return p ? p->finalClipRegion().z : 0.0f;
}

float GUIScrollView::PanelHeight() const {
  engine::Panel* p = ScrollPanel();
  return p ? p->finalClipRegion().w : 0.0f;
}

// -- life cycle

void GUIScrollView::onCreate() {
  m_UIScrollView.Reset(GetComponent<engine::ScrollView>());
  if (m_ScrollViewItem.IsValid()) {
    GameObject* under = m_Wrap ? m_Wrap->gameObject() : gameObject();
    // The sample is taken only to be measured and is freed again below. An item part supplies its
    // own bounds; otherwise they are calculated from the widgets.
    if (GameObject* sample = m_ScrollViewItem.GetInstance(under)) {
      engine::Bounds box;
      if (auto* item = sample->GetComponent<GUIScrollViewItemBase>()) {
        item->CalcBounds();
        box = item->bounds();
      } else {
        box = engine::Widget::CalculateRelativeBounds(sample->transform(), true);
      }
      // Rounded up to whole units, so 99.2 becomes 100 and neighbouring items do not overlap by a
      // fraction.
      m_nItemWidth = static_cast<int>(std::ceil(box.size().x));
      m_nItemHeight = static_cast<int>(std::ceil(box.size().y));
      m_ScrollViewItem.Free(sample);
    }
  }
  // An empty widget that onInitialize sizes to the panel and PlacePanel moves along with the clip
  // offset.
  GameObject* region = GameObject::Create("DefaultRegion", transform());
  region->SetLayer(gameObject()->layer());
  region->transform()->SetLocalPosition(Vector3::zero());
  region->transform()->SetLocalScale(Vector3::one());
  region->AddComponent<engine::Widget>();
  m_goDefaultRegion.Reset(region);
  GUIWndBase::onCreate();
}

void GUIScrollView::onInitialize() {
  engine::WrapContent* wrap = m_Wrap.Get();
  if (!wrap) {
    GLog::LogWarning("GUIScrollView [ {0} ] has no wrap content", gameObject()->GetName());
    return;
  }
  wrap->onInitializeItem = [this](GameObject* obj, int wrapIndex, int realIndex) {
    ChangeScrollUpdateIndex(obj, wrapIndex, realIndex);
  };
  // Setup stops here when the template already has children, because BuildRows would take them for
  // its own rows.
  if (wrap->transform()->childCount() > 0) {
    GLog::LogWarning("GUIScrollView [ {0} ] Error!! ( 정적으로 배치된 오브젝트가 존재 합니다. )", gameObject()->GetName());
    return;
  }
  if (!m_Grid) {
    engine::Grid* grid = wrap->GetComponent<engine::Grid>();
    m_Grid.Reset(grid ? grid : wrap->gameObject()->AddComponent<engine::Grid>());
  }
  // The list lays its rows out itself: the grid's own start, coming a frame or
  // more after a first fill, would put the rows back at the origin under a
  // panel placed for them, and the next refill in place would bind them one
  // row off.
  m_Grid->SetEnabled(false);
  wrap->hideInactive = true;
  wrap->cullContent = false;
  // One data row must stay at index 0: equal bounds are a limit here.
  wrap->equalIndicesUnlimited = false;
  wrap->onMoved = [this](engine::WrapContent* w) { OnMoved(w); };

  engine::Grid* grid = m_Grid.Get();
  // The outer grid runs along the scroll axis, while the row grids made in BuildRows run across
  // it.
  grid->arrangement = Vertical() ? engine::GridArrangement::Vertical : engine::GridArrangement::Horizontal;
  grid->maxPerLine = 0;
  grid->hideInactive = true;

  const int width = static_cast<int>(PanelWidth()), height = static_cast<int>(PanelHeight());
  if (auto* region = m_goDefaultRegion ? m_goDefaultRegion->GetComponent<engine::Widget>() : nullptr)
    region->SetDimensions(width, height);

  engine::WidgetCollider* box = GetComponent<engine::WidgetCollider>();
  // A collider already present keeps its size; a new one covers the panel's clip region. Either
  // way OnMoved keeps its centre on that region afterwards.
  if (!box) {
    box = gameObject()->AddComponent<engine::WidgetCollider>();
    const engine::Panel* panel = ScrollPanel();
    const engine::Vector2 offset = panel ? panel->clipOffset() : engine::Vector2{};
    box->size = Vector3(PanelWidth(), PanelHeight(), 0);
    box->center = Vector3(offset.x, offset.y, 0);
  }
  m_Collider.Reset(box);
  if (!GetComponent<engine::DragScrollView>()) {
    auto* drag = gameObject()->AddComponent<engine::DragScrollView>();
    drag->scrollView = m_UIScrollView;
  }
  GUIWndBase::onInitialize();
}

// A fill asked for before the start is made at the first update after it, once
// the wrap content below has started too.
void GUIScrollView::onUpdate() {
  GUIWndBase::onUpdate();
  if (!m_bInit) return;
  // The request is taken out before the fill runs. The null callback leaves m_UpdateItem as the
  // early SetScrollItem call stored it.
  if (std::optional<PendingFill> fill = std::exchange(m_PendingFill, std::nullopt))
    SetScrollItem(fill->count, nullptr, fill->reset, fill->index);
}

// Gives the items back but keeps the row objects. Setting m_bFirstUpdate makes the next fill run
// BuildRows, which reuses those rows and puts new items in them.
void GUIScrollView::onClose() {
  GUIWndBase::onClose();
  if (m_ScrollViewItem.IsValid() && m_Grid) {
    const std::vector<Transform*> rows = m_Grid->transform()->children();
    // The loops run over copies of the child lists, so freeing an item cannot disturb them.
    for (Transform* row : rows) {
      const std::vector<Transform*> items = row->children();
      for (Transform* item : items) m_ScrollViewItem.Free(item->gameObject());
    }
  }
  m_bFirstUpdate = true;
}

// -- filling

void GUIScrollView::BuildRows(int rowCount, int cols) {
  // Adds cols items to each of the first rowCount rows, making rows that do not exist yet. It must
  // run only while the rows hold no items, on the first fill or after onClose, or each row would
  // get a second set. The outer grid's cell size has to be set beforehand, since the row cells are
  // derived from it.
  Transform* outer = m_Grid->transform();
  const bool vertical = Vertical();
  const float panelW = PanelWidth(), panelH = PanelHeight();
  for (int k = 0; k < rowCount; ++k) {
    GameObject* row = nullptr;
    if (k < outer->childCount()) {
      row = outer->GetChild(k)->gameObject();
    } else {
      row = GameObject::Create("RowGrid", outer);
      row->SetLayer(gameObject()->layer());
      row->transform()->SetLocalPosition(Vector3::zero());
      row->transform()->SetLocalScale(Vector3::one());
      row->AddComponent<engine::Grid>();
      row->AddComponent<engine::Widget>();
    }
    engine::Grid* rowGrid = row->GetComponent<engine::Grid>();
    if (!rowGrid) rowGrid = row->AddComponent<engine::Grid>();
    engine::Widget* rowWidget = row->GetComponent<engine::Widget>();
    if (!rowWidget) rowWidget = row->AddComponent<engine::Widget>();
    rowGrid->pivot = engine::Pivot::Center;
    if (vertical) {
      rowGrid->cellHeight = static_cast<float>(m_nItemHeight);
      // A panel 600 wide with 3 columns gives cells of 200, which spreads the items over the full
      // width.
      rowGrid->cellWidth = m_Grid->cellWidth / static_cast<float>(cols);
      rowGrid->arrangement = engine::GridArrangement::Horizontal;
      rowWidget->SetDimensions(static_cast<int>(panelW), m_nItemHeight);
    } else {
      rowGrid->cellHeight = m_Grid->cellHeight / static_cast<float>(cols);
      rowGrid->cellWidth = static_cast<float>(m_nItemWidth);
      rowGrid->arrangement = engine::GridArrangement::Vertical;
      rowWidget->SetDimensions(m_nItemWidth, static_cast<int>(panelH));
    }
    for (int c = 0; c < cols; ++c) m_ScrollViewItem.GetInstance(row);
    // Comes after the items are in, so that they are part of the layout.
    rowGrid->Reposition();
  }
  m_Grid->Reposition();
}

// Shifts every row along the scroll axis by the same amount, which keeps their spacing.
void GUIScrollView::MoveRows(float along) {
  const bool vertical = Vertical();
  for (Transform* row : m_Grid->transform()->children()) {
    Vector3 p = row->localPosition();
    (vertical ? p.y : p.x) += along;
    row->SetLocalPosition(p);
  }
}

// Scrolling moves the panel and its clip offset against each other, so their
// sum is the list's own place (where its template put it, clip offset 0): the
// offset is measured from there, across the axis too.
void GUIScrollView::PlacePanel(float offset) {
  // With the panel at y 30 and a clip offset of -30, home is 0; an offset of 100 then gives clip
  // offset 100 and panel y -100. The caller must have checked that the panel exists.
  const Vector3 at = Vertical() ? Vector3(0, offset, 0) : Vector3(offset, 0, 0);
  if (m_goDefaultRegion) m_goDefaultRegion->transform()->SetLocalPosition(at);
  engine::Panel* panel = ScrollPanel();
  const engine::Vector2 clip = panel->clipOffset();
  const Vector3 now = panel->transform()->localPosition();
  const Vector3 home(now.x + clip.x, now.y + clip.y, now.z);
  panel->SetClipOffset({at.x, at.y});
  panel->transform()->SetLocalPosition(home - at);
}

// Refills the list with ItemCount items and places it as scrollReset asks; nIndex matters only for
// Index. A null callback keeps the one given before. The sizes come first, then the index limits,
// the row positions, the binding and last the panel, each step building on those before it.
void GUIScrollView::SetScrollItem(int ItemCount, UpdateItems AddChangeElement, TypeScollReset scrollReset, int nIndex) {
  if (AddChangeElement) m_UpdateItem = std::move(AddChangeElement);
  if (!m_ScrollViewItem.IsValid()) {
    GLog::LogUIWarnning("GUIScrollView setting error!!");
    return;
  }
  engine::WrapContent* wrap = m_Wrap.Get();
  engine::Grid* grid = m_Grid.Get();
  if (wrap && !grid && !m_bInit) {
    // A list not started yet (hidden until now, or shown this frame) fills once
    // it has started. Staying where a list never shown stands keeps the
    // placement asked for first.
    if (scrollReset == TypeScollReset::Stay && m_PendingFill) m_PendingFill->count = ItemCount;
    else m_PendingFill = PendingFill{ItemCount, scrollReset, nIndex};
    return;
  }
  if (!wrap || !grid || !ScrollPanel()) {
    GLog::LogWarning("GUIScrollView [ {0} ] is not initialised", gameObject()->GetName());
    return;
  }
  // A spring still running would pull the panel away from the place set below.
  if (auto* spring = GetComponent<engine::SpringPanel>()) spring->SetEnabled(false);

  const bool vertical = Vertical();
  const float panelW = PanelWidth(), panelH = PanelHeight();
  const int itemSize = vertical ? m_nItemHeight : m_nItemWidth;
  int cols = 1;
  if (m_bMultipleColumn) {
    const int across = vertical ? m_nItemWidth : m_nItemHeight;
    // Only whole items count: a panel 600 wide with items of 190 gives 3 columns. An item wider
    // than the panel, or of size 0, gives 0 and is refused below.
    cols = across > 0 ? static_cast<int>(vertical ? panelW : panelH) / across : 0;
  }
  if (itemSize <= 0 || cols < 1) {
    GLog::LogWarning("GUIScrollView [ {0} ] items of {1} x {2} do not fit the panel", gameObject()->GetName(),
                     m_nItemWidth, m_nItemHeight);
    return;
  }
  m_nColumnCount = cols;
  m_nItemCount = ItemCount;
  // Saved before m_nMaxRowCount changes, because Stay compares the old row count with the new one.
  m_nOldMaxRowCount = m_nMaxRowCount;
  if (vertical) {
    wrap->itemSize = m_nItemHeight;
    grid->cellHeight = static_cast<float>(m_nItemHeight);
    grid->cellWidth = panelW;
  } else {
    wrap->itemSize = m_nItemWidth;
    grid->cellWidth = static_cast<float>(m_nItemWidth);
    grid->cellHeight = panelH;
  }

  const float ext = vertical ? panelH : panelW;
  const float size = static_cast<float>(itemSize);
  // A partly filled row counts as a row: 10 items in 3 columns make 4 rows. No items make 0 rows.
  const int rows = std::max(0, static_cast<int>(std::ceil(static_cast<double>(ItemCount) / cols)));
  m_nMaxRowCount = rows;
  // R is the number of row objects, vis the rows needed to cover the panel and fit those that fit
  // whole. A panel of 450 with rows of 100 gives R 6, vis 5 and fit 4, so one row is spare for
  // scrolling.
  const int R = static_cast<int>(std::ceil(ext / size + 1.0f));
  const int vis = static_cast<int>(std::ceil(ext / size));
  const int fit = static_cast<int>(ext / size);

  if (m_bFirstUpdate) {
    // A first fill has no earlier place to stay at, so it starts at the top.
    if (scrollReset == TypeScollReset::Stay) scrollReset = TypeScollReset::Top;
    BuildRows(R, cols);
  }

  const bool v = Forward();
  const float w = v ? 1.0f : -1.0f;
  const engine::Pivot pivot = v ? engine::Pivot::TopRight : engine::Pivot::BottomLeft;
  // Four rows get the limits 0 to 3 forward and -3 to 0 otherwise. With no rows the minimum lies
  // above the maximum, so no index is in range and ChangeScrollUpdateIndex hides whatever it is
  // given.
  if (v) {
    wrap->minIndex = 0;
    wrap->maxIndex = rows - 1;
  } else {
    wrap->maxIndex = 0;
    wrap->minIndex = 1 - rows;
  }
  grid->pivot = pivot;
  m_UIScrollView->contentPivot = pivot;

  // The reset kind as a row shift n, a correction t and, for Stay, a start offset r.
  int n = 0;
  float t = 0, r = 0;
  bool keepPlace = false;
  switch (scrollReset) {
    case TypeScollReset::Index: {
      // An index out of range falls back to the last item. Then g is the item's row and below the
      // number of rows after it.
      const int i = (0 <= nIndex && nIndex < ItemCount) ? nIndex : ItemCount - 1;
      const int g = std::max(0, i / cols);
      const int below = rows - 1 - g;
      // Too few rows follow to fill the panel, so the list goes to its end instead. With 20 rows
      // and vis 5, row 17 has 2 rows after it, fewer than 4, and ends up as Bottom.
      if (below < vis - 1) {
        scrollReset = TypeScollReset::Bottom;
        n = std::min(R - 1, rows - 1);
      } else {
        n = std::max(R - 1, below);
        // The shift n cannot be less than R - 1, or the last row objects would fall beyond the end
        // of the list; t takes the surplus back out of the panel offset. With R 6, vis 5, size 100
        // and 4 rows below, n is 5 and t is 100.
        if (below < R - 1) t = w * size * static_cast<float>(R - vis);
      }
      break;
    }
    case TypeScollReset::Stay:
      if (rows < m_nOldMaxRowCount) {
        // The scroll so far, from the list's own place (see PlacePanel).
        const engine::Vector2 at = ScrollPanel()->clipOffset();
        // Keeps the distance from the first rows when the list shrinks. Going forward from 20 to
        // 18 rows of 100, an offset of 1725 becomes 1525, which is the top in both cases.
        r = (vertical ? at.y : at.x) - w * size * static_cast<float>(m_nOldMaxRowCount - rows);
      } else {
        // With as many rows as before or more, neither the rows nor the panel are moved; only the
        // refresh below runs.
        keepPlace = true;
      }
      break;
    case TypeScollReset::Bottom: n = std::min(R - 1, rows - 1); break;
    case TypeScollReset::Top:
    default:
      scrollReset = TypeScollReset::Top;
      n = std::max(0, rows - 1);
      break;
  }

  // Row objects beyond the row count are switched off before the grid is repositioned, since the
  // grid leaves inactive children out of its layout.
  for (int k = 0; k < grid->transform()->childCount(); ++k) grid->transform()->GetChild(k)->gameObject()->SetActive(k < rows);

  // The offset at which the panel's edge meets the outer edge of the row at index 0, whose centre
  // is the origin. A panel of 450 with rows of 100 gives 175 going forward.
  const float half = w * (ext - size) * 0.5f;
  float o = 0;
  if (scrollReset == TypeScollReset::Stay) {
    if (!keepPlace) {
      o = std::max(r, half);
      if (rows <= R) {
        grid->Reposition();
        const float D = w * size * static_cast<float>(rows - 1);
        MoveRows(D);
        // If all rows fit whole, the list is placed as for Top: 3 rows of 100 in a panel of 450
        // give D 200 and an offset of 25.
        if (rows <= fit) o = D - half;
      }
    }
  } else {
    grid->Reposition();
    const float D = w * static_cast<float>(n) * size;
    MoveRows(D);
    // For Top with 20 rows of 100 in a panel of 450, D is 1900 and the offset 1725, so the panel
    // ends at 1950, the outer edge of the first row.
    o = scrollReset == TypeScollReset::Bottom ? half : D - (t + half);
  }

  wrap->Refresh();
  if (!keepPlace) {
    PlacePanel(o);
    // A jump farther than the rows' span takes more than the one pass the
    // move of the clip region made.
    const int passes = std::max(rows, m_nOldMaxRowCount) / std::max(1, R) + 2;
    for (int i = 0; i < passes && wrap->Wrap(); ++i) {
    }
  }
  m_bFirstUpdate = false;
}

// -- row binding

void GUIScrollView::ChangeScrollUpdateIndex(GameObject* obj, int wrapIndex, int realIndex) {
  // Binds one row object to its data row, or hides its items when the real index is outside the
  // list.
  if (!m_UpdateItem || !obj || !m_Wrap) return;
  const int mn = m_Wrap->minIndex, mx = m_Wrap->maxIndex;
  engine::Widget* rowWidget = obj->GetComponent<engine::Widget>();
  if (mn <= realIndex && realIndex <= mx && (mx - realIndex) < m_nMaxRowCount) {
    // Rows are counted back from the highest index: with limits 0 to 3, real index 3 is row 0.
    int row = mx - realIndex;
    if (rowWidget) rowWidget->SetEnabled(true);
    const bool horizontal = !Vertical();
    // Turns the count round where needed, so that ascending order starts at the top of a vertical
    // list and at the left of a horizontal one. In a vertical list of 4 rows that is not
    // ascending, row 0 becomes row 3.
    if ((m_bAscendingOrder && horizontal) || (!m_bAscendingOrder && !horizontal)) row = m_nMaxRowCount - 1 - row;
    std::vector<Transform*> items;
    if (auto* rowGrid = obj->GetComponent<engine::Grid>()) {
      items = rowGrid->GetChildList();  // the row grid lays out inactive items too
    } else {
      items = obj->transform()->children();
    }
    // A copy is called, so a callback that starts another fill can replace m_UpdateItem without
    // destroying the function being run.
    auto fill = m_UpdateItem;
    for (size_t j = 0; j < items.size(); ++j) {
      GameObject* c = items[j]->gameObject();
      const int d = static_cast<int>(j) + row * m_nColumnCount;
      // The last row may be only partly used: with 10 items in 3 columns, row 3 covers indices 9,
      // 10 and 11, and the items for 10 and 11 are switched off.
      if (d < m_nItemCount) {
        if (!c->activeSelf()) c->SetActive(true);
        fill(c, wrapIndex, d);
      } else {
        c->SetActive(false);
      }
    }
  } else {
    // Only the widget and the items are switched off; the row object's own active state is left
    // alone.
    if (rowWidget) rowWidget->SetEnabled(false);
    for (GUIScrollViewItemBase* item : obj->GetComponentsInChildren<GUIScrollViewItemBase>(true))
      item->gameObject()->SetActive(false);
  }
}

void GUIScrollView::OnMoved(engine::WrapContent* /*wrap*/) {
  engine::Panel* panel = ScrollPanel();
  // The clip region moves as the list scrolls, so the touch area has to follow its offset.
  if (engine::WidgetCollider* box = m_Collider.Get(); box && panel)
    box->center = Vector3(panel->clipOffset().x, panel->clipOffset().y, 0);
  if (m_UIScrollView) m_UIScrollView->restrictWithinPanel = true;
}

// -- clicks and look-ups

bool GUIScrollView::onClick(GameObject* go) {
  if (!m_bPullContentIntoClipArea || !go) return false;
  auto* item = go->GetComponentInParent<GUIScrollViewItemBase>();
  engine::Panel* panel = ScrollPanel();
  if (!item || !panel || !m_Wrap) return false;
  const auto corners = panel->localCorners();
  const Vector3 centre = Vector3::Lerp(corners[0], corners[2], 0.5f);
  const Vector3 pos = transform()->InverseTransformPoint(item->transform()->position());
  const engine::Vector4 clip = panel->finalClipRegion();
  const bool vertical = Vertical();
  const float d = vertical ? pos.y - centre.y : pos.x - centre.x;
  // The farthest an item's centre may be from the panel's centre while the item is still wholly
  // visible: 225 - 50 = 175 for a panel of 450 and items of 100.
  const float half = (vertical ? clip.w : clip.z) * 0.5f - static_cast<float>(m_Wrap->itemSize) * 0.5f;
  float overshoot = 0;
  // An item at -200 with a limit of 175 overshoots by -25, so the panel's target moves by +25 and
  // brings the item to -175.
  if (d < -half) overshoot = d + half;
  else if (d > half) overshoot = d - half;
  else return false;
  Vector3 target = panel->transform()->localPosition();
  (vertical ? target.y : target.x) -= overshoot;
  target.z = 0;
  engine::SpringPanel::Begin(panel->gameObject(), target, kPullStrength);
  return false;
}

// The slot is a position among the item objects in the hierarchy, inactive ones included, and not
// a data index, since the items are rebound as the list scrolls. A slot out of range gives null.
GameObject* GUIScrollView::GetItem(int nSlotIndex) const {
  if (nSlotIndex < 0) return nullptr;
  const auto items = gameObject()->GetComponentsInChildren<GUIScrollViewItemBase>(true);
  return nSlotIndex < static_cast<int>(items.size()) ? items[static_cast<size_t>(nSlotIndex)]->gameObject() : nullptr;
}
