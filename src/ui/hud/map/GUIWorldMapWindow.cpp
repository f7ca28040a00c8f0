/*
 * Puts an open field's picture on screen with marks on it, and turns touches on that picture into
 * walks. onShow picks a field id and hands it to ChangeField, which swaps the pooled picture,
 * rebuilds the NPC marks if the registry changed, and centres the panel on the avatar. From then
 * on onLateUpdate moves the avatar's mark through UpdateCharPos, while onClick leads to
 * MoveToTouch or OnAdventure. World and map positions are converted by the GUIWndFieldInfo in
 * m_wndFieldInfo, which stays empty from FreeFieldWnd until the next successful ChangeField.
 */
#include "ui/hud/map/GUIWorldMapWindow.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/GLog.h"
#include "masterdata/store/GUtil_MessageBox.h"
#include "engine/Transform.h"
#include "engine/widgets/InterfaceCamera.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TextureWidget.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/WidgetCollider.h"
#include "masterdata/store/GLocalizeMgr.h"
#include "masterdata/tables/DBC_Field.h"
#include "masterdata/tables/DBC_Map_Field.h"
#include "masterdata/tables/DBC_Npc.h"
#include "masterdata/types/Type_NPC.h"
#include "masterdata/types/Type_QuestStep.h"
#include "net/GTCPSender.h"
#include "player/GUserDataMgr.h"
#include "presentation/camera/GGameCameraManager.h"
#include "startup/GPathUtil.h"
#include "startup/GResourceLinker.h"
#include "ui/widgets/GCUtil.h"
#include "ui/framework/GUIMgr.h"
#include "ui/hud/GUIWndFieldInfo.h"
#include "ui/stage/adventure/GUIWindowAdventure.h"
#include "ui/widgets/GUIKavraFont.h"
#include "ui/widgets/tabs/GUIRadioCtrl.h"
#include "ui/widgets/texture/GUITextureUtil.h"
#include "world/avatar/GAvatar.h"
#include "world/movement/GOpenFieldMoveStateCtrl.h"

namespace {
// Changes the z angle alone; the x and y angles are read back and written unchanged.
void SetZ(engine::Transform* t, float z) {
  engine::Vector3 e = t->localEulerAngles();
  e.z = z;
  t->SetLocalEulerAngles(e);
}
engine::Vector3 AvatarPos() { return GAvatar::Get()->transform()->position(); }
}  // namespace

// -- the registry

void GUIWorldMapWindow::AddNpcSpawnInfo(int32_t npcid, const engine::Vector3& vPos, Type_QuestStep QuestStep) {
  // Set before the lookup, so even an unknown id or a kind that is not kept causes a rebuild at
  // the next field change.
  s_bRefreshSpawnInfo = true;
  const DBC_Npc* row = DBC_Npc::GetById(npcid);
  if (!row) return;
  switch (static_cast<Type_NPC>(row->NPCType)) {
    case Type_NPC::NPC_Quest:
    case Type_NPC::NPC_RelictBox:
    case Type_NPC::NPC_SecretShop:
    case Type_NPC::NPC_CardMaking:
    // There is no check for duplicates: an id announced twice has two entries and gets two marks.
    case Type_NPC::NPC_Adamantium: s_listSpawnInfo.push_back({row, vPos, QuestStep, row->ID}); break;
    default: break;
  }
}

void GUIWorldMapWindow::RemoveNpcSpawnInfo(int32_t npcid) {
  // Takes out the first entry with this id only, so an id announced twice needs two removals. An
  // id that is not listed changes nothing but the flag.
  const auto it = std::find_if(s_listSpawnInfo.begin(), s_listSpawnInfo.end(),
                               [npcid](const __stNPCSpawnInfo& i) { return i.m_NpcId == npcid; });
  if (it != s_listSpawnInfo.end()) s_listSpawnInfo.erase(it);
  s_bRefreshSpawnInfo = true;
}

void GUIWorldMapWindow::ClearNpcSpawnInfo() { s_listSpawnInfo.clear(); }

// -- life cycle

void GUIWorldMapWindow::onCreate() {
  // Layer, title and prefab path are set ahead of the base call, so they are in place when
  // GUIWindow::onCreate runs.
  m_eZLayer = eZLayer::eMiddle;
  m_bCoverLowerWindows = true;
  WindowName = GLocalizeMgr::Get()->FindByUIString(Type_UIGameString::TopBar_ContentsName_Adventure);
  m_listPrefabPath = {GPathUtil::Get()->BuildUIPath(kTemplate)};
  GUIWindow::onCreate();
}

