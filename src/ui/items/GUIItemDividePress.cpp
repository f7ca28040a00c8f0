/*
 * Turns a press into quantity steps: onPress picks the direction and starts the clock, onUpdate
 * repeats the step while held, and the release makes the last one. Initialize is the shared reset
 * that ends a hold.
 */
#include "ui/items/GUIItemDividePress.h"

#include <algorithm>

#include "engine/Time.h"

void GUIItemDividePress::SetEvent(std::function<void()> PlusEvt, std::function<void()> MinusEvt) {
  PlusAct = std::move(PlusEvt);
  MinusAct = std::move(MinusEvt);
}

void GUIItemDividePress::Initialize() {
  m_Plus = false;
  m_Minus = false;
  ActInterval = kFirstInterval;
}

void GUIItemDividePress::onUpdate() {
  GUIWndBase::onUpdate();
  if (!isActiveAndEnabled()) return;
  if (m_Plus && m_Minus) {
    m_Plus = m_Minus = false;
    return;
  }
  if (!m_Plus && !m_Minus) return;
  const float now = engine::Time::time();
  if (now <= ClickStartTime + ActInterval) return;
  const std::function<void()>& act = m_Plus ? PlusAct : MinusAct;
  // Clock and interval move on before the callback runs, so a reset made inside it is not
  // overwritten.
  ClickStartTime = now;
  ActInterval = std::max(kLeastInterval, ActInterval - kIntervalDrop);
  if (act) act();
}

bool GUIItemDividePress::onPress(engine::GameObject* go, bool bPress) {
  if (bPress) {
    if (go && go == MinusBtn.Get()) {
      m_Minus = true;
      m_Plus = false;
    } else if (go && go == PlusBtn.Get()) {
      m_Plus = true;
      m_Minus = false;
    }
    ClickStartTime = engine::Time::time();
  } else {
    // Chosen before Initialize clears the flags that decide it. After a drag end both flags are
    // already false, so the release does nothing.
    const std::function<void()> act = m_Plus ? PlusAct : (m_Minus ? MinusAct : nullptr);
    Initialize();
    if (act) act();
  }
  return GUIWndBase::onPress(go, bPress);
}

bool GUIItemDividePress::onDragEnd(engine::GameObject* go) {
  Initialize();
  return GUIWndBase::onDragEnd(go);
}
