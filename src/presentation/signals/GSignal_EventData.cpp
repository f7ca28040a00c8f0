/*
 * Carries a typed event with its payload from the stored cue to the owner's OnSignalEvent. The
 * event type selects one backup field through BackUpField, and BackUpOfType clones that field into
 * the live payload m_Data, while ReplaceBackUp writes m_Data back the other way. InitData has to
 * run before CallAction, since it rebuilds the payload and resolves the camera points against the
 * owner.
 */
#include "presentation/signals/GSignal_EventData.h"

#include "world/objects/GObject.h"

namespace {
// The backup field that carries the payload of an event type; null for types
// without a payload. The one table of type → payload kind.
template <class Cue>
auto* BackUpField(Cue& cue, eEventType type) {
  using Base = std::conditional_t<std::is_const_v<Cue>, const GSEvent_Base, GSEvent_Base>;
  Base* field = nullptr;
  // The start and end types of a pair share one field, except radial blur, which has a field for
  // each. A type added here without a case gets no payload at all.
  switch (type) {
    case eEventType::BlackMode_Start:
    case eEventType::BlackMode_End: field = &cue.m_BkBlackMode; break;
    case eEventType::AniCamera_Start:
    case eEventType::AniCamera_End: field = &cue.m_BkAniCam; break;
    case eEventType::Shoot: field = &cue.m_BkShoot; break;
    case eEventType::Rush: field = &cue.m_BkRush; break;
    case eEventType::WeekCamera_Start:
    case eEventType::WeekCamera_End: field = &cue.m_BkWeekCam; break;
    case eEventType::Invisible_Start:
    case eEventType::Invisible_End: field = &cue.m_BkInvisility; break;
    case eEventType::Camera_Shake: field = &cue.m_BkShakeCam; break;
    case eEventType::RadialBlurStart: field = &cue.m_BKRadialBlurStart; break;
    case eEventType::RadialBlurEnd: field = &cue.m_BKRadialBlurEnd; break;
    case eEventType::Cube_Show:
    case eEventType::Cube_Hide: field = &cue.m_BkCube; break;
    default: break;
  }
  return field;
}

// Copies a payload into a backup field of the same kind; false for another kind.
template <class T>
bool AssignIfKind(GSEvent_Base* field, const GSEvent_Base& data) {
  // Both sides must be of kind T. Assigning through GSEvent_Base references instead would copy no
  // more than the base part.
  auto* to = dynamic_cast<T*>(field);
  auto* from = dynamic_cast<const T*>(&data);
  if (!to || !from) return false;
  *to = *from;
  return true;
}
}  // namespace

std::shared_ptr<GSignal_EventData> GSignal_EventData::CopyOf(const GSignal_EventData& stored) {
  auto live = std::make_shared<GSignal_EventData>();
  // The record is copied here, not shared, so the state that InitData writes stays with this live
  // cue.
  live->m_Signal = std::make_shared<SignalData>(*stored.m_Signal);
  live->m_Owner = stored.m_Owner;
  live->m_Type = stored.m_Type;
  live->m_BkInvisility = stored.m_BkInvisility;
  live->m_BkAniCam = stored.m_BkAniCam;
  live->m_BkBlackMode = stored.m_BkBlackMode;
  live->m_BkShakeCam = stored.m_BkShakeCam;
  live->m_BkWeekCam = stored.m_BkWeekCam;
  live->m_BKRadialBlurStart = stored.m_BKRadialBlurStart;
  live->m_BKRadialBlurEnd = stored.m_BKRadialBlurEnd;
  live->m_BkShoot = stored.m_BkShoot;
  live->m_BkRush = stored.m_BkRush;
  live->m_BkCube = stored.m_BkCube;
  // Comes last because BackUpOfType reads m_Type and the backup fields set above. Sharing
  // stored.m_Data instead would let the points resolved for one owner reach the stored cue.
  live->m_Data = live->BackUpOfType();
  return live;
}