void GUIWorldMapWindow::onInitialize() {
  GUIWindow::onInitialize();
  GResourceLinker* links = GetResouceLinker<eWorldMapResID>();
  m_ResourceLinker.Reset(links);
  // The eWorldMapResID values are indices into the prefab's linker, so the enum order has to match
  // the order of the linked objects. Without a linker the references stay empty, which is why the
  // other methods test them before use.
  if (links) {
    using R = eWorldMapResID;
    auto at = [links](R id) { return links->GetResource(static_cast<int>(id)); };
    m_MapPanelRoot.Reset(links->GetResource<engine::Panel>(static_cast<int>(R::ID_MAP_PANEL_ROOT)));
    m_goDefaultDragRegion.Reset(at(R::ID_DEFAULT_DRAG_REGION));
    m_goCollider.Reset(at(R::ID_MAP_COLLIDER));
    m_UserPos.Reset(at(R::ID_USER_ICON));
    m_UserFace.Reset(links->GetResource<engine::TextureWidget>(static_cast<int>(R::ID_IMG_USER_FACE)));
    m_NPCIconRoot.Reset(at(R::ID_NPC_ICON_ROOT));
    m_MapRoot.Reset(at(R::ID_MAP_ROOT));
    m_MoveableIcon.Reset(links->GetResource<engine::Sprite>(static_cast<int>(R::ID_MOVEABLE_ICON)));
    m_DontMoveIcon.Reset(links->GetResource<engine::Sprite>(static_cast<int>(R::ID_DONT_MOVE_ICON)));
    m_lbFieldName.Reset(links->GetResource<GUIKavraFont>(static_cast<int>(R::ID_LB_FIELD_NAME)));
    m_btnAdventure.Reset(at(R::ID_BTN_ADVENTURE));
    if (GUIKavraFont* name = links->GetResource<GUIKavraFont>(static_cast<int>(R::ID_LB_USER_NAME)))
      name->SetText(GAvatar::IsCreated() ? GAvatar::Get()->GetPlayerName() : std::string());
  }
  m_NPCIconSource.OverridePath(GPathUtil::Get()->BuildUIPath(kNpcIconTemplate));
  if (engine::TextureWidget* face = m_UserFace.Get()) GCUtil::InitCheck(face, "GUIWorldMapWindow");
  // Both marks start hidden; the destination mark appears once MoveToTouch has started a walk.
  if (engine::Sprite* mark = m_MoveableIcon.Get()) mark->gameObject()->SetActive(false);
  if (engine::Sprite* mark = m_DontMoveIcon.Get()) mark->gameObject()->SetActive(false);
}

void GUIWorldMapWindow::onShow(const ObjectArray& Param) {
  GUIWindow::onShow(Param);
  int32_t field = kDefaultField;
  // The exchange empties m_NextField while reading it, so a field named through Begin counts for
  // one show. The next plain show falls back to the player's current field.
  if (const std::optional<int32_t> next = std::exchange(m_NextField, std::nullopt))
    field = *next;
  else if (GUserDataMgr::IsSafe())
    field = GUserDataMgr::Get()->GetCurrentField();
  // The avatar's mark is switched on before ChangeField, because ChangeField switches it off again
  // for a field without an area. In the reverse order the mark would show on such a map.
  if (engine::GameObject* mark = m_UserPos.Get()) {
    mark->SetActive(GAvatar::IsCreated());
    if (GAvatar::IsCreated())
      GUITextureUtil::SetPlayerIcon(m_UserFace.Get(), static_cast<int32_t>(GAvatar::Get()->GetJob()),
                                    GUIPrefab_Base::eFigure::Circle, 0);
  }
  ChangeField(field);
  GCUtil::TopBarCtrl(this);
}

// Stores the field first, since onShow reads m_NextField in the same call.
void GUIWorldMapWindow::Begin(int32_t field) {
  m_NextField = field;
  onShow({});
}

// Gives back the face icon and the field picture. The NPC marks are kept over a close and go back
// to their pool in onDestory or at the next rebuild.
void GUIWorldMapWindow::onClose() {
  GUIWindow::onClose();
  GUITextureUtil::FreeIcon(m_UserFace.Get());
  FreeFieldWnd();
}

