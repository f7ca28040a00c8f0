/*
 * Presses, hovers and enabling all end in SetState, which records the state and then paints the
 * target widget. The target's own colour is captured before a state colour covers it, so that the
 * normal state can bring it back. Press, hover and click events are ignored while the button is
 * not enabled.
 */
#include "engine/widgets/Button.h"

#include "engine/GameObject.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/WidgetCollider.h"

namespace engine {

Widget* Button::target() const {
  if (Widget* w = tweenTarget.Get()) return w;
  return GetComponent<Widget>();
}

bool Button::isEnabled() const {
  if (!enabled()) return false;
  const WidgetCollider* c = GetComponent<WidgetCollider>();
  return c && c->enabled();
}

void Button::SetIsEnabled(bool value) {
  if (isEnabled() == value) return;
  if (WidgetCollider* c = GetComponent<WidgetCollider>()) c->SetEnabled(value);
  else SetEnabled(value);
  SetState(value ? ButtonState::Normal : ButtonState::Disabled);
}

void Button::SetNormalSprite(std::string name) {
  m_normalSprite = std::move(name);
  // In another state only the stored name changes, and SetState applies it on the return to
  // normal.
  if (m_state == ButtonState::Normal)
    if (auto* s = dynamic_cast<Sprite*>(target())) s->SetSpriteName(m_normalSprite);
}

void Button::SetState(ButtonState state) {
  m_state = state;
  Widget* w = target();
  if (!w) return;
  // Covers a state set before Awake has captured a colour. It must precede SetColor below, or a
  // state's tint would be kept as the normal colour.
  if (!m_colorCaptured) {
    m_defaultColor = w->color();
    m_colorCaptured = true;
  }
  const Color* c = &m_defaultColor;
  // A state without its own sprite falls back to this one. If this is empty too, the widget keeps
  // the sprite it shows.
  const std::string* sprite = &m_normalSprite;
  switch (state) {
    case ButtonState::Normal: break;
    case ButtonState::Hover:
      c = &hover;
      if (!hoverSprite.empty()) sprite = &hoverSprite;
      break;
    case ButtonState::Pressed:
      c = &pressed;
      if (!pressedSprite.empty()) sprite = &pressedSprite;
      break;
    case ButtonState::Disabled:
      c = &disabledColor;
      if (!disabledSprite.empty()) sprite = &disabledSprite;
      break;
  }
  w->SetColor(*c);
  if (auto* s = dynamic_cast<Sprite*>(w); s && !sprite->empty()) s->SetSpriteName(*sprite);
}

// Call it while the normal look is showing, since during a press it would store the pressed tint.
void Button::CacheDefaultColor() {
  if (Widget* w = target()) {
    m_defaultColor = w->color();
    m_colorCaptured = true;
  }
}

void Button::Awake() {
  if (Widget* w = target()) {
    m_defaultColor = w->color();
    m_colorCaptured = true;
    // A name given earlier through SetNormalSprite takes precedence over the widget's own.
    if (auto* s = dynamic_cast<Sprite*>(w); s && m_normalSprite.empty()) m_normalSprite = s->spriteName();
  }
}

void Button::OnEnable() { SetState(isEnabled() ? ButtonState::Normal : ButtonState::Disabled); }

void Button::OnPress(bool isPressed) {
  if (!isEnabled()) return;
  SetState(isPressed ? ButtonState::Pressed : ButtonState::Normal);
}

void Button::OnHover(bool isOver) {
  // Hover changes are ignored during a press, so the pressed look stays until release.
  if (!isEnabled() || m_state == ButtonState::Pressed) return;
  SetState(isOver ? ButtonState::Hover : ButtonState::Normal);
}

void Button::OnClick() {
  if (isEnabled()) EventDelegate::Execute(onClick, gameObject());
}

}  // namespace engine
