/*
 * Owns a unit's auras as a list of id and object pairs and turns the server's add, remove,
 * replace, fire and link messages into calls on them. AddItem either refreshes a listed aura or
 * creates, starts and lists a new one, so an id is listed once. After a change, Add, Remove and
 * Replace tell the owner and then choose the body shader again. List order matters, because it
 * decides which aura's shader is shown. The owner is a plain pointer that may be null, and it is
 * tested before use.
 */
#include "combat/auras/GAuraCtrl.h"

#include <algorithm>

#include "combat/auras/GAuraBuff_FrostBlade.h"
#include "core/GLog.h"
#include "masterdata/tables/DBC_Spell_Aura.h"
#include "masterdata/types/Type_Aura.h"
#include "masterdata/types/Type_AuraShader.h"
#include "masterdata/types/Type_AuraUnique.h"
#include "world/objects/GObjectResProxy.h"
#include "world/objects/GUnit.h"

namespace {

std::unique_ptr<GAuraBase> NewAura(const DBC_Spell_Aura& row) {
  // The unique type is tested before the aura type, so a frost blade row gets its own class
  // whatever its AuraType says.
  if (row.AuraUniqueType == static_cast<int32_t>(Type_AuraUnique::FrostBlade))
    return std::make_unique<GAuraBuff_FrostBlade>();
  switch (static_cast<Type_Aura>(row.AuraType)) {
    case Type_Aura::Buff: return std::make_unique<GAuraBuff>();
    case Type_Aura::Debuff: return std::make_unique<GAuraDeBuff>();
    case Type_Aura::CC: return std::make_unique<GAuraCrowdCtrl>();
    case Type_Aura::BlessingBuff:
    case Type_Aura::ContentBuff: return std::make_unique<GAuraContentBuff>();
    // Null tells AddItem to log the type and list nothing.
    default: return nullptr;
  }
}

}  // namespace

GAuraCtrl::GAuraCtrl() = default;
GAuraCtrl::~GAuraCtrl() { Clear(); }

bool GAuraCtrl::Create(GUnit* ownerObj) {
  m_OwnerObj = ownerObj;
  return true;
}

void GAuraCtrl::Destroy() {
  Clear();
  m_OwnerObj = nullptr;
}

void GAuraCtrl::Clear() {
  // Taken out first: an aura's destruction calls nothing back, but the list
  // is empty for anyone who asks meanwhile.
  AuraList held = std::move(m_AuraList);
  // A moved-from container has no guaranteed content, so it is emptied explicitly.
  m_AuraList.clear();
  for (auto& [id, aura] : held)
    if (aura) aura->Destroy();
}

void GAuraCtrl::Add(const NDAura& data) {
  // AddItem does the work for one aura; the owner update and shader choice stay out here so that
  // Replace can do them once for a whole set.
  if (!AddItem(data)) return;
  if (m_OwnerObj) m_OwnerObj->OnAuraUpdate();
  UpdateAuraShader();
}

bool GAuraCtrl::AddItem(const NDAura& data) {
  const DBC_Spell_Aura* row = DBC_Spell_Aura::GetById(data.AuraId);
  if (!row) {
    GLog::LogWarning("DBC_Spell_Aura find fail. {0}", data.AuraId);
    return false;
  }
  // A refresh keeps the object and its place in the list, and so its rank for the shader. It
  // reports OnAuraReplace rather than OnAuraAdd, and still returns true so that Add updates the
  // owner.
  if (auto held = FindItem(data.AuraId); held != m_AuraList.end()) {
    if (held->second) held->second->UpdateInfo(data);
    if (m_OwnerObj) m_OwnerObj->OnAuraReplace(data.AuraId, data.SpellId);
    return true;
  }
  std::unique_ptr<GAuraBase> aura = NewAura(*row);
  if (!aura) {
    GLog::LogWarning("not support AuraType. {0}", row->AuraType);
    return false;
  }
  GLog::LogGameDesign("Add Aura {0} : {1}_{2}", m_OwnerObj ? m_OwnerObj->GetDevName() : std::string(), data.AuraId,
                      row->AuraType);
  // A failed creation (a frost blade without its daggers) still lists the aura.
  aura->Create(this, data, row);
  aura->Start();
  // The aura joins the list after this call, so a lookup made from within OnAuraAdd does not find
  // it yet.
  if (m_OwnerObj) m_OwnerObj->OnAuraAdd(data.AuraId, data.SpellId);
  m_AuraList.emplace_back(data.AuraId, std::move(aura));
  return true;
}