void GUIWorldMapWindow::onDestory() {
  GUIWindow::onDestory();
  DestoryNPCIcon();
  // After a normal close m_wndFieldInfo is already empty and this call returns at once; it matters
  // when the window is destroyed while still open.
  FreeFieldWnd();
}

bool GUIWorldMapWindow::onBack() {
  CloseWindow(false);
  return true;
}

void GUIWorldMapWindow::onLateUpdate() {
  GUIWindow::onLateUpdate();
  // Unforced, so the mark is moved only while the avatar walks.
  if (isActiveAndEnabled() && m_bInit) UpdateCharPos(false);
}

bool GUIWorldMapWindow::onClick(engine::GameObject* go) {
  if (!go) return false;
  if (go == m_goCollider.Get()) {
    MoveToTouch();
    return true;
  }
  if (go == m_btnAdventure.Get()) {
    OnAdventure();
    return true;
  }
  return false;
}

// -- the field

void GUIWorldMapWindow::ChangeField(int32_t nFieldID) {
  // The row is checked before anything is released, so an unknown id leaves the present map on
  // screen.
  const DBC_Map_Field* row = DBC_Map_Field::GetById(nFieldID);
  if (!row) {
    GLog::LogUIWarnning("잘못된 FIeldID 입니다.");
    return;
  }
  FreeFieldWnd();
  GUIMgr* ui = GUIMgr::Get();
  engine::GameObject* picture = ui ? ui->AllocRecycleUI(row->MinimapPrefab, m_MapRoot.Get()) : nullptr;
  if (!picture) {
    GLog::LogUIWarnning("리소스가 존재 하지 않습니다. {0}", row->MinimapPrefab);
    return;
  }
  if (const engine::TextureWidget* texture = picture->GetComponent<engine::TextureWidget>()) {
    // Gives the drag region and the touch collider the size of the picture, so that both cover the
    // whole map whatever its texture measures.
    for (engine::GameObject* region : {m_goDefaultDragRegion.Get(), m_goCollider.Get()})
    {
      if (engine::Widget* w = region ? region->GetComponent<engine::Widget>() : nullptr)
        w->SetDimensions(texture->width(), texture->height());
      if (engine::WidgetCollider* box = region ? region->GetComponent<engine::WidgetCollider>() : nullptr)
        box->size = engine::Vector3(static_cast<float>(texture->width()), static_cast<float>(texture->height()), 0);
    }
  }
  if (GUIKavraFont* name = m_lbFieldName.Get())
    name->SetText(Type_UIGameString::Map_Local_Area_AreaName, row->FieldName(), std::string());
  m_nFieldID = nFieldID;
  // The search includes inactive children, and the component may sit below the picture's root;
  // FreeFieldWnd climbs back up to that root for this reason.
  GUIWndFieldInfo* info = picture->GetComponentInChildren<GUIWndFieldInfo>(true);
  m_wndFieldInfo.Reset(info);
  if (info) {
    info->onShow({});
    m_listChild.emplace_back(info);
    info->ShowAllArea(true);
  }
  // Has to follow the assignment of m_wndFieldInfo, because BuildNpcIcons converts the NPC
  // positions with it.
  if (s_bRefreshSpawnInfo) BuildNpcIcons();
  const bool marks = info && info->HasArea();
  if (engine::GameObject* root = m_NPCIconRoot.Get()) root->SetActive(marks);
  if (!marks && m_UserPos.Get()) m_UserPos->SetActive(false);
  // Forced, because the avatar may be standing still and its mark would otherwise keep the
  // position from the previous map. The centring below reads that mark's local position, so this
  // has to come first.
  UpdateCharPos(true);
  const engine::Vector3 turned = GetMaterixRotate(m_UserPos.Get() ? m_UserPos->transform()->localPosition()
                                                                  : engine::Vector3::zero());
  // The panel moves by the negated point and its clip window by the point itself, so the visible
  // frame stays put while the map slides beneath it. With the mark at (10, 0) and a yaw of 90
  // degrees, turned is (0, 10): the panel goes to (0, -10) and the clip offset to (0, 10).
  if (engine::Panel* panel = m_MapPanelRoot.Get()) {
    panel->transform()->SetLocalPosition(turned * -1.0f);
    panel->SetClipOffset(engine::Vector2(turned.x, turned.y));
  }
  // MoveToTouch converts touches into this collider's local space, which takes the turn out again.
  if (engine::GameObject* collider = m_goCollider.Get())
    collider->transform()->SetLocalEulerAngles(engine::Vector3(0, 0, CameraYaw()));
}

