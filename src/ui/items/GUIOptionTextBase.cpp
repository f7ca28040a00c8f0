#include "ui/items/GUIOptionTextBase.h"

#include "core/GLog.h"
#include "engine/Transform.h"
#include "player/items/GItem.h"

namespace {

// False, with the warning of the first input missing, unless both are given.
bool Given(bool first, const char* firstMissing, bool second, const char* secondMissing) {
  if (!first) GLog::LogWarning(firstMissing);
  else if (!second) GLog::LogWarning(secondMissing);
  return first && second;
}

}  // namespace

bool GUIOptionTextBase::IsVisible() {
  if (!m_curItem && !m_curItemDBC) {
    GLog::LogWarning("must be Setting Item");
    return false;
  }
  return m_isVisible;
}

void GUIOptionTextBase::SetOption(const std::shared_ptr<GItem>& item, engine::Transform* parent) {
  m_isVisible = false;
  if (!Given(item != nullptr, "item is null", parent != nullptr, "parent is null")) return;
  m_curItem = item;
  m_curItemDBC = item->ItemTable;
  m_parent.Reset(parent);
}

void GUIOptionTextBase::SetOption(const DBC_Item* item, engine::Transform* parent) {
  m_isVisible = false;
  if (!Given(item != nullptr, "item is null", parent != nullptr, "parent is null")) return;
  m_curItemDBC = item;
  m_parent.Reset(parent);
}

void GUIOptionTextBase::SetOption(const std::shared_ptr<GItem>& mainItem, const DBC_Item* newItem,
                                  engine::Transform* parent) {
  m_isVisible = false;
  if (!Given(mainItem != nullptr, "mainItem is null", newItem != nullptr, "newItem is null")) return;
  m_curItem = mainItem;
  m_curItemDBC = newItem;
  m_parent.Reset(parent);
}