void GAuraCtrl::Remove(const NDAura& data) {
  auto held = FindItem(data.AuraId);
  if (held == m_AuraList.end()) {
    GLog::LogSpell("aura find fail. {0}", data.AuraId);
    return;
  }
  if (!held->second) {
    GLog::LogWarning("aura is null. {0}", data.AuraId);
    return;
  }
  const DBC_Spell_Aura* row = held->second->GetTable();
  GLog::LogGameDesign("Remove Aura {0} : {1}_{2}", m_OwnerObj ? m_OwnerObj->GetDevName() : std::string(), data.AuraId,
                      row ? row->AuraType : 0);
  // Taken out of the list before End, so a lookup made while the end effects start no longer finds
  // the aura.
  std::unique_ptr<GAuraBase> aura = std::move(held->second);
  m_AuraList.erase(held);
  aura->End();
  // Copied before the reset because GetAuraData returns a reference into the aura. The id reported
  // is that of the stored record, not of the removal message.
  const int32_t spellId = aura->GetAuraData().SpellId;
  aura.reset();
  if (m_OwnerObj) {
    m_OwnerObj->OnAuraRemove(data.AuraId, spellId);
    m_OwnerObj->OnAuraUpdate();
  }
  UpdateAuraShader();
}

void GAuraCtrl::Replace(const NDAuraAll& data) {
  Clear();
  // Entries with no row or an unsupported type are logged and skipped, and an id that comes twice
  // refreshes the first. Three auras still cause one owner update.
  for (const NDAura& aura : data.Auras) AddItem(aura);
  if (m_OwnerObj) m_OwnerObj->OnAuraUpdate();
  UpdateAuraShader();
}

void GAuraCtrl::RecvFire(const NDSpellFire& dataFire) {
  // A fire for an aura that is not listed is dropped without a log.
  if (GAuraBase* aura = Find(dataFire.AuraId)) aura->RecvFire(&dataFire);
}

// Null has two causes: an id without a table row, which is logged, and a known aura this unit does
// not hold, which is not.
GAuraBase* GAuraCtrl::FindLinked(int32_t auraId) {
  if (!DBC_Spell_Aura::GetById(auraId)) {
    GLog::LogWarning("DBC_Spell_Aura find fail. {0}", auraId);
    return nullptr;
  }
  return Find(auraId);
}

void GAuraCtrl::LinkStart(int32_t auraId, const std::vector<uint64_t>& links) {
  if (GAuraBase* aura = FindLinked(auraId)) aura->LinkStart(links);
}

void GAuraCtrl::LinkStop(int32_t auraId) {
  if (GAuraBase* aura = FindLinked(auraId)) aura->LinkStop();
}

void GAuraCtrl::OnChangeVisible(bool isVisible) {
  for (auto& [id, aura] : m_AuraList)
    if (aura) aura->OnChangeVisible(isVisible);
}

void GAuraCtrl::UpdateAuraShader() {
  int32_t winner = 0;
  // The last listed aura with a shader wins. With ShaderEffect values 2, 0 and 5 the winner is 5;
  // once that aura is removed it is 2 again.
  for (const auto& [id, aura] : m_AuraList)
    if (aura && aura->HasAuraShader()) winner = aura->GetTable()->ShaderEffect;
  GObjectResProxy* proxy = m_OwnerObj ? m_OwnerObj->GetObjectRes() : nullptr;
  if (!proxy) return;
  // Zero means that no held aura has a shader, so the one in force is switched off.
  if (winner != 0)
    proxy->AuraShaderEnable(static_cast<Type_AuraShader>(winner));
  else
    proxy->AuraShaderDisable(Type_AuraShader::None);
}

std::vector<int32_t> GAuraCtrl::GetAuraIds() const {
  std::vector<int32_t> ids;
  ids.reserve(m_AuraList.size());
  for (const auto& [id, aura] : m_AuraList) ids.push_back(id);
  return ids;
}

// Returns an iterator, or end() when the id is absent, because Remove needs the position to erase;
// Find gives the bare object instead.
GAuraCtrl::AuraList::iterator GAuraCtrl::FindItem(int32_t auraId) {
  return std::find_if(m_AuraList.begin(), m_AuraList.end(), [auraId](const auto& item) { return item.first == auraId; });
}

GAuraBase* GAuraCtrl::Find(int32_t auraId) const {
  for (const auto& [id, aura] : m_AuraList)
    if (id == auraId) return aura.get();
  return nullptr;
}
