/*
 * LateUpdate compares the current parent with the remembered one and runs CalcDepth only on a
 * change. CalcDepth shifts widgets and panels separately, each by the difference between the new
 * base depth and the one already added, which it then remembers for the next move.
 */
#include "ui/widgets/GRelativeDepthCalculator.h"

#include "engine/GameObject.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Widget.h"

namespace {
template <class T>
T* NearestAbove(engine::Transform* from) {
  for (engine::Transform* t = from; t; t = t->parent())
    if (T* c = t->gameObject()->GetComponent<T>()) return c;
  return nullptr;
}
}  // namespace

void GRelativeDepthCalculator::Awake() { mPrevParent.Reset(transform()->parent()); }

void GRelativeDepthCalculator::LateUpdate() {
  engine::Transform* parent = transform()->parent();
  if (parent == mPrevParent.Get()) return;
  mPrevParent.Reset(parent);
  CalcDepth();
}

void GRelativeDepthCalculator::CalcDepth() {
  engine::Transform* parent = transform()->parent();
  auto widgets = gameObject()->GetComponentsInChildren<engine::Widget>(true);
  if (engine::Widget* base = NearestAbove<engine::Widget>(parent)) {
    // Adding the difference undoes the old base in the same step: a widget at 2 under base 10
    // becomes 12, under base 30 it gets 20 more and becomes 32, and with no base above it drops by
    // 30 to 2 again.
    const int add = base->depth() - mBeforeBaseDepth;
    for (engine::Widget* w : widgets) w->SetDepth(w->depth() + add);
    mBeforeBaseDepth = base->depth();
  } else if (mBeforeBaseDepth != 0) {
    for (engine::Widget* w : widgets) w->SetDepth(w->depth() - mBeforeBaseDepth);
    mBeforeBaseDepth = 0;
  }
  auto panels = gameObject()->GetComponentsInChildren<engine::Panel>(true);
  if (engine::Panel* base = NearestAbove<engine::Panel>(parent)) {
    const int add = base->depth() - mBeforePanelDepth;
    for (engine::Panel* p : panels) p->SetDepth(p->depth() + add);
    mBeforePanelDepth = base->depth();
  } else if (mBeforePanelDepth != 0) {
    for (engine::Panel* p : panels) p->SetDepth(p->depth() - mBeforePanelDepth);
    mBeforePanelDepth = 0;
  }
}
