/*
 * Loads animation sets for the owner and keeps clips and timed cues in step. SetOwner and
 * OnModeChange choose the sets through InitAnimLists, PreLoadAnimation turns a set name into a
 * template path by owner kind, and InitializeData feeds the template's clips to the animation
 * control and its signal bank to the signal controller. ChangeAnimation loads a lacking set on
 * demand by the tag in the clip's name. Create comes first, then SetOwner, since the paths depend
 * on the owner.
 */
#include "world/animation/GMotionCtrl.h"

#include <algorithm>

#include "core/GLog.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/anim/AnimationState.h"
#include "masterdata/tables/DBC_Monster.h"
#include "masterdata/tables/DBC_Npc.h"
#include "masterdata/tables/DBC_Spell.h"
#include "net/protocol/ObjectGuid.h"
#include "presentation/signals/GSignal_BkData.h"
#include "startup/GGlobalPool.h"
#include "startup/GMainModeMgr.h"
#include "startup/GPathUtil.h"
#include "world/objects/GObject.h"
#include "world/players/GPlayerAnimName.h"
#ifdef CLIENT_DEVELOPER_TOOLS
#include "presentation/devtools/GFieldTester.h"
#endif

namespace {

// Null without a mode manager; both mode questions below then answer false, and a partial load
// takes neither "Battle" nor "World" on account of the mode.
GMainModeMgr* Modes() { return GMainModeMgr::GetIfSafe(); }
bool IsOpenFieldMode() { return Modes() && Modes()->IsOpenFieldMode(); }
bool IsCombatField() { return Modes() && Modes()->IsCombatField(); }

bool IsFieldStartRun() {
#ifdef CLIENT_DEVELOPER_TOOLS
  return GFieldTester::IsFieldStartRun;
#else
  return false;
#endif
}

bool Contains(const std::string& text, const char* tag) { return text.find(tag) != std::string::npos; }

}  // namespace

bool GMotionCtrl::Create(engine::Animation* animation) {
  if (!m_AnimCtrl.Init(animation)) return false;
  m_SignalCtrl.Initialize();
  return true;
}

void GMotionCtrl::Destroy() {
  m_Owner = nullptr;
  // Forgetting the set names lets a later Create and SetOwner load them again into the new
  // component.
  m_LoadAnims.clear();
  m_SignalCtrl.Destroy();
  m_AnimCtrl.Destroy();
}

bool GMotionCtrl::SetOwner(GObject* owner) {
  // Both owner links are set before the sets load, because loading reads the owner's type, job and
  // table row.
  m_Owner = owner;
  m_SignalCtrl.SetOwner(owner);
  InitAnimLists(owner && owner->IsAnimationFullLoad());
  return true;
}

void GMotionCtrl::Reset() {
  m_SignalCtrl.Reset();
  m_AnimCtrl.Reset();
}

void GMotionCtrl::OnFreeItem() {
  Reset();
  m_Owner = nullptr;
}

void GMotionCtrl::Update() {
  // The clip goes first: its end callback may start another clip, whose cues then get their update
  // in the same frame.
  m_AnimCtrl.Update(engine::Time::deltaTime());
  m_SignalCtrl.Update();
}

void GMotionCtrl::InitAnimLists(bool isFullLoad) {
  PreLoadAnimation("Common");
  if (!isFullLoad) {
    // A character shown in the interface takes the "World" set whatever the game mode is.
    if (m_Owner && m_Owner->IsUI3dCharacter()) {
      PreLoadAnimation("World");
      return;
    }
    if (IsCombatField()) PreLoadAnimation("Battle");
    if (IsOpenFieldMode()) PreLoadAnimation("World");
    return;
  }
  PreLoadAnimation("World");
  PreLoadAnimation("Battle");
  // Spell sets are loaded ahead only for players; other owners stop at the three general sets.
  if (IsFieldStartRun() || !m_Owner || m_Owner->GetObjectType() != ObjectTypeId::Player) return;
  const int32_t job = static_cast<int32_t>(m_Owner->GetJob());
  std::vector<std::string> names;
  // Each animation name in the job's spell rows serves as a set name of its own. Spells may share
  // names, so duplicates are dropped; normal attacks are passed over.
  for (const DBC_Spell* row : DBC_Spell::Select()) {
    if (!row || row->Job != job || row->NormalAttack) continue;
    for (const std::string* name : {&row->CastingAniStart, &row->CastingAniLoop, &row->CastingAniEnd,
                                    &row->FireAniStart, &row->FireAniLoop, &row->FireAniEnd})
      if (!name->empty() && std::find(names.begin(), names.end(), *name) == names.end()) names.push_back(*name);
  }
  for (const std::string& name : names) PreLoadAnimation(name);
}

template <class Row>
std::string GMotionCtrl::MonsterStylePath(const char* table, const std::string& setName) const {
  // Needs an owner; PreLoadAnimation checks for one before it calls this.
  const Row* row = Row::GetById(m_Owner->GetTableIndex());
  if (!row) {
    GLog::LogWarning("PreLoad fail. {0} {1}", table, m_Owner->GetTableIndex());
    return "";
  }
  // A row without an animation name is a valid case: the empty path tells the caller to load
  // nothing, without a warning.
  if (row->AnimationName.empty()) return "";
  return GPathUtil::Get()->BuildMonsterAnimPath(row->AnimationFolder, row->AnimationName, setName);
}

