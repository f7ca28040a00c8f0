#pragma once
// A panel: the container that draws the widgets below it (down to the next
// panel), in the order of its own depth among panels and then of the widgets'
// depths.
//
// Draw calls: the panel's visible widgets in depth order (ties in creation
// order); neighbours with the same draw key (atlas, texture or font) share a
// draw call. A widget keeps the panel it found (Widget::FindPanel looks again).
//
// Render queues: every refresh walks the enabled panels in depth order (ties in
// creation order) with a running queue that starts at 3000:
//   Automatic  starts at the running queue and advances it by its draw calls;
//   StartAt    starts at its own starting queue; the running queue goes on after
//              its draw calls (never backwards);
//   Explicit   every draw call takes its own starting queue; the running queue
//              goes on after it (never backwards);
//   Tulvo_FX   first advances the running queue by one (the skipped number,
//              its starting queue - 1, is for a particle effect drawn into the
//              panel), then as Automatic.
// Draw call i of a panel takes starting queue + i (Explicit: the starting queue).
//
// Clipping: the clip region is baseClipRegion (centre x, centre y, width,
// height in the panel's space) moved by the clip offset. Scrolling moves the
// panel one way and the clip offset the other, so the region stays put on the
// screen while the content moves; every change of the offset is reported to
// onClipMove. A panel without clipping and without a region spans the
// interface root's content size around its origin.
//
// Refresh: once a frame after the late updates (registered with the engine's
// late-update phase), or at once with RefreshAll. Every refresh runs the
// widgets' per-update hooks and rebuilds the geometry of changed widgets; a
// panel's widget list changes only by the widgets added to it or taken from it
// (enabled, disabled, destroyed or moved to another panel with FindPanel), and
// is sorted again only when one was added or a listed widget's depth changed;
// every list is made again when a panel is enabled or disabled. The draw calls
// are made again only when something they are made of changed: the list, a
// geometry (size, colour, alpha, sprite, text ...) or a draw key (atlas,
// texture, font).
// The list of panels and the per-panel results live with the running engine.

#include <boost/describe/class.hpp>

#include <array>
#include <vector>

#include "engine/Component.h"
#include "engine/Delegate.h"
#include "engine/EngineEnum.h"
#include "engine/Math.h"

namespace engine {

class Widget;

// What places the panels below it at a depth base of its own (a window of the
// interface shifts its panels by its depth). A panel keeps its depth relative
// to the base of the nearest such owner above it: when it is enabled there, it
// moves by the difference between that base and the one it had (none is 0),
// so a panel made under an owner already shifted lands in the owner's range
// like those present at the shift.
class PanelDepthBase {
 public:
  virtual int PanelDepthBaseValue() const = 0;

 protected:
  ~PanelDepthBase() = default;
};

#define ENGINE_RENDER_QUEUE_VALUES(X) \
  X(Automatic, 0)                     \
  X(StartAt, 1)                       \
  X(Explicit, 2)                      \
  X(Tulvo_FX, 3)
ENGINE_ENUM(RenderQueue, int, ENGINE_RENDER_QUEUE_VALUES)
#define ENGINE_PANEL_CLIPPING_VALUES(X) \
  X(None, 0)                            \
  X(SoftClip, 1)                        \
  X(ConstrainButDontClip, 2)
ENGINE_ENUM(PanelClipping, int, ENGINE_PANEL_CLIPPING_VALUES)

struct DrawCall {
  int renderQueue = 0;
  const void* key = nullptr;
  std::vector<Ref<Widget>> widgets;
  size_t vertexCount = 0;
};

class Panel : public Behaviour {
 public:
  static constexpr int kFirstRenderQueue = 3000;
  Panel() { m_roles |= kPanelRole; }

  int depth() const { return m_depth; }
  void SetDepth(int depth);
  // The base the depth is relative to (see PanelDepthBase).
  int depthBase() const { return m_depthBase; }
  // Moves the depth and its base together (the owner's base moved by `by`).
  void ShiftDepth(int by);
  // Moves the depth by the change of its base to `base`.
  void RebaseDepth(int base);
  float alpha() const { return m_alpha; }
  void SetAlpha(float alpha);

