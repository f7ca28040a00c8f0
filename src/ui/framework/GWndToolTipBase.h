#pragma once
// The base of the tooltip parts: placed next to the widget touched, sized by
// its content, kept on a screen of the interface root's design size, and
// closed (deactivated; the tooltip window stays) when the touch on the target
// is released, the pointer leaves it, or the selection moves outside the part.
//
// Shown with Begin (target object, pivot, the part's own values). The part
// needs a child "ContentRoot" holding its content.

#include <boost/describe/class.hpp>

#include <optional>

#include "engine/Delegate.h"
#include "engine/widgets/Widget.h"
#include "ui/framework/GUIWndBase.h"

class GWndToolTipBase : public GUIWndBase {
 public:
  engine::Ref<engine::GameObject> m_objTarget;
  engine::Ref<engine::Widget> m_Widget;
  engine::Ref<engine::GameObject> m_ContentRoot;
  BOOST_DESCRIBE_CLASS(GWndToolTipBase, (), (m_objTarget, m_ContentRoot), (), ())

  bool m_bCloseTouchUpEvent = true;
  bool m_bCloseDontHover = true;

  bool CloseTooltip_TouchUpEvent() const { return m_bCloseTouchUpEvent; }
  // False also stops the close on the end of the hover.
  void SetCloseTooltip_TouchUpEvent(bool value);
  bool CloseTooltip_DontHover() const { return m_bCloseDontHover; }
  void SetCloseTooltip_DontHover(bool value) { m_bCloseDontHover = value; }

  void onCreate() override;
  // Shows the part beside `target` at `pivot` on its own values (`content`).
  void Begin(engine::GameObject* target, engine::Pivot pivot, const ObjectArray& content);
  // Places the part beside the target of the Begin running (a show without a
  // Begin places nothing).
  void onShow(const ObjectArray& Param) override;
  bool onSelect(engine::GameObject* go, bool bPress) override;
  void OnDestroy() override;

  void _onPress(engine::GameObject* go, bool bPress);
  void _onHover(engine::GameObject* go, bool bHover);

 protected:
  // What the Begin running hands over.
  struct Tip {
    engine::GameObject* target = nullptr;
    engine::Pivot pivot = engine::Pivot::Center;
    ObjectArray content;
  };
  const std::optional<Tip>& Next() const { return m_Next; }

 private:
  // Places the part beside the target and clamps it.
  void Place(const Tip& tip);
  void Unsubscribe(engine::GameObject* target);
  engine::Delegate<void(engine::GameObject*, bool)> m_Press;
  engine::Delegate<void(engine::GameObject*, bool)> m_Hover;
  std::optional<Tip> m_Next;
};
