/*
 * Turns a control id into its scene object through the marker at that index, and edits an entry's
 * marker and key.
 */
#include "startup/GResourceLinker.h"

#include "engine/GameObject.h"

engine::GameObject* GResourceLinker::GetResource(int id) const {
  // With three controls, ids 0 to 2 pass; 3 and -1 give null.
  if (id < 0 || static_cast<size_t>(id) >= m_Components.size()) return nullptr;
  GResourceID* c = m_Components[static_cast<size_t>(id)].GameOBJ();
  return c ? c->gameObject() : nullptr;
}

void GResourceLinker::__stUIControl::SetGameOBJ(GResourceID* marker) {
  if (!marker) {
    // Must come before Reset, which replaces the reference to the old marker.
    if (GResourceID* old = _GameOBJ.Get()) old->SetEnabled(false);
  } else {
    marker->SetEnabled(true);
  }
  _GameOBJ.Reset(marker);
}

std::string GResourceLinker::__stUIControl::KEY() const {
  GResourceID* marker = _GameOBJ.Get();
  return marker ? marker->m_strResourceID : std::string();
}

void GResourceLinker::__stUIControl::SetKEY(const std::string& key) {
  if (key.empty()) return;
  if (GResourceID* marker = _GameOBJ.Get()) marker->m_strResourceID = key;
}
