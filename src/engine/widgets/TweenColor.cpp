/*
 * Blends the colour of the object's widget by the eased factor; without a widget it reads white
 * and writes nothing. Begin takes the widget's present colour as the start, then lets BeginOn
 * restart the tween.
 */
#include "engine/widgets/TweenColor.h"

#include "engine/GameObject.h"
#include "engine/widgets/Widget.h"

namespace engine {

Color TweenColor::value() const {
  const Widget* w = GetComponent<Widget>();
  return w ? w->color() : Color::white();
}

void TweenColor::SetValue(const Color& c) {
  if (Widget* w = GetComponent<Widget>()) w->SetColor(c);
}

void TweenColor::OnUpdate(float factor, bool) { SetValue(from + (to - from) * factor); }

TweenColor* TweenColor::Begin(GameObject* go, float duration, const Color& color) {
  if (!go) return nullptr;
  TweenColor* t = go->GetComponent<TweenColor>();
  if (!t) t = go->AddComponent<TweenColor>();
  const Widget* w = go->GetComponent<Widget>();
  t->from = w ? w->color() : Color::white();
  t->to = color;
  return BeginOn<TweenColor>(go, duration);
}

}  // namespace engine
