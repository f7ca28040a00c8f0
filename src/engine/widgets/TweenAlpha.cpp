/*
 * Moves an object's alpha between two values, writing to its widget or, when it has none, to its
 * panel. Begin reads the current alpha as the start before BeginOn resets and enables the tween.
 */
#include "engine/widgets/TweenAlpha.h"

#include "engine/GameObject.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/WidgetRoles.h"

namespace engine {

float TweenAlpha::value() const {
  if (const Widget* w = GetComponent<Widget>()) return w->alpha();
  if (const Panel* p = GetComponent<Panel>()) return p->alpha();
  // Without a widget or panel the object counts as opaque.
  return 1.0f;
}

void TweenAlpha::SetValue(float alpha) {
  GameObject* go = gameObject();
  if (!go) return;
  if (Behaviour* w = FirstWithRole(go, kWidgetRole)) static_cast<Widget*>(w)->SetAlpha(alpha);
  else if (Behaviour* p = FirstWithRole(go, kPanelRole)) static_cast<Panel*>(p)->SetAlpha(alpha);
}

// Unclamped, so a curve that overshoots carries the alpha past `to`.
void TweenAlpha::OnUpdate(float factor, bool) { SetValue(Mathf::LerpUnclamped(from, to, factor)); }

TweenAlpha* TweenAlpha::Begin(GameObject* go, float duration, float alpha) {
  if (!go) return nullptr;
  TweenAlpha* t = go->GetComponent<TweenAlpha>();
  if (!t) t = go->AddComponent<TweenAlpha>();
  t->from = t->value();
  t->to = alpha;
  return BeginOn<TweenAlpha>(go, duration);
}

}  // namespace engine
