#pragma once
// The window shells of the front effect part, in the top and the top-most
// layer. Opened with Begin (the effect, and optionally the back flag); with
// the back flag the back key closes the shell, and the flag stays as the last
// Begin that gave one left it. A show without a Begin plays nothing.

#include <boost/describe/class.hpp>

#include <cstdint>
#include <optional>

#include "engine/Math.h"
#include "ui/framework/GUIWindowBase.h"

// What a front effect shows: the effect (the part's kind number), the card of
// a card face, the local point of the attendance effect.
struct GFrontEffect {
  int32_t kind = 0;
  int32_t card = 0;
  engine::Vector3 point;
};
BOOST_DESCRIBE_STRUCT(GFrontEffect, (), (kind, card, point))

// The part that plays a shell's effect: the shell hands it the effect of the
// coming show.
class IFrontEffectPart {
 public:
  virtual ~IFrontEffectPart() = default;
  virtual void SetNextEffect(const GFrontEffect& effect) = 0;
};

class GUIWindowGUIEffectFrontBase : public GUIWindow {
 public:
  bool m_Back = false;

  // The typed show: the part plays `effect`; a given `back` sets the flag.
  void Begin(const GFrontEffect& effect, std::optional<bool> back = std::nullopt);
  // The same for an effect of the kind alone (no card, no point).
  void Begin(int32_t kind) { Begin(GFrontEffect{kind, 0, {}}); }
  bool onBack() override;

 protected:
  void CreateIn(eZLayer layer);
};

class GUIWindowGUIEffectTop : public GUIWindowGUIEffectFrontBase {
 public:
  void onCreate() override { CreateIn(eZLayer::eTop); }
};
