/*
 * Puts a pooled 3D map under an empty holder on each show and moves the player's marker onto the
 * matching challenge icon. The holder carries the map's position and active state, so hiding the
 * window switches the holder off and keeps the map loaded. FreeMap gives up both objects, at the
 * close and before a new show; the face and marker references come from the resource linker in
 * onInitialize.
 */
#include "ui/stage/GUIChallengeWindow.h"

#include "core/GLog.h"
#include "engine/GameObject.h"
#include "engine/widgets/TextureWidget.h"
#include "masterdata/store/GLocalizeMgr.h"
#include "masterdata/tables/DBC_Map_Challenge.h"
#include "masterdata/types/Type_UIGameString.h"
#include "player/GUserDataMgr.h"
#include "startup/GGlobalPool.h"
#include "startup/GPathUtil.h"
#include "startup/GPrefabTool.h"
#include "startup/GResourceLinker.h"
#include "ui/widgets/GCUtil.h"
#include "ui/framework/GUIMgr.h"
#include "ui/hud/GUIWndNPCList.h"
#include "ui/hud/map/GUIWorldMapIconInfo.h"
#include "ui/widgets/GUIKavraFont.h"
#include "ui/widgets/texture/GUITextureUtil.h"
#include "world/avatar/GAvatar.h"

namespace {
const engine::Vector3 kMapPosition{0, 3000, 0};
}  // namespace

void GUIChallengeWindow::onCreate() {
  m_bCoverLowerWindows = true;
  m_eZLayer = eZLayer::eMiddle;
  if (GLocalizeMgr* texts = GLocalizeMgr::Get())
    WindowName = texts->FindByUIString(Type_UIGameString::TopBar_ContentsName_Challenge);
  m_listPrefabPath.push_back(GPathUtil::Get()->BuildUIPath(kTemplate));
  GUIWindow::onCreate();
}

void GUIChallengeWindow::onInitialize() {
  GUIWindow::onInitialize();
  GResourceLinker* links = GetResouceLinker<eChallengeResID>();
  m_ResourceLinker.Reset(links);
  if (!links) return;
  m_UserFace.Reset(links->GetResource<engine::TextureWidget>(static_cast<int>(eChallengeResID::ID_IMG_USER_FACE)));
  m_UserPos.Reset(links->GetResource(static_cast<int>(eChallengeResID::ID_USER_ICON)));
}

void GUIChallengeWindow::onShow(const ObjectArray& Param) {
  // A show without a close in between would otherwise overwrite the references and leave the
  // earlier map and holder behind.
  FreeMap();
  GPrefabTool* tool = GPrefabTool::Get();
  engine::GameObject* holder = tool ? tool->CreateEmptyInstance(nullptr, "") : nullptr;
  // Stored before the map is requested, so that FreeMap can still destroy the holder when no map
  // comes back.
  m_ObjParEmpty.Reset(holder);
  GGlobalPool* pool = GGlobalPool::Get();
  engine::GameObject* map =
      holder && pool ? pool->AllocItem(GPathUtil::Get()->BuildUI3dResPath(kMapScene), holder->transform()) : nullptr;
  if (!map) {
    GLog::LogWarning("TargetObj is Null");
    return;
  }
  holder->transform()->SetPosition(kMapPosition);
  m_Obj3DWorldMap.Reset(map);
  if (engine::GameObject* marker = m_UserPos.Get()) {
    marker->SetActive(GAvatar::IsCreated());
    if (GAvatar::IsCreated())
      GUITextureUtil::SetPlayerIcon(m_UserFace.Get(), static_cast<int32_t>(GAvatar::Get()->GetJob()),
                                    GUIPrefab_Base::eFigure::Circle, 0);
  }
  GUIWindow::onShow(Param);
  PlaceUser();
  GCUtil::TopBarCtrl(this);
}

void GUIChallengeWindow::PlaceUser() {
  engine::GameObject* marker = m_UserPos.Get();
  if (!marker || !GUserDataMgr::IsSafe()) return;
  const int32_t field = GUserDataMgr::Get()->GetCurrentField();
  // Inactive icons are searched too, and the first whose row has the player's field as OpenFieldID
  // wins: in field 12, an icon with OpenFieldID 12. The search ends there even if that icon has no
  // name label, and the marker then stays where it is.
  for (GUIWorldMapIconInfo* icon : gameObject()->GetComponentsInChildren<GUIWorldMapIconInfo>(true)) {
    const DBC_Map_Challenge* row = DBC_Map_Challenge::GetById(icon->MapChallengeID());
    if (!row || row->OpenFieldID != field) continue;
    if (const GUIKavraFont* name = icon->m_ChallengeName.Get())
      marker->transform()->SetPosition(name->transform()->position());
    return;
  }
}

void GUIChallengeWindow::FreeMap() {
  // The map goes back to the pool before its holder is destroyed; still a child of the holder, it
  // would be destroyed along with it and the pool could not reuse it.
  if (engine::GameObject* map = m_Obj3DWorldMap.Get(); map && GGlobalPool::IsSafe()) GGlobalPool::Get()->FreeItem(map);
  m_Obj3DWorldMap.Reset();
  if (engine::GameObject* holder = m_ObjParEmpty.Get()) {
    if (GPrefabTool* tool = GPrefabTool::Get())
      tool->DestroyObj(holder);
    else
      engine::Object::Destroy(holder);
  }
  m_ObjParEmpty.Reset();
}

void GUIChallengeWindow::onClose() {
  GUIWindow::onClose();
  FreeMap();
  GUITextureUtil::FreeIcon(m_UserFace.Get());
}

void GUIChallengeWindow::onVisible() {
  GUIWindow::onVisible();
  if (engine::GameObject* holder = m_ObjParEmpty.Get()) {
    // Switching off first makes the activation a real change even if the holder was already
    // active.
    holder->SetActive(false);
    holder->SetActive(true);
  }
}

void GUIChallengeWindow::onInvisible() {
  GUIWindow::onInvisible();
  if (engine::GameObject* holder = m_ObjParEmpty.Get()) holder->SetActive(false);
}

bool GUIChallengeWindow::onClick(engine::GameObject* go) {
  if (go && go->GetName() == kRepeatBattle) {
    if (GUIMgr* ui = GUIMgr::Get()) ui->ShowUI<GUIWndNPCList>();
    return true;
  }
  return GUIWindow::onClick(go);
}

bool GUIChallengeWindow::onBack() {
  GUIWindow::onBack();
  CloseWindow(false);
  return true;
}
