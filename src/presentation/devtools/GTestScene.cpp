/*
 * Runs a small battle without a server. Start loads the master data through a task group, and
 * OnTaskComplete then makes the avatar, the monsters and the spell list. After that Update polls
 * the keys each frame, and the key actions work on the avatar, on m_Monsters or on the camera.
 * Damage that a server would send is made up here: TestFire starts a coroutine that adds the
 * records after set delays. Keys pressed before loading ends find no avatar or monster, so the
 * actions that need one do nothing.
 */
#include "presentation/devtools/GTestScene.h"

#include "combat/projectiles/GMovementer_FrostDagger.h"
#include "combat/spells/DamageInfo.h"
#include "core/GLog.h"
#include "combat/spells/GSpellCtrl.h"
#include "core/GSeams.h"
#include "core/GTaskGroup.h"
#include "core/GTaskMgr.h"
#include "core/GTime.h"
#include "core/GUtil_Random.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Transform.h"
#include "masterdata/tables/DBC_Monster.h"
#include "masterdata/tables/DBC_Spell.h"
#include "net/protocol/GMonsterData.h"
#include "net/protocol/ObjectGuid.h"
#include "net/protocol/records/CombatMessages.h"
#include "presentation/camera/GGameCameraManager.h"
#include "presentation/effects/GContentsEffectMgr.h"
#include "presentation/effects/GLineFxMgr.h"
#include "startup/GMainModeMgr.h"
#include "startup/GPathUtil.h"
#include "startup/GTask_DatabaseLoader.h"
#include "world/avatar/GAvatar.h"
#include "world/monsters/GMonster.h"
#include "world/objects/GObjectMgr.h"
#include "world/objects/GObjectResProxy.h"
#include "world/players/GPlayer.h"

namespace {
using engine::Input;
using engine::KeyCode;
using engine::Vector3;

constexpr uint32_t kAvatarSerial = 1;
// Monster serials count up from here, well apart from the avatar's serial: the third monster in
// the list gets 102.
constexpr uint32_t kFirstMonsterSerial = 100;
constexpr const char* kFrostPath = "EF_Mon_RootingSoul";

GAvatar* Avatar() { return GAvatar::IsCreated() ? GAvatar::Get() : nullptr; }

// Gives an empty path when there is no GPathUtil.
std::string EffectPath(const std::string& name) {
  GPathUtil* paths = GPathUtil::Get();
  return paths ? paths->BuildEffectPath(name) : std::string();
}
}  // namespace

void GTestScene::Start() {
  // Never inside a game: the sandbox makes its own avatar and monsters.
  if (GMainModeMgr::IsSafe() && GMainModeMgr::Get()->IsGameMode()) {
    engine::Object::Destroy(gameObject());
    return;
  }
  GTaskMgr* tasks = GTaskMgr::Get();
  GTaskGroup* group = tasks ? tasks->MakeTaskGroup("GTestScene", nullptr) : nullptr;
  if (!group || !group->Begin()) return;
  // The monsters and the spell list read the master data tables, so they are made only in the
  // completion callback. If no group can begin, the sandbox stays empty.
  group->AddTaskAtLast(std::make_shared<GTask_DatabaseLoader>());
  group->Play([this] { OnTaskComplete(); });
}

