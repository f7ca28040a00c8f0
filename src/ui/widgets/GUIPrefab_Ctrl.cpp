/*
 * Fills a fixed set of slots with pooled portrait instances and passes each its data. The Show
 * variants turn their input into a list of arrays for ShowItems, which allocates, updates or frees
 * slot by slot and then lays out the parent's grid. An instance belongs to its slot until Free
 * hands it back, so Close or Destroy must run before the controller goes away.
 */
#include "ui/widgets/GUIPrefab_Ctrl.h"

#include "core/GLog.h"
#include "engine/widgets/Grid.h"
#include "startup/GPathUtil.h"
#include "ui/framework/GUIPoolMgr.h"

std::string_view GUIPrefab_Base::TypeName(eType type) {
  // Indexed by enumerator value, so the order must follow eType: Face_Mob_Medium is 8 and stands
  // at index 8. GetPath builds template paths from these names.
  static constexpr std::string_view kNames[] = {
      "Face_Player_SmallSquare", "Face_Player_SmallCircle", "Face_Player_Medium",    "Face_Player_Big",
      "Face_Mob_SmallSquare",    "Face_Mob_MiddleSquare",   "Face_Mob_SmallCircle",  "Face_Mob_MiddleCircle",
      "Face_Mob_Medium",         "Face_Mob_BigCircle",      "Face_Npc_SmallSquare",  "Face_Npc_MiddleSquare",
      "Face_Npc_BigSquare"};
  const auto i = static_cast<size_t>(type);
  // A negative value becomes huge as size_t, so this one test covers both ends.
  return i < std::size(kNames) ? kNames[i] : std::string_view{};
}

// -- slot

bool GUIObject_Base::AllocateSlot(const std::string& path, engine::GameObject* parent) {
  GUIPoolMgr* pool = GUIPoolMgr::Get();
  engine::GameObject* inst = pool ? pool->FindInPool(path, parent) : nullptr;
  if (!inst) {
    GLog::LogWarning("This inst does not have 'GUIInfoSlot_Base'");
    return false;
  }
  m_InstUI.Reset(inst->GetComponent<GUIPrefab_Base>());
  if (!m_InstUI) {
    GLog::LogWarning("This Instance does not have 'GUIInfoSlot_Base'");
    return false;  // the instance stays handed out
  }
  // If a subclass returns false here, Allocate yields null although the slot keeps its instance
  // until Free.
  return CreateCtrl();
}

void GUIObject_Base::UpdateData(const ObjectArray& obj) {
  if (GUIPrefab_Base* ui = m_InstUI.Get())
    ui->UpdateData(obj);
  else
    GLog::LogWarning("This Instance does not have 'GUIInfoSlot_Base'");
}

void GUIObject_Base::Free() {
  GUIPrefab_Base* ui = m_InstUI.Get();
  // An empty slot returns at once, so Close and ShowItems can free slots without checking them.
  if (!ui) return;
  ui->Clear();
  // The control is destroyed before the instance returns to the pool, so it cannot act on a
  // portrait that another slot may take.
  if (GUICtrl_Base* ctrl = m_Ctrl.Get()) {
    ctrl->Clear();
    engine::Object::DestroyImmediate(ctrl);
  }
  m_Ctrl.Reset();
  if (GUIPoolMgr* pool = GUIPoolMgr::Get()) pool->FreeUI(ui->gameObject(), false);
  m_InstUI.Reset();
}

void GUIObject_Base::SetActive(bool v) {
  if (GUIPrefab_Base* ui = m_InstUI.Get()) ui->gameObject()->SetActive(v);
}

// -- list

namespace {
void RepositionGrid(engine::GameObject* parent) {
  auto* grid = parent ? parent->GetComponent<engine::Grid>() : nullptr;
  if (!grid) return;
  grid->gameObject()->SetActive(true);
  grid->Reposition();
}
}  // namespace

std::string GUIPrefab_Ctrl::GetPath(GUIPrefab_Base::eType type) {
  return GPathUtil::Get()->BuildUIPath(std::string(GUIPrefab_Base::TypeName(type)));
}

void GUIPrefab_Ctrl::Initialize(int amount) {
  // A repeated call is ignored, even with another amount, until Destroy resets the flag.
  if (m_IsInit) return;
  m_IsInit = true;
  for (int i = 0; i < amount; ++i) m_Datas.push_back(std::make_unique<GUIObject_Slot>());
}

void GUIPrefab_Ctrl::ShowItems(const std::vector<ObjectArray>& items, const std::string& path,
                               engine::GameObject* parent, bool oldClear) {
  // An occupied slot keeps its instance and ignores `path` and `parent`, so a change of either
  // takes effect only when the old instances are freed first.
  if (oldClear)
    for (auto& slot : m_Datas)
      if (slot->IsAllocated()) slot->Free();
  for (size_t i = 0; i < m_Datas.size(); ++i) {
    GUIObject_Base& slot = *m_Datas[i];
    if (i < items.size()) {
      if (!slot.IsAllocated() && !slot.Allocate<GUIObject_Base>(path, parent)) continue;
      slot.UpdateData(items[i]);
    } else {
      // With 5 slots and 2 items, slots 2 to 4 are emptied.
      slot.Free();
    }
  }
  RepositionGrid(parent);
}

void GUIPrefab_Ctrl::Show(const std::vector<std::any>& datas, const std::string& path, engine::GameObject* parent,
                          bool oldClear) {
  std::vector<ObjectArray> items;
  items.reserve(datas.size());
  // Each item gets an array of its own because UpdateData takes an array.
  for (const auto& d : datas) items.push_back(ObjectArray{d});
  ShowItems(items, path, parent, oldClear);
}

void GUIPrefab_Ctrl::Show(const std::string& path, engine::GameObject* parent, bool oldClear, const ObjectArray& data) {
  if (data.empty()) {
    GLog::LogWarning("data is Null");
    return;
  }
  // Passed as a single item, so the first slot gets the whole array and the others are emptied.
  ShowItems({data}, path, parent, oldClear);
}

void GUIPrefab_Ctrl::Show(const std::any& data, const std::string& path, engine::GameObject* parent, bool oldClear) {
  if (!data.has_value()) {
    GLog::LogWarning("data is Null");
    return;
  }
  ShowItems({ObjectArray{data}}, path, parent, oldClear);
}

void GUIPrefab_Ctrl::Close() {
  for (auto& slot : m_Datas) slot->Free();
}

void GUIPrefab_Ctrl::Destroy() {
  // Destroying a slot does not return its instance to the pool, so this must come before the list
  // is cleared.
  Close();
  m_Datas.clear();
  m_IsInit = false;
}

// -- switch group

void GUIObject_Switcher::Active(int index) {
  // The index is only compared, never used for access, so it needs no range check.
  for (size_t i = 0; i < m_List.size(); ++i)
    if (engine::GameObject* go = m_List[i].Get()) go->SetActive(static_cast<int>(i) == index);
}

void GUIObject_Switcher::Close() {
  for (const auto& ref : m_List)
    if (engine::GameObject* go = ref.Get()) go->SetActive(false);
}