void GUIWorldMapWindow::BuildNpcIcons() {
  DestoryNPCIcon();
  const GUIWndFieldInfo* info = m_wndFieldInfo.Get();
  engine::GameObject* root = m_NPCIconRoot.Get();
  const engine::Panel* parentPanel = root ? root->GetComponentInParent<engine::Panel>() : nullptr;
  const float yaw = CameraYaw();
  // Depths count up from the parent panel's, so each mark with a panel lies above the parent and
  // above the marks before it: with a parent at depth 20 they get 21, 22 and so on. An entry that
  // yields no mark uses up no depth.
  int k = 1;
  for (const __stNPCSpawnInfo& entry : s_listSpawnInfo) {
    engine::GameObject* mark = m_NPCIconSource.GetInstance(root);
    if (!mark) continue;
    engine::Transform* t = mark->transform();
    t->SetLocalPosition(info ? info->ConvertMinimapReleatePos(entry.m_vPos, engine::Vector3::zero())
                             : engine::Vector3::zero());
    // The opposite of the turn ChangeField gives the map collider.
    SetZ(t, -yaw);
    // Instances come from a pool, so scale and active state are set afresh.
    t->SetLocalScale(engine::Vector3(1, 1, 1));
    mark->SetActive(true);
    if (engine::Panel* panel = mark->GetComponent<engine::Panel>())
      panel->SetDepth((parentPanel ? parentPanel->depth() : 0) + k);
    if (const DBC_Npc* npc = DBC_Npc::GetById(entry.m_NpcId)) {
      GUITextureUtil::SetMonsterIcon(mark->GetComponentInChildren<engine::TextureWidget>(true), npc->Icon);
      if (GUIKavraFont* label = mark->GetComponentInChildren<GUIKavraFont>(true)) label->SetText(npc->NPCName());
    }
    if (GUIRadioCtrl* state = mark->GetComponentInChildren<GUIRadioCtrl>(true)) {
      // Step 0 means no quest state and hides the control. The other steps start at 1 while the
      // control's items start at 0, so step 3 selects item 2.
      const int step = static_cast<int>(entry.m_QuestStep);
      state->gameObject()->SetActive(step != 0);
      if (step != 0) state->SetSelectedItemByIndex(step - 1);
    }
    m_listNPCIcon.emplace_back(mark);
    ++k;
  }
  s_bRefreshSpawnInfo = false;
}

// Puts the avatar's mark at its place on the map and hides the destination mark on arrival.
// Without bForced it does nothing while the avatar stands still, which spares the conversion in
// each late update.
void GUIWorldMapWindow::UpdateCharPos(bool bForced) {
  const GUIWndFieldInfo* info = m_wndFieldInfo.Get();
  if (!info || !info->HasArea() || !GAvatar::IsCreated()) return;
  if (!bForced && !GOpenFieldMoveStateCtrl::Get()->IsMove()) return;
  engine::GameObject* user = m_UserPos.Get();
  if (!user) return;
  user->transform()->SetLocalPosition(info->ConvertMinimapReleatePos(AvatarPos(), engine::Vector3::zero()));
  SetZ(user->transform(), -CameraYaw());
  engine::Sprite* goal = m_MoveableIcon.Get();
  // Compares squared map distances and so needs no root: kArrivalSqr of 10 is a radius of about
  // 3.16. An offset of (3, 0) gives 9 and hides the mark, while (3, 2) gives 13 and keeps it.
  if (goal && goal->gameObject()->activeSelf() &&
      (goal->transform()->localPosition() - user->transform()->localPosition()).sqrMagnitude() < kArrivalSqr)
    goal->gameObject()->SetActive(false);
}

// Turns a map point counter-clockwise about the origin by the camera's yaw, converted from degrees
// to radians. A yaw of 90 takes (10, 0) to (0, 10); without a camera manager the angle is 0 and x
// and y come back unchanged. The z of the input is dropped.
engine::Vector3 GUIWorldMapWindow::GetMaterixRotate(const engine::Vector3& origin) const {
  GGameCameraManager* cameras = GGameCameraManager::GetIfSafe();
  const double yaw = cameras ? cameras->GetCameraRotation().eulerAngles().y : 0.0;
  const double a = yaw / 180.0 * 3.1415927;
  return engine::Vector3(static_cast<float>(origin.x * std::cos(a) - origin.y * std::sin(a)),
                         static_cast<float>(origin.x * std::sin(a) + origin.y * std::cos(a)), 0);
}