void GTestScene::OnTaskComplete() {
  // Start position and damage delays for a job without a branch below, the default Warrior among
  // them.
  Vector3 pos(-22, 7, 70);
  std::vector<float> delays{0.15f, 0.6f};
  if (m_JobType == Type_Job::Assassin) {
    pos = Vector3(-30, 7, 70);
    delays = {0.15f, 0.7f};
  } else if (m_JobType == Type_Job::Magician) {
    pos = Vector3(-35, 7, 70);
    delays = {1.0f};
  }
  // Delays set in the editor win; the job's own are used only when the list is empty.
  if (m_DamagePacketTime.empty()) m_DamagePacketTime = delays;

  auto data = GPlayer::JobToPlayerData(m_JobType, pos, 90);
  // The id must be set before CreateAvatar, which is given both the id and the data.
  data->ObjectId = ObjectGuid(kAvatarSerial, HighId::Player).Full;
  GObjectMgr* objects = GObjectMgr::Get();
  GAvatar* avatar = objects ? objects->CreateAvatar(data->ObjectId, data) : nullptr;
  if (avatar)
    if (GGameCameraManager* camera = GGameCameraManager::Get()) camera->ChangeTarget(avatar, 0.15f);

  // The monsters stand in a row along z, 4 apart: the first at z 70, the second at 74, the third
  // at 78.
  for (size_t k = 0; k < m_MonsterList.size(); ++k)
    CreateMonster(m_MonsterList[k], kFirstMonsterSerial + static_cast<uint32_t>(k), -25, 7, 70 + 4.0f * static_cast<float>(k));

  // An entry is the id with the name straight after it, with no separator. The list is for reading
  // only; the spell used is m_SpellID.
  for (const DBC_Spell* spell : DBC_Spell::Select()) m_SpellList.push_back(std::to_string(spell->ID) + spell->SpellName());
}

// Makes one monster and adds it to m_Monsters, or returns null and adds nothing when it can't be
// made. The table id is part of the object id. The run speed is filled in after creation, so the
// same data is handed over again with ChangeObjectData; without a table row the speed keeps its
// default.
GMonster* GTestScene::CreateMonster(int32_t tableId, uint32_t serial, float x, float y, float z) {
  auto data = std::make_shared<GMonsterData>();
  data->ObjectId = ObjectGuid::GetMonsterId(serial, static_cast<uint32_t>(tableId)).Full;
  data->X = x;
  data->Y = y;
  data->Z = z;
  data->Hp = 1000;
  GObjectMgr* objects = GObjectMgr::Get();
  GMonster* monster = objects ? objects->CreateMonster(data->ObjectId, data) : nullptr;
  if (!monster) return nullptr;
  if (const DBC_Monster* row = DBC_Monster::GetById(tableId)) data->RunSpeed = row->RunSpeed;
  monster->ChangeObjectData(data);
  m_Monsters.emplace_back(monster);
  return monster;
}

// Null when the list is empty, and also when the first monster is gone: the next one does not take
// its place, so callers must check.
GMonster* GTestScene::FirstMonster() const { return m_Monsters.empty() ? nullptr : m_Monsters.front().Get(); }

void GTestScene::AddDamagePacket() {
  GAvatar* avatar = Avatar();
  GSpellCtrl* spells = avatar ? avatar->GetSpellCtrl() : nullptr;
  if (!spells) return;
  for (const auto& ref : m_Monsters) {
    GMonster* monster = ref.Get();
    // Entries stay in m_Monsters after their monster is gone, so each reference is tested before
    // use.
    if (!monster) continue;
    NDDamage damage;
    damage.Attacker = avatar->GetObjectID();
    damage.Target = monster->GetObjectID();
    damage.Damage = 1;
    damage.SpellId = m_SpellID;
    damage.HitFlags = HitFlags::SignalHit;
    spells->AddDamageInfo(damage);
  }
}

engine::Routine GTestScene::AddDamagePackets() {
  // A copy, so that a change to the member during a wait can't upset the loop. Each delay counts
  // from the record before it: 0.15 and 0.6 give damage at about 0.15 and 0.75 seconds.
  const std::vector<float> delays = m_DamagePacketTime;
  for (float delay : delays) {
    co_await engine::WaitForSeconds{delay};
    AddDamagePacket();
  }
}

void GTestScene::FrostDagger_Create() {
  // One flight at a time: F4 has to drop the old one before F1 makes another.
  if (m_Frost) return;
  GAvatar* avatar = Avatar();
  GContentsEffectMgr* effects = GContentsEffectMgr::Get();
  if (!effects) return;
  // Play answers null when the movementer is of another type, and then m_Frost stays empty and the
  // other frost keys do nothing.
  m_Frost = effects->Play<GMovementer_FrostDagger>(CFx::FrostBlade, EffectPath(kFrostPath), Vector3::zero(), nullptr,
                                                   Vector3::one(), nullptr, avatar ? avatar->gameObject() : nullptr,
                                                   0, engine::Vector4());
}

