#pragma once
// The base of every interface widget: a rectangle of width x height units in its
// object's local space, placed around its pivot, drawn at a depth (higher in
// front) with a colour and an alpha. Nothing is drawn; the state a renderer
// would need is kept for inspection: the geometry the widget fills (vertices,
// texture coordinates, colours), the panel that draws it and the draw call it
// falls in (Panel.h).
//
// A widget belongs to the nearest panel on its object or above it. The panel
// is looked up once and kept while the widget stays enabled (a disabled one
// looks it up again when next asked: a pooled piece handed out under another
// window belongs to that window's panel); after moving an enabled widget under
// another panel call FindPanel() ("find the panel again").
//
// Geometry is rebuilt when the widget is marked changed (size, colour, the
// grayscale and bright switches, a sprite or a text), at the next refresh of
// the panels (in the late-update phase, or Panel::RefreshAll at once): the
// widget's per-update hook runs, then its fill, then the post-fill callback.
//
// Anchors: each side may follow a side of another object (a widget's rectangle,
// a panel's clip region, or the object's position): the side sits at the
// fraction `relative` of the way from the target's left to its right edge (or
// bottom to top) plus `absolute` units. They are applied when the widget starts,
// on UpdateAnchors(), and every frame with AnchorUpdate::OnUpdate. The messages
// "Start" and "UpdateAnchors" sent by name do the same.

#include <boost/describe/class.hpp>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/EngineEnum.h"
#include "engine/Math.h"

namespace engine {

class Panel;
class Texture;
class Transform;

#define ENGINE_PIVOT_VALUES(X) \
  X(TopLeft, 0)                \
  X(Top, 1)                    \
  X(TopRight, 2)               \
  X(Left, 3)                   \
  X(Center, 4)                 \
  X(Right, 5)                  \
  X(BottomLeft, 6)             \
  X(Bottom, 7)                 \
  X(BottomRight, 8)
ENGINE_ENUM(Pivot, int, ENGINE_PIVOT_VALUES)

// What a widget hands to the renderer: quads of four vertices each (in the
// widget's local space), with their texture coordinates and colours.
struct WidgetGeometry {
  std::vector<Vector3> verts;
  std::vector<Vector2> uvs;
  std::vector<Color> cols;
  void Clear() {
    verts.clear();
    uvs.clear();
    cols.clear();
  }
  bool empty() const { return verts.empty(); }
  size_t size() const { return verts.size(); }
};

struct WidgetAnchor {
  Ref<Transform> target;
  float relative = 0;
  int absolute = 0;
  bool IsSet() const { return target.Get() != nullptr; }
};
BOOST_DESCRIBE_STRUCT(WidgetAnchor, (), (target, relative, absolute))

#define ENGINE_ANCHOR_UPDATE_VALUES(X) \
  X(OnStart, 0)                        \
  X(OnUpdate, 1)
ENGINE_ENUM(AnchorUpdate, int, ENGINE_ANCHOR_UPDATE_VALUES)

class Widget : public Behaviour {
 public:
  Widget() { m_roles |= kWidgetRole; }
  using PostFill = std::function<void(Widget* widget, int offset, std::vector<Vector3>& verts, std::vector<Vector2>& uvs,
                                      std::vector<Color>& cols)>;

  // -- placement
  int depth() const { return m_depth; }
  void SetDepth(int depth);
  int width() const { return m_width; }
  int height() const { return m_height; }
  // Kept at or above the minimum; a change calls onDimensionsChanged.
  void SetWidth(int width);
  void SetHeight(int height);
  void SetDimensions(int width, int height);
  int minWidth() const { return m_minWidth; }
  int minHeight() const { return m_minHeight; }
  void SetMinWidth(int value);
  void SetMinHeight(int value);
  Pivot pivot() const { return m_pivot; }
  // Changes the pivot; the rectangle stays where it is on the screen.
  void SetPivot(Pivot pivot);
  // Changes the pivot and keeps the position (the rectangle moves).
  void SetRawPivot(Pivot pivot);
  // Places the rectangle: left and bottom in the parent's space, and the size;
  // the object's position becomes the pivot point (whole units).
  void SetRect(float left, float bottom, float width, float height);

  // -- look
  const Color& color() const { return m_color; }
  void SetColor(const Color& c);
  float alpha() const { return m_color.a; }
  void SetAlpha(float a);
  // The alpha it is drawn with: its own times that of the nearest widget or
  // panel above it.
  float finalAlpha() const;
  bool grayscale() const { return m_grayscale; }
  void SetGrayscale(bool value);  // the same value changes nothing
  bool bright() const { return m_bright; }
  void SetBright(bool value);

