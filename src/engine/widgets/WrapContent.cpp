/*
 * Makes a few row objects stand in for a long list by moving rows that leave one end of the view
 * to the other end. Sorting or Refresh fills m_children; after that each clip move of the panel
 * calls Wrap, which shifts rows and reports their new index through onInitializeItem.
 * CacheScrollView has to succeed first, since it finds the panel, the axis and the clip-move hook
 * the rest depends on.
 */
#include "engine/widgets/WrapContent.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/ScrollView.h"

namespace engine {

// False means no scroll view on the nearest panel, or one that moves neither purely horizontally
// nor purely vertically; the axis then keeps its earlier value and no hook is added.
bool WrapContent::CacheScrollView() {
  Panel* p = GetComponentInParent<Panel>();
  m_panel.Reset(p);
  ScrollView* sv = p ? p->GetComponent<ScrollView>() : nullptr;
  m_scroll.Reset(sv);
  if (!sv) return false;
  if (sv->movement == ScrollMovement::Horizontal) m_horizontal = true;
  else if (sv->movement == ScrollMovement::Vertical) m_horizontal = false;
  else return false;
  // Sorting and Refresh come through here repeatedly; the flag keeps the handler from being added
  // twice and Wrap from running twice per move.
  if (!m_hooked) {
    p->onClipMove += Delegate<void(Panel*)>::Bind(this, &WrapContent::OnClipMove);
    m_hooked = true;
  }
  return true;
}

void WrapContent::OnDestroy() {
  if (Panel* p = m_panel.Get(); p && m_hooked) p->onClipMove -= Delegate<void(Panel*)>::Bind(this, &WrapContent::OnClipMove);
  m_hooked = false;
}

void WrapContent::Start() {
  SortBasedOnScrollMovement();
  Wrap();
}

void WrapContent::OnClipMove(Panel*) { Wrap(); }

void WrapContent::Collect() {
  m_children.clear();
  for (Transform* c : transform()->children())
    if (!c->gameObject()->IsDestroying() && (!hideInactive || c->gameObject()->activeInHierarchy())) m_children.emplace_back(c);
}

void WrapContent::SortAlongAxis(std::vector<Ref<Transform>>& rows) const {
  // Left to right, or top to bottom.
  if (m_horizontal)
    std::stable_sort(rows.begin(), rows.end(),
                     [](const Ref<Transform>& a, const Ref<Transform>& b) { return a->localPosition().x < b->localPosition().x; });
  else
    std::stable_sort(rows.begin(), rows.end(),
                     [](const Ref<Transform>& a, const Ref<Transform>& b) { return a->localPosition().y > b->localPosition().y; });
}

void WrapContent::SortBasedOnScrollMovement() {
  if (!CacheScrollView()) return;
  Collect();
  SortAlongAxis(m_children);
  ResetChildPositions();
}

void WrapContent::SortAlphabetically() {
  if (!CacheScrollView()) return;
  Collect();
  std::stable_sort(m_children.begin(), m_children.end(),
                   [](const Ref<Transform>& a, const Ref<Transform>& b) { return a->GetName() < b->GetName(); });
  ResetChildPositions();
}

// With itemSize 100 a vertical list puts its rows at y = 0, -100, -200, and each row is reported
// after it is placed.
void WrapContent::ResetChildPositions() {
  for (size_t i = 0; i < m_children.size(); ++i) {
    Transform* t = m_children[i].Get();
    if (!t) continue;
    float at = static_cast<float>(i) * static_cast<float>(itemSize);
    t->SetLocalPosition(m_horizontal ? Vector3(at, 0, 0) : Vector3(0, -at, 0));
    UpdateItem(t, static_cast<int>(i));
  }
}

// index is the row's slot in m_children, realIndex its place in the long list, taken from the
// position: y = -300 with itemSize 100 gives -3, so vertical lists count downwards from 0.
void WrapContent::UpdateItem(Transform* item, int index) {
  if (!onInitializeItem || itemSize == 0) return;
  float along = m_horizontal ? item->localPosition().x : item->localPosition().y;
  int realIndex = Mathf::RoundToInt(along / static_cast<float>(itemSize));
  // Copied so that the handler may replace or clear onInitializeItem while it runs.
  auto callback = onInitializeItem;
  callback(item->gameObject(), index, realIndex);
}

bool WrapContent::Wrap() {
  Panel* p = m_panel.Get();
  if (!p || m_children.empty() || itemSize == 0) return false;
  // The view's corners are brought into this object's space, where they can be compared with the
  // rows' local positions.
  auto corners = p->worldCorners();
  for (auto& c : corners) c = transform()->InverseTransformPoint(c);
  const Vector3 center = Vector3::Lerp(corners[0], corners[2], 0.5f);
  const float size = static_cast<float>(itemSize);
  // Half the length of all rows together: 5 rows of 100 give 250, so a row at 300 from a centre at
  // 0 moves by 500 to -200. A row exactly 250 away stays.
  const float extents = size * static_cast<float>(m_children.size()) * 0.5f;
  const float ext2 = extents * 2.0f;
  bool allWithinRange = true, moved = false;
  // Both limits are inclusive. Equal limits mean no limit when equalIndicesUnlimited is set,
  // otherwise they allow that single index.
  auto inRange = [&](int real) {
    return (equalIndicesUnlimited && minIndex == maxIndex) || (minIndex <= real && real <= maxIndex);
  };
  // Copied: a report may change the rows.
  std::vector<Ref<Transform>> rows = m_children;
  for (size_t i = 0; i < rows.size(); ++i) {
    Transform* t = rows[i].Get();
    if (!t) continue;
    Vector3 pos = t->localPosition();
    float& along = m_horizontal ? pos.x : pos.y;
    const float centre = m_horizontal ? center.x : center.y;
    float distance = along - centre;
    if (distance < -extents || distance > extents) {
      along += distance < -extents ? ext2 : -ext2;
      int real = Mathf::RoundToInt(along / size);
      if (inRange(real)) {
        // Must come before UpdateItem, which reads the index back from the row's position.
        t->SetLocalPosition(pos);
        UpdateItem(t, static_cast<int>(i));
        moved = true;
        distance = along - centre;
      } else {
        allWithinRange = false;
      }
    }
    if (cullContent) {
      const float lo = m_horizontal ? corners[0].x : corners[0].y, hi = m_horizontal ? corners[2].x : corners[2].y;
      // Read again from the transform, because pos holds the shifted value even when the move was
      // refused.
      const float here = m_horizontal ? t->localPosition().x : t->localPosition().y;
      // A row counts as visible while part of it overlaps the view: with size 100 and an upper
      // edge at 250, a row at 290 shows and one at 300 does not.
      const bool visible = here + size * 0.5f > lo && here - size * 0.5f < hi;
      if (t->gameObject()->activeSelf() != visible) t->gameObject()->SetActive(visible);
    }
  }
  // While no row is refused the list can go on, so the scroll view is not held to its content; a
  // refused row means an end is reached and turns the restriction on.
  if (ScrollView* sv = m_scroll.Get()) sv->restrictWithinPanel = !allWithinRange;
  if (moved && onMoved) {
    auto callback = onMoved;
    callback(this);
  }
  return moved;
}

// Takes active rows whatever hideInactive says, and keeps their positions. The loop runs over the
// local copy, since a handler may change m_children.
void WrapContent::Refresh() {
  if (!CacheScrollView()) return;
  std::vector<Ref<Transform>> active;
  for (Transform* c : transform()->children())
    if (!c->gameObject()->IsDestroying() && c->gameObject()->activeInHierarchy()) active.emplace_back(c);
  SortAlongAxis(active);
  m_children = active;
  for (size_t i = 0; i < active.size(); ++i)
    if (Transform* t = active[i].Get()) UpdateItem(t, static_cast<int>(i));
}

}  // namespace engine