void GTestScene::FrostDagger_Update() {
  // Each press passes one step of 4; nothing else in this class advances the flight.
  if (m_Frost) m_Frost->Update(4);
}

void GTestScene::FrostDagger_Shot() {
  GMonster* target = FirstMonster();
  if (m_Frost && target) m_Frost->Shot(target->GetPos(), 10, nullptr, std::any());
}

void GTestScene::FrostDagger_Clear() {
  if (!m_Frost) return;
  m_Frost->Clear();
  // Dropping the pointer is what lets FrostDagger_Create run again.
  m_Frost.reset();
}

void GTestScene::LootingFx() {
  GMonster* from = FirstMonster();
  GAvatar* avatar = Avatar();
  GContentsEffectMgr* effects = GContentsEffectMgr::Get();
  if (!from || !avatar || !effects) return;
  effects->Play<GContent_Movementer>(CFx::Looting, EffectPath(kFrostPath), from->GetPos(),
                                     avatar->GetSocketObj(Type_Socket::Chest), Vector3::one(), nullptr, nullptr, 0.1f,
                                     engine::Vector4());
}

void GTestScene::TestFire() {
  GAvatar* avatar = Avatar();
  if (!avatar) return;
  NDSpellFire fire;
  fire.SpellId = m_SpellID;
  fire.ObjectId = 1;
  // The monsters still present become the hit targets; the matching damage records follow from the
  // coroutine started at the end.
  for (const auto& ref : m_Monsters)
    if (GMonster* monster = ref.Get()) fire.HitTargets.push_back(monster->GetObjectID());
  const Vector3 target = avatar->transform()->forward() * 5.0f;
  fire.TargetPos.X = target.x;
  fire.TargetPos.Y = target.y;
  fire.TargetPos.Z = target.z;
  avatar->SpellFire(fire);
  StartCoroutine(AddDamagePackets());
}

engine::Routine GTestScene::EndWeakCameraLater() {
  co_await engine::WaitForSeconds{2.0f};
  if (GGameCameraManager* camera = GGameCameraManager::Get()) camera->EndEventActionWeak(1.0f);
}