  // -- geometry
  // The pivot as a fraction of the size: (0, 0) bottom left, (1, 1) top right.
  Vector2 pivotOffset() const;
  static Vector2 PivotOffset(Pivot pivot);
  // Bottom left, top left, top right, bottom right, in the object's local space.
  std::array<Vector3, 4> localCorners() const;
  std::array<Vector3, 4> worldCorners() const;
  // The drawn rectangle in local space: left, bottom, right, top.
  virtual Vector4 drawingDimensions() const;
  Vector2 localSize() const { return {static_cast<float>(m_width), static_cast<float>(m_height)}; }

  // The box around every widget under `content` (itself included), in the local
  // space of `relativeTo`; a zero box when there is none. Widgets of inactive
  // objects or disabled widgets count only with `considerInactive`.
  static Bounds CalculateRelativeBounds(const Transform* relativeTo, const Transform* content,
                                        bool considerInactive = false);
  static Bounds CalculateRelativeBounds(const Transform* t, bool considerInactive = false) {
    return CalculateRelativeBounds(t, t, considerInactive);
  }

  // -- drawing
  void MarkAsChanged();
  bool hasChanged() const { return m_changed; }
  // The panel that draws it (looked up once), or null.
  Panel* panel() const;
  // Looks the panel up again (after a move into another panel); returns it.
  Panel* FindPanel();
  // The texture it draws with (null: it draws nothing).
  virtual std::shared_ptr<Texture> mainTexture() const { return nullptr; }
  // Widgets with the same draw key next to each other in depth order share a
  // draw call; a widget without one (null) draws nothing.
  virtual const void* drawKey() const { return nullptr; }
  // Rebuilds the geometry when changed; true when it did.
  bool UpdateGeometry();
  // The final alpha the geometry was last filled with.
  float drawnAlpha() const { return m_drawnAlpha; }
  const WidgetGeometry& geometry() const { return m_geometry; }
  int fillCount() const { return m_fillCount; }
  // Sizes the widget to its content (a sprite's pixels, a text's printed size).
  virtual void MakePixelPerfect() {}
  // Called after every fill with the geometry, from `offset` on the widget's own.
  PostFill onPostFill;
  // Called after the width or height changed (one callback; setting replaces).
  std::function<void()> onDimensionsChanged;

  // -- anchors
  WidgetAnchor leftAnchor, rightAnchor, bottomAnchor, topAnchor;
  AnchorUpdate anchorUpdate = AnchorUpdate::OnStart;
  BOOST_DESCRIBE_CLASS(Widget, (), (leftAnchor, rightAnchor, bottomAnchor, topAnchor, anchorUpdate), (), ())

  // Points every side at `target` with these offsets (relative 0 / 1 edges).
  void SetAnchor(Transform* target, int left = 0, int bottom = 0, int right = 0, int top = 0);
  bool isAnchored() const;
  void UpdateAnchors();
  // The message "Start": the anchors are applied again.
  void StartMessage() { UpdateAnchors(); }

  // -- for the dump and the inspector
  virtual const char* kind() const { return "Widget"; }
  // Text the dump shows after the rectangle (a label's text); empty by default.
  virtual std::string dumpText() const { return {}; }

  // Per-update hook: runs at each panel refresh before the geometry is rebuilt.
  virtual void OnUpdate() {}

  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void Update() override;

 protected:
  // Fills the geometry (nothing for a plain widget).
  virtual void OnFill(WidgetGeometry& /*geometry*/) {}
  // The colour of the vertices: colour with the final alpha (grey when grayscale).
  Color drawingColor() const;
  // After the size changed (before onDimensionsChanged).
  virtual void OnResize() {}
  // After the colour changed.
  virtual void OnColorChanged() {}

 private:
  int m_depth = 0;
  int m_width = 100;
  int m_height = 100;
  int m_minWidth = 2;
  int m_minHeight = 2;
  Pivot m_pivot = Pivot::Center;
  Color m_color = Color::white();
  bool m_grayscale = false;
  bool m_bright = false;
  bool m_changed = true;
  int m_fillCount = 0;
  float m_drawnAlpha = 1;  // the final alpha of the last fill
  size_t m_slot = SIZE_MAX;  // in the toolkit's list of enabled widgets
  size_t m_pendingSlot = SIZE_MAX;  // in the toolkit's list of widgets waiting for their panel
  Panel* m_listedIn = nullptr;  // the panel whose list holds it (cleared when it leaves)
  WidgetGeometry m_geometry;
  mutable Ref<Panel> m_panel;
  mutable bool m_panelLooked = false;
  void DimensionsChanged();
  // Joins the widgets waiting for their panel's list, or leaves them.
  void AwaitListing();
  void StopAwaitingListing();
  // Marks the widgets below this one changed (their final alpha follows).
  void MarkChildrenChanged();
  friend class Panel;
};

}  // namespace engine