// GSignal_Messenger::StopFairSignal uses this to find what a fired start still has open. Hand_Down
// gives Hand_Up although neither has a payload; end types and single events such as Shoot give
// None and need no closing.
eEventType GSignal_EventData::FindPair(eEventType type) {
  switch (type) {
    case eEventType::BlackMode_Start: return eEventType::BlackMode_End;
    case eEventType::AniCamera_Start: return eEventType::AniCamera_End;
    case eEventType::WeekCamera_Start: return eEventType::WeekCamera_End;
    case eEventType::Invisible_Start: return eEventType::Invisible_End;
    case eEventType::Hand_Down: return eEventType::Hand_Up;
    case eEventType::ShowHide_Start: return eEventType::ShowHide_End;
    case eEventType::RadialBlurStart: return eEventType::RadialBlurEnd;
    case eEventType::Cube_Show: return eEventType::Cube_Hide;
    default: return eEventType::None;
  }
}

std::shared_ptr<GSEvent_Base> GSignal_EventData::BackUpOfType() const {
  const GSEvent_Base* field = BackUpField(*this, m_Type);
  return field ? field->Clone() : nullptr;
}

// Attempts run until one kind fits both the field and the payload. If the type was changed to
// Shoot while m_Data is still a GSEvent_Rush, none fits and m_BkShoot keeps its old values.
void GSignal_EventData::ReplaceBackUp() {
  GSEvent_Base* field = BackUpField(*this, m_Type);
  if (!field || !m_Data) return;
  // The live payload must be of the type's kind; another kind is left out.
  AssignIfKind<GSEvent_BlackMode>(field, *m_Data) || AssignIfKind<GSEvent_AniCamera>(field, *m_Data) ||
      AssignIfKind<GSEvent_Shoot>(field, *m_Data) || AssignIfKind<GSEvent_Rush>(field, *m_Data) ||
      AssignIfKind<GSEvent_WeekCamera>(field, *m_Data) || AssignIfKind<GSEvent_Invisibility>(field, *m_Data) ||
      AssignIfKind<GSEvent_ShakeCamera>(field, *m_Data) || AssignIfKind<GSEvent_RadialBlurStart>(field, *m_Data) ||
      AssignIfKind<GSEvent_RadialBlurEnd>(field, *m_Data) || AssignIfKind<GSEvent_CubeCtrl>(field, *m_Data);
}

void GSignal_EventData::ResolvePoint(GSocketInfo& socket, GDummy_Data& dummy) const {
  GObject* owner = Onwer();
  if (!owner) return;
  // The socket type wins over the dummy; the dummy is searched for only when the type is None.
  if (socket.m_SocketType != Type_Socket::None) socket.m_TargetBone.Reset(owner->GetSocketObj(socket.m_SocketType));
  else dummy.FindDummyObj(owner->GetGameObj());
}

// Rebuilding m_Data discards edits made to the live payload, so they must be saved with
// ReplaceBackUp before the cue is bound again.
void GSignal_EventData::InitData(GObject* owner) {
  GSignal_BaseData::InitData(owner);
  m_Signal->m_State = eState::Stop;
  // The live payload is the cue's own backup of its kind.
  m_Data = BackUpOfType();
  if (m_Type == eEventType::AniCamera_Start) {
    // The static_cast relies on BackUpField mapping AniCamera_Start to m_BkAniCam, which also
    // means m_Data is not null here. The two must change together.
    auto* camera = static_cast<GSEvent_AniCamera*>(m_Data.get());
    ResolvePoint(camera->CameraSocketInfo, camera->CamDummy);
    ResolvePoint(camera->TargetSocketInfo, camera->TargetDummy);
  }
}

void GSignal_EventData::CallAction() {
  GSignal_BaseData::CallAction();
  // The receiver gets a null payload for types without one. The cue keeps ownership of the payload
  // it passes.
  if (GObject* owner = Onwer()) owner->OnSignalEvent(m_Type, m_Data.get());
}
