/*
 * Keeps, for each enabled panel, the list of widgets it draws, and turns these lists into draw
 * calls with render queues. InterfaceSystem holds the shared state: the panels, the enabled and
 * pending widgets, and the flags that ask for sorting or relisting. Setters and enable hooks
 * mostly raise flags, and RefreshAll acts on them in a fixed order: sort panels, settle the lists,
 * run hooks, update geometry, build draw calls, then number the queues across all panels.
 */
#include "engine/widgets/Panel.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/widgets/InterfaceRoot.h"
#include "engine/widgets/InterfaceSystem.h"
#include "engine/widgets/Widget.h"

namespace engine {

void Panel::SetDepth(int depth) {
  if (depth == m_depth) return;
  m_depth = depth;
  InterfaceSystem::Current().panelsSorted = false;
}

void Panel::ShiftDepth(int by) {
  SetDepth(m_depth + by);
  m_depthBase += by;
}

// A panel at depth 5 with base 0, rebased to 100, ends at depth 105 with base 100. Rebasing to 100
// again shifts by 0, so repeated enabling does not add up.
void Panel::RebaseDepth(int base) { ShiftDepth(base - m_depthBase); }

void Panel::SetAlpha(float alpha) {
  if (alpha == m_alpha) return;
  m_alpha = alpha;
  // Only noted here; CollectWidgets marks the widgets as changed at the next refresh, so several
  // changes in between cost one pass.
  m_alphaChanged = true;
}

void Panel::SetClipOffset(const Vector2& offset) {
  if (offset == m_clipOffset) return;
  m_clipOffset = offset;
  // The offset is stored first, so listeners that read the panel see the new region.
  onClipMove(this);
}

Vector4 Panel::finalClipRegion() const {
  Vector4 r = m_baseClipRegion;
  if (m_clipping == PanelClipping::None && (r.z <= 0 || r.w <= 0)) {
    // No region of its own: the interface's content size.
    const InterfaceRoot* root = GetComponentInParent<InterfaceRoot>();
    Vector2 size = root ? root->contentSize() : InterfaceRoot::ScreenSize();
    r = {0, 0, size.x, size.y};
  }
  // The offset moves the centre alone: a region of 200 by 100 at (0, 0) with offset (0, -30) keeps
  // its size and is centred on (0, -30).
  return {r.x + m_clipOffset.x, r.y + m_clipOffset.y, r.z, r.w};
}

std::array<Vector3, 4> Panel::localCorners() const {
  Vector4 r = finalClipRegion();
  float x0 = r.x - r.z * 0.5f, y0 = r.y - r.w * 0.5f, x1 = r.x + r.z * 0.5f, y1 = r.y + r.w * 0.5f;
  return {Vector3{x0, y0, 0}, Vector3{x0, y1, 0}, Vector3{x1, y1, 0}, Vector3{x1, y0, 0}};
}

std::array<Vector3, 4> Panel::worldCorners() const {
  auto c = localCorners();
  if (const Transform* t = transform()) {
    Matrix4x4 m = t->localToWorldMatrix();
    for (auto& v : c) v = m.MultiplyPoint3x4(v);
  }
  return c;
}

bool Panel::IsVisible(const Vector3& worldPoint) const {
  for (const Panel* p = this; p; p = p->parentPanel()) {
    if (!p->hasClipping()) continue;
    Vector3 lp = p->transform()->InverseTransformPoint(worldPoint);
    Vector4 r = p->finalClipRegion();
    // The point is tested in each panel's own space. A point exactly on the edge counts as inside:
    // with centre 10 and width 200, x = 110 passes and 111 fails.
    if (std::fabs(lp.x - r.x) > r.z * 0.5f || std::fabs(lp.y - r.y) > r.w * 0.5f) return false;
  }
  return true;
}

Panel* Panel::parentPanel() const {
  // The search starts at the parent transform, so the panel cannot find itself. A parent found is
  // kept until ParentHasChanged or until the reference empties; when there is none, the search
  // runs again on each call.
  if (!m_parentLooked || !m_parent) {
    const Transform* t = transform();
    const Transform* p = t ? t->parent() : nullptr;
    m_parent.Reset(p ? p->gameObject()->GetComponentInParent<Panel>() : nullptr);
    m_parentLooked = true;
  }
  return m_parent.Get();
}

Panel* Panel::ParentHasChanged() {
  m_parentLooked = false;
  m_parent.Reset();
  return parentPanel();
}

void Panel::OnEnable() {
  const PanelDepthBase* owner = GetComponentInParent<PanelDepthBase>();
  RebaseDepth(owner ? owner->PanelDepthBaseValue() : 0);
  auto& sys = InterfaceSystem::Current();
  sys.panels.push_back(this);
  sys.panelsSorted = false;
  // Widgets below may so far have been drawn by a panel further up, so the next refresh makes
  // every list again.
  sys.widgetsMoved = true;
}

void Panel::OnDisable() {
  auto& sys = InterfaceSystem::Current();
  std::erase(sys.panels, this);
  sys.widgetsMoved = true;
  m_drawCalls.clear();
  for (const auto& r : m_widgets)
    if (Widget* w = r.Get(); w && w->m_listedIn == this) w->m_listedIn = nullptr;
  m_widgets.clear();
  m_hasHoles = false;
  m_drawnKeys.clear();
  m_drawCallsStale = true;
}

void Panel::ListWidget(Widget* w) {
  m_widgets.emplace_back(w);
  w->m_listedIn = this;
  m_needsSort = true;
  m_drawCallsStale = true;
}

void Panel::UnlistWidget(Widget* w) {
  w->m_listedIn = nullptr;
  // The latest joined are the likeliest to leave (texts that come and go).
  auto it = std::find_if(m_widgets.rbegin(), m_widgets.rend(), [w](const Ref<Widget>& r) { return r.Raw() == w; });
  if (it == m_widgets.rend()) return;
  m_drawCallsStale = true;
  if (InterfaceSystem::Current().panelWalks > 0) {
    it->Reset();  // a refresh may be walking this list
    m_hasHoles = true;
  } else {
    // Turns the reverse iterator into a forward one on the same element: the last of three entries
    // gives begin + 2.
    m_widgets.erase(std::next(it).base());
  }
}

void Panel::ListEveryWidget() {
  // All lists are emptied before any is filled, because a widget may now belong to a different
  // panel than the one that listed it.
  InterfaceSystem& sys = InterfaceSystem::Current();
  for (Panel* p : sys.panels) {
    for (const auto& r : p->m_widgets)
      if (Widget* w = r.Get(); w && w->m_listedIn == p) w->m_listedIn = nullptr;
    p->m_widgets.clear();
    p->m_hasHoles = false;
    p->m_drawCallsStale = true;
  }
  // The pending widgets need no separate pass, as the loop below goes through all enabled widgets.
  // SIZE_MAX marks a widget as not waiting.
  for (Widget* w : sys.pendingWidgets) w->m_pendingSlot = SIZE_MAX;
  sys.pendingWidgets.clear();
  // Every enabled widget to the panel that draws it (looked up once per widget).
  for (Widget* w : sys.widgets) {
    if (w->IsDestroying()) continue;
    if (Panel* p = w->panel(); p && p->isActiveAndEnabled()) p->ListWidget(w);
  }
}

void Panel::ListPendingWidgets() {
  InterfaceSystem& sys = InterfaceSystem::Current();
  if (sys.pendingWidgets.empty()) return;
  std::vector<Widget*> pending;
  // Taken out first, so a widget queued during the loop goes into the shared list and waits for
  // the next refresh instead of changing the one being walked.
  pending.swap(sys.pendingWidgets);
  for (Widget* w : pending) w->m_pendingSlot = SIZE_MAX;
  for (Widget* w : pending) {
    // One being destroyed goes with this frame; one without an enabled panel
    // is listed when its panel is enabled (every list is made again then).
    if (w->m_listedIn || w->IsDestroying()) continue;
    if (Panel* p = w->panel(); p && p->isActiveAndEnabled()) p->ListWidget(w);
  }
  pending.clear();
  if (sys.pendingWidgets.empty()) sys.pendingWidgets.swap(pending);  // keeps the room
}

void Panel::CollectWidgets() {
  // Empty entries must go before sorting, since the comparison reads through every reference.
  if (m_hasHoles) {
    std::erase_if(m_widgets, [](const Ref<Widget>& r) { return !r.Get(); });
    m_hasHoles = false;
  }
  if (m_alphaChanged)
    for (auto& r : m_widgets)
      if (Widget* w = r.Get()) w->MarkAsChanged();
  m_alphaChanged = false;
  if (!m_needsSort) return;
  m_needsSort = false;
  // Depth order; equal depths in creation order. A list in order (the usual
  // case: a widget joined at its place) is left as it is.
  auto before = [](const Ref<Widget>& a, const Ref<Widget>& b) {
    return a->depth() != b->depth() ? a->depth() < b->depth() : a->GetInstanceID() < b->GetInstanceID();
  };
  if (std::is_sorted(m_widgets.begin(), m_widgets.end(), before)) return;
  std::stable_sort(m_widgets.begin(), m_widgets.end(), before);
  m_drawCallsStale = true;
}

bool Panel::DrawKeysChanged() const {
  // Keys are compared by position, so both lists must run in parallel; a different length already
  // means a rebuild.
  if (m_drawnKeys.size() != m_widgets.size()) return true;
  for (size_t i = 0; i < m_widgets.size(); ++i)
    if (const Widget* w = m_widgets[i].Get(); w && w->drawKey() != m_drawnKeys[i]) return true;
  return false;
}

void Panel::BuildDrawCalls() {
  m_drawCalls.clear();
  m_drawnKeys.clear();
  for (auto& r : m_widgets) {
    Widget* w = r.Get();
    const void* key = w ? w->drawKey() : nullptr;
    // Recorded even for widgets skipped below, to keep the positions aligned with m_widgets.
    m_drawnKeys.push_back(key);
    if (!key || w->geometry().empty() || w->drawnAlpha() < 0.001f) continue;
    // Only the latest draw call is extended, which preserves depth order: keys A, A, B, A give
    // three calls. If B is fully transparent it is skipped above, and the A widgets share one.
    if (m_drawCalls.empty() || m_drawCalls.back().key != key) m_drawCalls.push_back(DrawCall{0, key, {}, 0});
    m_drawCalls.back().widgets.emplace_back(w);
    m_drawCalls.back().vertexCount += w->geometry().size();
  }
  m_drawCallsStale = false;
}

void Panel::RefreshAll() {
  InterfaceSystem& sys = InterfaceSystem::Current();
  if (!sys.panelsSorted) {
    std::stable_sort(sys.panels.begin(), sys.panels.end(), [](const Panel* a, const Panel* b) {
      return a->m_depth != b->m_depth ? a->m_depth < b->m_depth : a->GetInstanceID() < b->GetInstanceID();
    });
    sys.panelsSorted = true;
  }
  // Hooks may enable or disable panels and so change the shared list; the walk uses this copy,
  // whose references are checked before use.
  std::vector<Ref<Panel>> panels(sys.panels.begin(), sys.panels.end());
  if (sys.widgetsMoved) {
    sys.widgetsMoved = false;
    ListEveryWidget();
  } else {
    // A widget asked to be destroyed leaves its panel's list at once.
    if (Object::AnyDestroying())
      for (Panel* p : sys.panels) {
        const size_t removed = std::erase_if(p->m_widgets, [p](const Ref<Widget>& r) {
          Widget* w = r.Get();
          if (w && !w->IsDestroying()) return false;
          if (w && w->m_listedIn == p) w->m_listedIn = nullptr;
          return true;
        });
        if (removed > 0) p->m_drawCallsStale = true;
      }
    ListPendingWidgets();
  }
  // The hooks below may enable, disable or move widgets: a widget that joins
  // waits for the next refresh, one that leaves empties its entry.
  ++sys.panelWalks;
  // Lowers the count on every way out, exceptions included. If it stayed raised, UnlistWidget
  // would go on emptying entries instead of erasing them.
  struct EndWalk {
    InterfaceSystem& sys;
    ~EndWalk() { --sys.panelWalks; }
  } endWalk{sys};
  for (auto& r : panels) {
    Panel* p = r.Get();
    if (!p || !p->isActiveAndEnabled()) continue;
    p->CollectWidgets();
    // A widget's per-update hook may enable, disable or destroy others.
    for (auto& w : p->m_widgets)
      if (Widget* live = w.Get(); live && !live->IsDestroying() && live->isActiveAndEnabled()) live->OnUpdate();
    // A separate loop, so that geometry is updated after all hooks of this panel have run and
    // includes what they changed in earlier widgets.
    for (auto& w : p->m_widgets)
      if (Widget* live = w.Get(); live && live->UpdateGeometry()) p->m_drawCallsStale = true;
    if (p->m_drawCallsStale || p->DrawKeysChanged()) p->BuildDrawCalls();
  }
  // Numbered after all draw calls are built. For example, Automatic with 2 calls starts at 3000
  // and leaves 3002; StartAt 3500 with 3 calls leaves 3503; Explicit 3100 changes nothing;
  // Tulvo_FX with 1 call then starts at 3504 and leaves 3505.
  int running = kFirstRenderQueue;
  for (auto& r : panels) {
    Panel* p = r.Get();
    if (!p || !p->isActiveAndEnabled()) continue;
    const int count = static_cast<int>(p->m_drawCalls.size());
    switch (p->m_renderQueue) {
      case RenderQueue::Automatic:
        p->m_startingRenderQueue = running;
        running += count;
        break;
      case RenderQueue::StartAt:
        p->m_startingRenderQueue = p->m_requestedQueue;
        running = std::max(running, p->m_requestedQueue + count);
        break;
      case RenderQueue::Explicit:
        p->m_startingRenderQueue = p->m_requestedQueue;
        // Without draw calls an Explicit panel leaves the running queue alone, whereas an empty
        // StartAt panel can still raise it.
        if (count > 0) running = std::max(running, p->m_requestedQueue + 1);
        break;
      case RenderQueue::Tulvo_FX:
        running += 1;
        p->m_startingRenderQueue = running;
        running += count;
        break;
    }
    for (int i = 0; i < count; ++i)
      p->m_drawCalls[static_cast<size_t>(i)].renderQueue =
          p->m_startingRenderQueue + (p->m_renderQueue == RenderQueue::Explicit ? 0 : i);
  }
}

// The order is that of the shared list, where a newly enabled panel stands last until the next
// refresh sorts it.
std::vector<Panel*> Panel::List() {
  std::vector<Panel*> out;
  for (Panel* p : InterfaceSystem::Current().panels)
    if (p->isActiveAndEnabled()) out.push_back(p);
  return out;
}

}  // namespace engine
