/*
 * Lays out an item's option texts as rows under a parent, working downwards. Each SetOption marks
 * the rows invisible, checks its inputs, stores item, table row and parent, and calls MakeRows.
 * TakeRowObject draws a row from the UI pool and records it in m_sampleObj, from which FreeObject
 * gives it back. SetOptionPosition places a row and moves m_PosY, the running start height shared
 * by all rows.
 */
#include "ui/items/GUIOptionTextBase.h"

#include "core/GLog.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/widgets/Widget.h"
#include "player/items/GItem.h"
#include "ui/framework/GUIMgr.h"

namespace {

// False, with the warning of the first input missing, unless both are given.
bool Given(bool first, const char* firstMissing, bool second, const char* secondMissing) {
  if (!first) GLog::LogWarning(firstMissing);
  else if (!second) GLog::LogWarning(secondMissing);
  return first && second;
}

// The pivot's row: 0 top, 1 middle, 2 bottom.
int PivotRow(const engine::Widget& w) {
  const float y = w.pivotOffset().y;
  // The thresholds sort in-between pivots too: 1 is top, 0.5 middle and 0 bottom, while 0.75 still
  // counts as top.
  return y >= 0.75f ? 0 : (y <= 0.25f ? 2 : 1);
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
  // A refused call keeps the previous item and parent, but the rows already count as invisible.
  if (!Given(item != nullptr, "item is null", parent != nullptr, "parent is null")) return;
  m_curItem = item;
  m_curItemDBC = item->ItemTable;
  m_parent.Reset(parent);
  // An item without a table row is stored but gets no rows.
  if (m_curItemDBC) MakeRows(false);
}

void GUIOptionTextBase::SetOption(const DBC_Item* item, engine::Transform* parent) {
  m_isVisible = false;
  if (!Given(item != nullptr, "item is null", parent != nullptr, "parent is null")) return;
  m_curItemDBC = item;
  m_parent.Reset(parent);
  MakeRows(true);
}

void GUIOptionTextBase::SetOption(const std::shared_ptr<GItem>& mainItem, const DBC_Item* newItem,
                                  engine::Transform* parent) {
  m_isVisible = false;
  if (!Given(mainItem != nullptr, "mainItem is null", newItem != nullptr, "newItem is null")) return;
  m_curItem = mainItem;
  m_curItemDBC = newItem;
  m_parent.Reset(parent);
  // A missing parent gives no warning here: both items are stored and no rows are made.
  if (parent) MakeRows(false);
}

void GUIOptionTextBase::FreeObject() {
  GUIMgr* ui = GUIMgr::Get();
  for (auto& ref : m_sampleObj)
    if (engine::GameObject* go = ref.Get(); go && ui) ui->FreeRecycleUI(go);
  // Cleared so that a second call cannot give the same rows back twice.
  m_sampleObj.clear();
}

engine::GameObject* GUIOptionTextBase::TakeRowObject(const char* templateName) {
  GUIMgr* ui = GUIMgr::Get();
  engine::Transform* parent = m_parent.Get();
  if (!ui || !parent) return nullptr;
  engine::GameObject* row = ui->AllocRecycleUI(templateName, parent->gameObject());
  if (!row) return nullptr;
  row->SetActive(true);
  // Recorded so that FreeObject can return the row to the pool.
  m_sampleObj.emplace_back(row);
  return row;
}

// Distance from the row's start height to its pivot, negative because rows run downwards. Height
// 30 gives 0 for a top, -15 for a middle and -30 for a bottom pivot.
float GUIOptionTextBase::CurTextPositionFromStartPosition(const engine::Widget* widget) {
  if (!widget) return 0;
  const int h = widget->height();
  switch (PivotRow(*widget)) {
    case 0: return 0;
    case 1: return static_cast<float>(-(h / 2));
    default: return static_cast<float>(-h);
  }
}

float GUIOptionTextBase::NextStartPosition(const engine::Widget* widget) {
  if (!widget) return 0;
  const int h = widget->height();
  switch (PivotRow(*widget)) {
    case 0: return static_cast<float>(-h - 10);
    case 1: return static_cast<float>(-((h + 10) / 2));
    default: return -10;
  }
}

void GUIOptionTextBase::SetOptionPosition(engine::GameObject* row, const engine::Widget* widget) {
  const float c = CurTextPositionFromStartPosition(widget);
  const float n = NextStartPosition(widget);
  if (row) row->transform()->SetLocalPosition(engine::Vector3(0, m_PosY + c, 0));
  // Both offsets are needed, as the second one counts from the pivot. From 0 with height 30, a top
  // pivot sits at 0 and a bottom pivot at -30, and either way the next row starts at -40. A null
  // widget moves nothing.
  m_PosY = m_PosY + n + c;
}