void GMotionCtrl::PreLoadAnimation(const std::string& setName) {
  if (setName.empty() || std::find(m_LoadAnims.begin(), m_LoadAnims.end(), setName) != m_LoadAnims.end()) return;
  // Noted before the load is tried, so a failing set costs one attempt and one warning rather than
  // one per request.
  m_LoadAnims.push_back(setName);
  if (!m_Owner) return;
  switch (m_Owner->GetObjectType()) {
    case ObjectTypeId::Npc:
      if (const std::string path = MonsterStylePath<DBC_Npc>("DBC_Npc", setName); !path.empty()) InitializeData(path, 0);
      return;
    case ObjectTypeId::Monster:
      if (const std::string path = MonsterStylePath<DBC_Monster>("DBC_Monster", setName); !path.empty())
        InitializeData(path, m_PreLoadCount);
      return;
    case ObjectTypeId::Player:
      InitializeData(GPathUtil::Get()->BuildPlayerAnimPath(m_Owner->GetJob(), setName), IsOpenFieldMode() ? 0 : m_PreLoadCount);
      return;
    default: GLog::LogWarning("PreLoad not support Type {0}", m_Owner->GetObjectType()); return;
  }
}

bool GMotionCtrl::InitializeData(const std::string& path, int preLoadCount) {
  GGlobalPool* pool = GGlobalPool::Get();
  // The template instance is only borrowed: its clips and cues are read out, and it goes back to
  // the pool on both paths below.
  engine::GameObject* instance = pool ? pool->AllocItem(path, nullptr) : nullptr;
  if (!instance) {
    GLog::LogWarning("This obejct is Null. path : {0}", path);
    return false;
  }
  engine::Animation* animation = instance->GetComponentInChildren<engine::Animation>();
  if (!animation) {
    pool->FreeItem(instance);
    GLog::LogWarning("This obejct' Animation is Null. path : {0}", path);
    return false;
  }
  // Clips join under their state's name, which is the name play requests look up. A name the model
  // already has keeps its first clip.
  for (const std::shared_ptr<engine::AnimationState>& state : animation->states())
    if (state) m_AnimCtrl.AddClip(state->clip(), state->name());
  // The signal bank is optional; a set without one still counts as loaded and its clips play
  // without cues.
  if (GSignal_BkData* bank = instance->GetComponentInChildren<GSignal_BkData>())
    if (std::shared_ptr<GSignalManagerMap> managers = bank->DeSerialize(m_Owner))
      m_SignalCtrl.AddData(*managers, preLoadCount);
  pool->FreeItem(instance);
  return true;
}

void GMotionCtrl::SetPause(bool isPause) {
  if (m_AnimCtrl.IsSafe()) m_AnimCtrl.SetPause(isPause);
}

void GMotionCtrl::CullModeAlwaysOn() {
  if (m_AnimCtrl.IsSafe()) m_AnimCtrl.CullModeAlwaysOn();
}

void GMotionCtrl::CullModeAlwaysOff() {
  if (m_AnimCtrl.IsSafe()) m_AnimCtrl.CullModeAlwaysOff();
}

engine::Animation* GMotionCtrl::GetAnimation() const { return m_AnimCtrl.IsSafe() ? m_AnimCtrl.GetAnimation() : nullptr; }

std::string GMotionCtrl::ConvertAniPrefab(const std::string& clipName) const {
  const ObjectTypeId type = m_Owner ? m_Owner->GetObjectType() : ObjectTypeId::Object;
  if (type != ObjectTypeId::Monster && type != ObjectTypeId::Npc && type != ObjectTypeId::Player) {
    GLog::LogWarning("ConvertAniPrefab not support Type {0}", type);
    return "";
  }
  // The first matching tag decides. For a player, a name holding both "_Battle_" and "_Spell_"
  // gives the name without its head tag, which is the spell's own set; for a monster or NPC the
  // same name gives "Battle".
  if (Contains(clipName, m_AniTag_Common)) return "Common";
  if (Contains(clipName, m_AniTag_World)) return "World";
  if (Contains(clipName, m_AniTag_Battle)) {
    if (type == ObjectTypeId::Player && Contains(clipName, m_AniTag_Spell))
      return GPlayerAnimName::Get()->RemoveHeadTag(m_Owner->GetJob(), clipName);
    return "Battle";
  }
  return "";
}

bool GMotionCtrl::ChangeAnimation(const GAnimPlayInfo& info) {
  engine::Animation* animation = GetAnimation();
  if (!animation) return false;
  if (!animation->GetState(info.m_AnimationName)) {
    const std::string set = ConvertAniPrefab(info.m_AnimationName);
    // The set was already tried, so loading can't bring the clip. Leaving here keeps the current
    // clip and its cues running.
    if (std::find(m_LoadAnims.begin(), m_LoadAnims.end(), set) != m_LoadAnims.end()) {
      GLog::LogWarning("find fail animation[{0}]", info.m_AnimationName);
      return false;
    }
    // A name without a known tag has no set to load; the request goes on, and the animation
    // control answers false for the missing clip.
    if (!set.empty()) PreLoadAnimation(set);
  }
  m_SignalCtrl.Change(info.m_AnimationName, info.m_IsLoop);
  return m_AnimCtrl.ChangeAnimation(info);
}

std::shared_ptr<engine::AnimationClip> GMotionCtrl::GetAnimClip(const GAnimPlayInfo& info) const {
  if (!m_AnimCtrl.IsSafe()) return nullptr;
  return m_AnimCtrl.GetAnimClip(info);
}