void GUIWorldMapWindow::FreeFieldWnd() {
  GUIWndFieldInfo* info = m_wndFieldInfo.Get();
  if (!info) return;
  // Takes the part out of the child list before its object goes back to the pool, so the window no
  // longer holds a recycled object as its child.
  std::erase_if(m_listChild, [info](const engine::Ref<GUIWndBase>& c) { return c.Get() == info; });
  engine::GameObject* root = info->gameObject();
  // Climbs to the object directly below m_MapRoot, which is the picture AllocRecycleUI handed out.
  // Freeing the info's own object could return just a piece of it.
  while (root->transform()->parent() && root->transform()->parent()->gameObject() != m_MapRoot.Get())
    root = root->transform()->parent()->gameObject();
  if (GUIMgr* ui = GUIMgr::Get()) ui->FreeRecycleUI(root);
  m_wndFieldInfo.Reset();
}

void GUIWorldMapWindow::DestoryNPCIcon() {
  for (const auto& ref : m_listNPCIcon) {
    engine::GameObject* mark = ref.Get();
    // A mark already going (the window's own destruction takes its children)
    // goes with it, not back to the pool.
    if (engine::IsNullOrDestroying(mark)) continue;
    // The icon is released while the mark still belongs to this window; after Free the mark may be
    // handed out again.
    GUITextureUtil::FreeIcon(mark->GetComponentInChildren<engine::TextureWidget>(true));
    m_NPCIconSource.Free(mark);
  }
  m_listNPCIcon.clear();
}

// -- touches

void GUIWorldMapWindow::MoveToTouch() {
  const GUIWndFieldInfo* info = m_wndFieldInfo.Get();
  engine::GameObject* collider = m_goCollider.Get();
  if (!info || !info->HasArea() || !collider || !GAvatar::IsCreated()) return;
  const engine::Vector3 local = collider->transform()->InverseTransformPoint(engine::InterfaceCamera::lastWorldPosition());
  const engine::Vector3 world = info->ConvertWorldPos(local);
  // The plane of the walk is world x and z, so goal.y holds a world z: (12, 0, -5) becomes (12,
  // -5) and is unfolded again for the mark below.
  engine::Vector2 goal(world.x, world.z);
  GTCPSender::MoveStop(AvatarPos());
  engine::Sprite* mark = m_MoveableIcon.Get();
  if (GOpenFieldMoveStateCtrl::Get()->MoveToGoal(goal)) {
    if (mark) {
      // Placed from goal as it stands after MoveToGoal, so the mark shows the point the walk was
      // given.
      mark->transform()->SetLocalPosition(
          info->ConvertMinimapReleatePos(engine::Vector3(goal.x, 0, goal.y), engine::Vector3::zero()));
      mark->transform()->SetLocalEulerAngles(engine::Vector3(0, 0, -CameraYaw()));
      mark->gameObject()->SetActive(true);
    }
    return;
  }
  // Hides the mark of an earlier walk, which the stop above has ended.
  if (mark) mark->gameObject()->SetActive(false);
  GTCPSender::MoveStop(AvatarPos());
}

void GUIWorldMapWindow::OnAdventure() {
  // The map closes in either case, before it is known whether the adventure window or the notice
  // follows. Without a user store there is no field row, and the notice is shown.
  CloseWindow(false);
  const DBC_Field* field = GUserDataMgr::IsSafe() ? GUserDataMgr::Get()->GetFieldTable() : nullptr;
  if (field && field->OpenFieldType == 1) {
    GUIMgr::FadeIn<GUIWindowAdventure>();
    return;
  }
  GUtil_MessageBox::Get()->Show(MessageBoxType::Only_OK, Type_UIGameString::Title_Notice,
                                Type_UIGameString::Map_Local_EntryLimit_PopUp);
}

// The heading in degrees, or 0 without a camera manager, which leaves map and marks unturned.
float GUIWorldMapWindow::CameraYaw() {
  GGameCameraManager* cameras = GGameCameraManager::GetIfSafe();
  return cameras ? cameras->GetCameraRotationEulerY() : 0.0f;
}
