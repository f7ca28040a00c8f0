/*
 * Holds a widget's size, pivot, colour and anchors and turns them into cached geometry. Changes
 * raise m_changed, and UpdateGeometry rebuilds the vertices through OnFill only while that flag is
 * up. An enabled widget is in the interface system's widget list and also waits in a pending list
 * to be given to a panel; stored slot numbers let it leave both without a search. Final alpha is a
 * product up the tree, so an alpha change also marks the widgets below.
 */
#include "engine/widgets/Widget.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/widgets/InterfaceSystem.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/WidgetRoles.h"

namespace engine {

void Widget::SetDepth(int depth) {
  if (m_depth == depth) return;
  m_depth = depth;
  // The order of the panel's list depends on depth, so the panel holding this widget has to sort
  // again.
  if (m_listedIn) m_listedIn->m_needsSort = true;
  MarkAsChanged();
}

void Widget::SetWidth(int width) { SetDimensions(width, m_height); }
void Widget::SetHeight(int height) { SetDimensions(m_width, height); }

void Widget::SetDimensions(int width, int height) {
  // Limits apply before the comparison: asking for 5 with a minimum of 10 on a widget already 10
  // wide triggers no resize or callback.
  width = std::max(width, m_minWidth);
  height = std::max(height, m_minHeight);
  if (width == m_width && height == m_height) return;
  m_width = width;
  m_height = height;
  DimensionsChanged();
}

void Widget::SetMinWidth(int value) {
  m_minWidth = std::max(0, value);
  if (m_width < m_minWidth) SetWidth(m_minWidth);
}

void Widget::SetMinHeight(int value) {
  m_minHeight = std::max(0, value);
  if (m_height < m_minHeight) SetHeight(m_minHeight);
}

void Widget::DimensionsChanged() {
  MarkAsChanged();
  OnResize();
  if (onDimensionsChanged) {
    // Called through a copy, as the callback may replace or clear onDimensionsChanged while it
    // runs.
    auto callback = onDimensionsChanged;
    callback();
  }
}

void Widget::SetPivot(Pivot pivot) {
  if (pivot == m_pivot) return;
  // Corner 0 is the bottom left. At width 100, going from Left to Right moves it from x = 0 to
  // -100, so the transform must shift by +100, scaled and rotated.
  Vector3 before = localCorners()[0];
  m_pivot = pivot;
  Vector3 after = localCorners()[0];
  if (Transform* t = transform()) {
    // Keep the bottom left corner where it was (in the parent's space).
    Vector3 shift = t->localRotation() * Vector3::Scale(before - after, t->localScale());
    t->SetLocalPosition(t->localPosition() + shift);
  }
  MarkAsChanged();
}

// Leaves the transform where it is, so the drawn rectangle moves instead.
void Widget::SetRawPivot(Pivot pivot) {
  if (pivot == m_pivot) return;
  m_pivot = pivot;
  MarkAsChanged();
}

void Widget::SetRect(float left, float bottom, float width, float height) {
  Vector2 po = pivotOffset();
  int w = static_cast<int>(std::floor(width + 0.5f));
  int h = static_cast<int>(std::floor(height + 0.5f));
  if (Transform* t = transform()) {
    // The transform sits at the pivot, not the corner: left 10, width 100 and a centre pivot give
    // x = 60. Adding 0.5 before floor rounds halves up.
    float fx = std::floor(left + po.x * width + 0.5f);
    float fy = std::floor(bottom + po.y * height + 0.5f);
    t->SetLocalPosition({fx, fy, t->localPosition().z});
  }
  SetDimensions(w, h);
}

void Widget::SetColor(const Color& c) {
  if (c == m_color) return;
  // Widgets below inherit only alpha, so a change of rgb alone does not mark them.
  const bool alpha = c.a != m_color.a;
  m_color = c;
  MarkAsChanged();
  if (alpha) MarkChildrenChanged();
  OnColorChanged();
}

void Widget::SetAlpha(float a) {
  if (a == m_color.a) return;
  m_color.a = a;
  MarkAsChanged();
  MarkChildrenChanged();
}

void Widget::MarkChildrenChanged() {
  GameObject* go = gameObject();
  if (!go) return;
  go->WalkTree(true, [go](GameObject* g) {
    if (g != go)
      for (Widget* w : g->GetComponents<Widget>()) w->MarkAsChanged();
    return true;
  });
}

namespace {
const Behaviour* WithRole(const GameObject* go, uint8_t role) { return FirstWithRole(go, role); }

// The panel on the object or the nearest above it, as GetComponentInParent finds it.
Panel* PanelAbove(const Component* c) {
  // Starts at the object itself, so a panel beside the widget wins over one higher up.
  for (const Transform* t = c->transform(); t; t = t->parent())
    if (const Behaviour* p = WithRole(t->gameObject(), Behaviour::kPanelRole))
      return static_cast<Panel*>(const_cast<Behaviour*>(p));
  return nullptr;
}

// The widget whose geometry is being filled: its drawing colour takes the
// final alpha the fill began with, not a walk up the tree per vertex.
thread_local const Widget* t_filling = nullptr;
}  // namespace

// The nearest panel ends the walk with its alpha(); a widget met first continues it recursively. A
// widget at 0.5 under a widget at 0.5 under a panel giving 0.8 ends at 0.2.
float Widget::finalAlpha() const {
  float a = m_color.a;
  if (!gameObject()) return a;
  if (const auto* p = WithRole(gameObject(), kPanelRole)) return a * static_cast<const Panel*>(p)->alpha();
  for (const Transform* t = transform()->parent(); t; t = t->parent()) {
    const GameObject* go = t->gameObject();
    if (const auto* p = WithRole(go, kPanelRole)) return a * static_cast<const Panel*>(p)->alpha();
    if (const auto* w = WithRole(go, kWidgetRole)) return a * static_cast<const Widget*>(w)->finalAlpha();
  }
  return a;
}

void Widget::SetGrayscale(bool value) {
  if (m_grayscale == value) return;
  m_grayscale = value;
  MarkAsChanged();
}

void Widget::SetBright(bool value) {
  if (m_bright == value) return;
  m_bright = value;
  MarkAsChanged();
}

// The pivot's place as fractions of the size, measured from the bottom left.
Vector2 Widget::PivotOffset(Pivot pivot) {
  switch (pivot) {
    case Pivot::TopLeft: return {0.0f, 1.0f};
    case Pivot::Top: return {0.5f, 1.0f};
    case Pivot::TopRight: return {1.0f, 1.0f};
    case Pivot::Left: return {0.0f, 0.5f};
    case Pivot::Center: return {0.5f, 0.5f};
    case Pivot::Right: return {1.0f, 0.5f};
    case Pivot::BottomLeft: return {0.0f, 0.0f};
    case Pivot::Bottom: return {0.5f, 0.0f};
    case Pivot::BottomRight: return {1.0f, 0.0f};
  }
  return {0.5f, 0.5f};
}

Vector2 Widget::pivotOffset() const { return PivotOffset(m_pivot); }

// Corners run bottom left, top left, top right, bottom right, with the pivot at the origin: 100 by
// 40 around its centre spans -50 to 50 and -20 to 20. Callers use 0 and 2 as opposite corners, so
// the order must hold.
std::array<Vector3, 4> Widget::localCorners() const {
  Vector2 p = pivotOffset();
  float x0 = -p.x * static_cast<float>(m_width);
  float y0 = -p.y * static_cast<float>(m_height);
  float x1 = x0 + static_cast<float>(m_width);
  float y1 = y0 + static_cast<float>(m_height);
  return {Vector3{x0, y0, 0}, Vector3{x0, y1, 0}, Vector3{x1, y1, 0}, Vector3{x1, y0, 0}};
}

std::array<Vector3, 4> Widget::worldCorners() const {
  auto c = localCorners();
  if (const Transform* t = transform()) {
    Matrix4x4 m = t->localToWorldMatrix();
    for (auto& v : c) v = m.MultiplyPoint3x4(v);
  }
  return c;
}

Vector4 Widget::drawingDimensions() const {
  auto c = localCorners();
  return {c[0].x, c[0].y, c[2].x, c[2].y};
}

Bounds Widget::CalculateRelativeBounds(const Transform* relativeTo, const Transform* content, bool considerInactive) {
  if (!relativeTo || !content) return Bounds{};
  Matrix4x4 toLocal = relativeTo->worldToLocalMatrix();
  bool any = false;
  Vector3 mn, mx;
  content->gameObject()->WalkTree(considerInactive, [&](GameObject* go) {
    for (Widget* w : go->GetComponents<Widget>()) {
      if (!considerInactive && !w->enabled()) continue;
      for (const Vector3& corner : w->worldCorners()) {
        Vector3 p = toLocal.MultiplyPoint3x4(corner);
        // The first corner seeds both ends; starting from zero would pull the origin into the
        // bounds.
        mn = any ? Vector3::Min(mn, p) : p;
        mx = any ? Vector3::Max(mx, p) : p;
        any = true;
      }
    }
    return true;
  });
  if (!any) return Bounds{};
  Bounds b;
  b.SetMinMax(mn, mx);
  return b;
}

void Widget::MarkAsChanged() { m_changed = true; }

Panel* Widget::panel() const {
  // A found panel is cached, but a null one is looked up again on each call, so a widget attached
  // later still finds its panel.
  if (!m_panelLooked || !m_panel) {
    m_panel.Reset(PanelAbove(this));
    m_panelLooked = true;
  }
  return m_panel.Get();
}

Panel* Widget::FindPanel() {
  m_panel.Reset(PanelAbove(this));
  m_panelLooked = true;
  MarkAsChanged();
  // An enabled widget moves to the list of the panel found at the next refresh.
  if (m_slot != SIZE_MAX) {
    // The check below counts on UnlistWidget clearing m_listedIn; a widget already in the right
    // panel's list stays there.
    if (m_listedIn && m_listedIn != m_panel.Get()) m_listedIn->UnlistWidget(this);
    if (!m_listedIn) AwaitListing();
  }
  return m_panel.Get();
}

void Widget::AwaitListing() {
  // Only one slot is remembered, so a second entry could not be removed.
  if (m_pendingSlot != SIZE_MAX) return;
  auto& pending = InterfaceSystem::Current().pendingWidgets;
  m_pendingSlot = pending.size();
  pending.push_back(this);
}

void Widget::StopAwaitingListing() {
  auto& pending = InterfaceSystem::Current().pendingWidgets;
  // The slot may be SIZE_MAX or outdated, so range and content are both checked. The last entry
  // then fills the gap and takes over its slot, which does not keep the list's order.
  if (m_pendingSlot < pending.size() && pending[m_pendingSlot] == this) {
    pending[m_pendingSlot] = pending.back();
    pending[m_pendingSlot]->m_pendingSlot = m_pendingSlot;
    pending.pop_back();
  }
  // Comes after the swap, which writes the slot back when this widget is itself the last entry.
  m_pendingSlot = SIZE_MAX;
}

bool Widget::UpdateGeometry() {
  if (!m_changed) return false;
  // Lowered before filling, so a change made by OnFill or the callback raises it again for the
  // next update.
  m_changed = false;
  m_geometry.Clear();
  m_drawnAlpha = finalAlpha();
  struct Filling {
    const Widget* outer = t_filling;
    explicit Filling(const Widget* w) { t_filling = w; }
    // Restoring the outer widget lets a fill nested in another return to the outer one's stored
    // alpha.
    ~Filling() { t_filling = outer; }
  };
  {
    const Filling filling(this);
    OnFill(m_geometry);
  }
  ++m_fillCount;
  if (onPostFill) {
    auto callback = onPostFill;
    callback(this, 0, m_geometry.verts, m_geometry.uvs, m_geometry.cols);
  }
  return true;
}

Color Widget::drawingColor() const {
  Color c = m_color;
  c.a = t_filling == this ? m_drawnAlpha : finalAlpha();
  if (m_grayscale) {
    // The weights add up to 1, so white stays white while pure green becomes 0.587.
    float g = c.r * 0.299f + c.g * 0.587f + c.b * 0.114f;
    c = {g, g, g, c.a};
  }
  // Applied after the grey, so both flags give a brighter grey: 0.5 becomes 0.75, and 0.8 is held
  // at 1.
  if (m_bright) c = {std::min(1.0f, c.r * 1.5f), std::min(1.0f, c.g * 1.5f), std::min(1.0f, c.b * 1.5f), c.a};
  return c;
}

// ---------------------------------------------------------------- anchors

void Widget::SetAnchor(Transform* target, int left, int bottom, int right, int top) {
  // Relative 0 is the target's left or bottom side, 1 its right or top. Offsets are added, so an
  // inner margin of 10 all round is 10, 10, -10, -10.
  leftAnchor = {Ref<Transform>(target), 0.0f, left};
  bottomAnchor = {Ref<Transform>(target), 0.0f, bottom};
  rightAnchor = {Ref<Transform>(target), 1.0f, right};
  topAnchor = {Ref<Transform>(target), 1.0f, top};
  UpdateAnchors();
}

bool Widget::isAnchored() const {
  return leftAnchor.IsSet() || rightAnchor.IsSet() || bottomAnchor.IsSet() || topAnchor.IsSet();
}

namespace {
// The target's rectangle (left, bottom, right, top) in the space of `space`.
Vector4 TargetRect(Transform* target, const Matrix4x4& toSpace) {
  std::array<Vector3, 4> corners;
  GameObject* go = target->gameObject();
  if (const Widget* w = go->GetComponent<Widget>()) {
    corners = w->worldCorners();
  } else if (const Panel* p = go->GetComponent<Panel>()) {
    corners = p->worldCorners();
  } else {
    // A target without widget or panel counts as a point, with all its sides at its position.
    Vector3 c = target->position();
    corners = {c, c, c, c};
  }
  Vector3 a = toSpace.MultiplyPoint3x4(corners[0]);
  Vector3 b = toSpace.MultiplyPoint3x4(corners[2]);
  // Sorted again, because a negative scale can swap the corners.
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}
}  // namespace

void Widget::UpdateAnchors() {
  if (!isAnchored()) return;
  Transform* t = transform();
  if (!t) return;
  Matrix4x4 toParent = t->parent() ? t->parent()->worldToLocalMatrix() : Matrix4x4::identity();
  // The current sides in the parent's space (no rotation or scale assumed).
  Vector3 pos = t->localPosition();
  auto lc = localCorners();
  Vector3 s = t->localScale();
  float left = pos.x + lc[0].x * s.x, bottom = pos.y + lc[0].y * s.y;
  float right = pos.x + lc[2].x * s.x, top = pos.y + lc[2].y * s.y;
  auto side = [&](const WidgetAnchor& a, bool horizontal, float& out) {
    Transform* target = a.target.Get();
    // A side without a target, or aimed at this very transform, keeps its current place.
    if (!target || target == t) return;
    Vector4 r = TargetRect(target, toParent);
    float lo = horizontal ? r.x : r.y, hi = horizontal ? r.z : r.w;
    // A target from 0 to 200 with relative 0.5 and absolute -10 puts the side at 90.
    out = Mathf::LerpUnclamped(lo, hi, a.relative) + static_cast<float>(a.absolute);
  };
  side(leftAnchor, true, left);
  side(rightAnchor, true, right);
  side(bottomAnchor, false, bottom);
  side(topAnchor, false, top);
  // A scale of 0 counts as 1 to avoid dividing by zero.
  float sx = s.x != 0 ? s.x : 1.0f, sy = s.y != 0 ? s.y : 1.0f;
  Vector2 po = pivotOffset();
  float w = (right - left) / sx, h = (top - bottom) / sy;
  // The sides are in the parent's units, so only the size is divided by the scale: a span of 200
  // at scale 2 is a width of 100.
  t->SetLocalPosition({std::floor(left + po.x * (right - left) + 0.5f), std::floor(bottom + po.y * (top - bottom) + 0.5f), pos.z});
  SetDimensions(static_cast<int>(std::floor(w + 0.5f)), static_cast<int>(std::floor(h + 0.5f)));
}

void Widget::OnEnable() {
  MarkAsChanged();
  auto& sys = InterfaceSystem::Current();
  // Read before the push, so it is the index this widget lands on.
  m_slot = sys.widgets.size();
  sys.widgets.push_back(this);
  AwaitListing();
}

void Widget::OnDisable() {
  // It may come back under another panel (a pooled piece handed out again).
  m_panel.Reset();
  m_panelLooked = false;
  MarkAsChanged();
  StopAwaitingListing();
  if (m_listedIn) m_listedIn->UnlistWidget(this);
  auto& list = InterfaceSystem::Current().widgets;
  if (m_slot < list.size() && list[m_slot] == this) {
    list[m_slot] = list.back();
    // The widget moved into the gap must learn its new slot, or its own removal would miss it.
    list[m_slot]->m_slot = m_slot;
    list.pop_back();
  }
  // Marks the widget as not enabled, which FindPanel tests before it touches any list.
  m_slot = SIZE_MAX;
}

void Widget::Start() { UpdateAnchors(); }

void Widget::Update() {
  // Follows a moving target; SetDimensions returns early when the size holds, so a mere move does
  // not rebuild the geometry.
  if (anchorUpdate == AnchorUpdate::OnUpdate) UpdateAnchors();
}

}  // namespace engine