void GTestScene::KeyActions() {
  GAvatar* avatar = Avatar();
  GMonster* first = FirstMonster();
  GGameCameraManager* camera = GGameCameraManager::GetIfSafe();

  if (Input::GetKeyDown(KeyCode::F1)) FrostDagger_Create();
  if (Input::GetKeyDown(KeyCode::F2)) FrostDagger_Update();
  if (Input::GetKeyDown(KeyCode::F3)) FrostDagger_Shot();
  if (Input::GetKeyDown(KeyCode::F4)) FrostDagger_Clear();
  auto phaseDirection = [first] {
    if (!first) return;
    // The callback may run after the monster is gone, so it holds a reference to test and not the
    // bare pointer.
    engine::Ref<GMonster> monster(first);
    first->PhaseDirectionStart([monster] {
      if (GMonster* m = monster.Get()) m->PhaseDirectionEnd();
    });
  };
  if (Input::GetKeyDown(KeyCode::Alpha1)) phaseDirection();
  if (Input::GetKeyDown(KeyCode::Alpha2)) TestFire();
  if (Input::GetKeyDown(KeyCode::Alpha3) && avatar && first) {
    const Vector3 from = avatar->GetPos();
    // The avatar is thrown towards the monster. With the Warrior's start at x -22, the first
    // monster at x -25 and a distance of 3, it lands at x -25.
    avatar->KnockDown(from, from + (first->GetPos() - from).normalized() * m_KnockDownDistance, m_KnockDownSpeed);
  }
  if (Input::GetKeyDown(KeyCode::Alpha4) && avatar && first) {
    const Vector3 from = first->GetPos();
    // The monster is thrown away from the avatar: from the same start places it goes from x -25 to
    // x -28.
    first->KnockDown(from, from + (from - avatar->GetPos()).normalized() * m_KnockDownDistance, m_KnockDownSpeed);
  }
  if (Input::GetKeyDown(KeyCode::Alpha5) && avatar) avatar->GetObjectRes()->EnableGhost(0, 10000);
  if (Input::GetKeyDown(KeyCode::Alpha6) && avatar) avatar->GetObjectRes()->DisableGhost(1, 10000);
  if (Input::GetKeyDown(KeyCode::Alpha7) && first) first->Dead(avatar, DamageMotionType::Hit);
  if (Input::GetKeyDown(KeyCode::Alpha8) && first && avatar) {
    DamageInfo hit;
    hit.packet.Attacker = avatar->GetObjectID();
    hit.packet.Target = first->GetObjectID();
    hit.packet.SpellId = m_SpellID;
    // Far above the 1000 hit points that CreateMonster gives.
    hit.packet.Damage = 10000;
    hit.packet.HitFlags = HitFlags::Normal;
    const engine::GameObject* at = m_AttackPoint.Get();
    // The hit lands at m_AttackPoint when one is set, else at the monster's own position.
    first->OnDamage(avatar, hit, at ? at->transform()->position() : first->GetPos());
  }
  if (Input::GetKeyDown(KeyCode::Alpha9)) phaseDirection();
  if (Input::GetKeyDown(KeyCode::UpArrow) && camera) {
    camera->StartEventActionWeak(0.2f, 0.25f);
    StartCoroutine(EndWeakCameraLater());
  }
  if (Input::GetKeyDown(KeyCode::Space)) {
    std::vector<engine::GameObject*> chests;
    for (const auto& ref : m_Monsters)
      if (GMonster* monster = ref.Get())
        if (engine::GameObject* chest = monster->GetSocketObj(Type_Socket::Chest)) chests.push_back(chest);
    // The shuffle makes the line take the monsters in a new order at each press.
    GUtil::Shuffle(chests);
    if (GLineFxMgr* lines = GLineFxMgr::Get()) lines->FxStart("EF_Wa_Line_LightningLink", chests, 100);
  }
  if (Input::GetKeyDown(KeyCode::Insert) && camera) camera->StartBlackMode(BlackModeStart, BlackModeEnd, 0.5f);
  if (Input::GetKeyDown(KeyCode::Delete) && camera) camera->EndBlackMode();
  if (Input::GetKeyDown(KeyCode::Home) && camera) camera->StartRadialBlur(1, 0);
  if (Input::GetKeyDown(KeyCode::End) && camera) camera->EndRadialBlur(0);
  // One pause at a time: a second request would be left open for ever.
  if (Input::GetKeyDown(KeyCode::PageUp) && !m_TimeScaleInfo)
    if (GTime* time = GTime::Get()) m_TimeScaleInfo = time->StartTimeScale(0);
  if (Input::GetKeyDown(KeyCode::PageDown) && m_TimeScaleInfo) {
    if (GTime::IsSafe()) GTime::Get()->EndTimeScale(m_TimeScaleInfo);
    // The handle is dropped even when GTime is already gone, and page up can then start a new
    // pause.
    m_TimeScaleInfo.reset();
  }
  if (Input::GetKeyDown(KeyCode::Q) && first) first->EmotionAction("Battle_Float_Loop", false, false);
}

void GTestScene::Update() {
  KeyActions();
  for (int button = 0; button < 3; ++button) {
    // The frame of the press logs only the press; the frames after it log the hold until release.
    if (Input::GetMouseButtonDown(button)) GLog::Log("Input.GetMouseButtonDown({0})", button);
    else if (Input::GetMouseButton(button)) GLog::Log("Input.GetMouseButton({0})", button);
  }
}
