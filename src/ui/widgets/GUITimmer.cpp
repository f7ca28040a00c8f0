/*
 * Keeps a start time and turns it into elapsed seconds at each Update.
 */
#include "ui/widgets/GUITimmer.h"

#include "engine/Time.h"

void GUITimmer::Restart() {
  m_Start = engine::Time::realtimeSinceStartup();
  m_Elapsed = 0;
}

bool GUITimmer::Update() {
  m_Elapsed = engine::Time::realtimeSinceStartup() - m_Start;
  return true;
}