  RenderQueue renderQueue() const { return m_renderQueue; }
  void SetRenderQueue(RenderQueue mode) { m_renderQueue = mode; }
  // The queue of the first draw call, as of the last refresh. Setting it gives
  // StartAt and Explicit panels their queue.
  int startingRenderQueue() const { return m_startingRenderQueue; }
  void SetStartingRenderQueue(int queue) { m_startingRenderQueue = m_requestedQueue = queue; }

  PanelClipping clipping() const { return m_clipping; }
  void SetClipping(PanelClipping clipping) { m_clipping = clipping; }
  bool hasClipping() const { return m_clipping == PanelClipping::SoftClip; }
  const Vector4& baseClipRegion() const { return m_baseClipRegion; }
  void SetBaseClipRegion(const Vector4& region) { m_baseClipRegion = region; }
  Vector2 clipSoftness;
  BOOST_DESCRIBE_CLASS(Panel, (), (clipSoftness), (), ())

  const Vector2& clipOffset() const { return m_clipOffset; }
  void SetClipOffset(const Vector2& offset);
  // Centre x, centre y, width, height in the panel's space.
  Vector4 finalClipRegion() const;
  // The clip region's corners: bottom left, top left, top right, bottom right.
  std::array<Vector3, 4> localCorners() const;
  std::array<Vector3, 4> worldCorners() const;
  // Whether a world point lies inside the clip region of this panel and of
  // every clipping panel above it (always, without clipping).
  bool IsVisible(const Vector3& worldPoint) const;
  MulticastDelegate<void(Panel*)> onClipMove;

  // As of the last refresh.
  int drawCallCount() const { return static_cast<int>(m_drawCalls.size()); }
  const std::vector<DrawCall>& drawCalls() const { return m_drawCalls; }
  const std::vector<Ref<Widget>>& widgets() const { return m_widgets; }

  // The nearest panel above this one, looked up once.
  Panel* parentPanel() const;
  // Looks the parent panel up again (after a move); returns it.
  Panel* ParentHasChanged();

  // Refreshes every panel now: widgets' per-update hooks and geometry, draw
  // calls and render queues.
  static void RefreshAll();
  void Refresh() { RefreshAll(); }
  // The enabled panels in drawing order (as of the last refresh).
  static std::vector<Panel*> List();

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class Widget;
  // A widget enabled below this panel joins its list; one disabled, destroyed
  // or moved leaves it (its entry emptied while a refresh walks the lists,
  // taken out at the panel's next refresh).
  void ListWidget(Widget* w);
  void UnlistWidget(Widget* w);
  // Every panel's list made again from the enabled widgets.
  static void ListEveryWidget();
  // The widgets enabled since the last refresh, each to its panel.
  static void ListPendingWidgets();
  void CollectWidgets();
  // Whether a listed widget's draw key differs from the one its draw call was
  // built with.
  bool DrawKeysChanged() const;
  void BuildDrawCalls();

  int m_depth = 0;
  int m_depthBase = 0;
  float m_alpha = 1.0f;
  bool m_alphaChanged = false;
  RenderQueue m_renderQueue = RenderQueue::Automatic;
  int m_startingRenderQueue = kFirstRenderQueue;
  int m_requestedQueue = kFirstRenderQueue;
  PanelClipping m_clipping = PanelClipping::None;
  Vector4 m_baseClipRegion;
  Vector2 m_clipOffset;
  std::vector<DrawCall> m_drawCalls;
  std::vector<Ref<Widget>> m_widgets;
  // The draw key of each listed widget when the draw calls were built.
  std::vector<const void*> m_drawnKeys;
  bool m_drawCallsStale = true;
  bool m_needsSort = true;   // a widget joined or a listed one's depth changed
  bool m_hasHoles = false;   // entries emptied during a refresh
  mutable Ref<Panel> m_parent;
  mutable bool m_parentLooked = false;
};

}  // namespace engine
