/*
 * Owns one badge object per kind, made when the kind is first asked for, and tells the observers
 * of a kind whenever it is added to, removed from, modified or cleared. Each of these calls
 * fetches the badge, lets it change itself where there is something to change, and ends in
 * UpdateNotify, which hands the badge to the observers. Badges of the left menu call back in here
 * for OpenFieldLeft during their own change, so these calls can nest.
 */
#include "player/badges/GNewMarkMgr.h"

#include <algorithm>

#include "core/GLog.h"
#include "player/badges/GNewMarkInfo_Attendance.h"
#include "player/badges/GNewMarkInfo_Card.h"
#include "player/badges/GNewMarkInfo_Challenge.h"
#include "player/badges/GNewMarkInfo_Chat.h"
#include "player/badges/GNewMarkInfo_EventAttandance.h"
#include "player/badges/GNewMarkInfo_Friend.h"
#include "player/badges/GNewMarkInfo_Guild.h"
#include "player/badges/GNewMarkInfo_Item.h"
#include "player/badges/GNewMarkInfo_Mail.h"
#include "player/badges/GNewMarkInfo_Membership.h"
#include "player/badges/GNewMarkInfo_Mission.h"
#include "player/badges/GNewMarkInfo_MonsterBook.h"
#include "player/badges/GNewMarkInfo_OpenBuff.h"
#include "player/badges/GNewMarkInfo_OpenLeft.h"
#include "player/badges/GNewMarkInfo_Party.h"
#include "player/badges/GNewMarkInfo_Rank.h"
#include "player/badges/GNewMarkInfo_RecommendedProducts.h"
#include "player/badges/GNewMarkInfo_Store.h"
#include "player/badges/GNewMarkInfo_TopOption.h"

// Drops the registrations along with the badges, so observers from before must register again; the
// badges are made anew on demand.
void GNewMarkMgr::OnCreateInstance() {
  m_Observers.clear();
  m_Infos.clear();
}

// Only builds the object; AddInfo calls Create and stores it. A kind without a case gets the plain
// base badge, so the result is never null.
std::unique_ptr<GNewMarkInfo> GNewMarkMgr::MakeInfo(NewMarkType type) {
  switch (type) {
    case NewMarkType::Item: return std::make_unique<GNewMarkInfo_Item>();
    case NewMarkType::Card: return std::make_unique<GNewMarkInfo_Card>();
    case NewMarkType::Store: return std::make_unique<GNewMarkInfo_Store>();
    case NewMarkType::Challenge: return std::make_unique<GNewMarkInfo_Challenge>();
    case NewMarkType::EventAttendance: return std::make_unique<GNewMarkInfo_EventAttandance>();
    case NewMarkType::GrowthPackage: return std::make_unique<GNewMarkInfo_GrowthPackage>();
    case NewMarkType::MonthPackage: return std::make_unique<GNewMarkInfo_MonthPackage>();
    case NewMarkType::OpenFieldBuff: return std::make_unique<GNewMarkInfo_OpenBuff>();
    case NewMarkType::MonsterBook: return std::make_unique<GNewMarkInfo_MonsterBook>();
    case NewMarkType::Rank: return std::make_unique<GNewMarkInfo_Rank>();
    case NewMarkType::Party: return std::make_unique<GNewMarkInfo_Party>();
    case NewMarkType::Guild: return std::make_unique<GNewMarkInfo_Guild>();
    case NewMarkType::Mission: return std::make_unique<GNewMarkInfo_Mission>();
    case NewMarkType::RecommendedProducts: return std::make_unique<GNewMarkInfo_RecommendedProducts>();
    case NewMarkType::Mail: return std::make_unique<GNewMarkInfo_Mail>();
    case NewMarkType::Membership: return std::make_unique<GNewMarkInfo_Membership>();
    case NewMarkType::TopBarOption: return std::make_unique<GNewMarkInfo_TopOption>();
    case NewMarkType::Attendance: return std::make_unique<GNewMarkInfo_Attendance>();
    case NewMarkType::OpenFieldLeft: return std::make_unique<GNewMarkInfo_OpenLeft>();
    case NewMarkType::Friend: return std::make_unique<GNewMarkInfo_Friend>();
    case NewMarkType::Chat: return std::make_unique<GNewMarkInfo_Chat>();
    default: return std::make_unique<GNewMarkInfo>();  // None, Forge, Adventrue, Max and any other value
  }
}

// Makes the badge and its observer list together, which RegObserver relies on. A kind that already
// exists is returned as it is, without a second Create.
GNewMarkInfo* GNewMarkMgr::AddInfo(NewMarkType type) {
  if (auto it = m_Infos.find(type); it != m_Infos.end()) return it->second.get();
  std::unique_ptr<GNewMarkInfo> info = MakeInfo(type);
  // The badge is not in the map yet, so a Create that asked the manager for its own kind would
  // start over without end.
  info->Create();
  // Taken before the move below, which leaves info null. The badge lives on the heap, so the
  // pointer stays good while other kinds are added.
  GNewMarkInfo* raw = info.get();
  m_Infos.emplace(type, std::move(info));
  if (m_Observers.count(type)) GLog::LogWarning("already has info. {0}", type);
  else m_Observers.emplace(type, std::vector<INewMarkNotify*>());
  return raw;
}

GNewMarkInfo* GNewMarkMgr::GetInfo(NewMarkType type) {
  if (auto it = m_Infos.find(type); it != m_Infos.end()) return it->second.get();
  return AddInfo(type);
}

// A left-menu badge such as Party counts up the summary inside its own add, so the observers of
// OpenFieldLeft are told before those of the kind itself.
void GNewMarkMgr::OnAddNewData(NewMarkType type, const std::any& customData) {
  GNewMarkInfo* info = GetInfo(type);
  if (!info) return GLog::LogWarning("GetInfo fail. {0}", type);
  info->OnAddNewData(customData);
  UpdateNotify(type);
}

void GNewMarkMgr::OnRemoveNewData(NewMarkType type, const std::any& customData) {
  GNewMarkInfo* info = GetInfo(type);
  if (!info) return GLog::LogWarning("GetInfo fail. {0}", type);
  info->OnRemoveNewData(customData);
  UpdateNotify(type);
}

// Neither the data nor the badge is touched. This serves kinds that read their answer elsewhere,
// such as Mail with its server flag: the observers just ask again.
void GNewMarkMgr::OnModifyData(NewMarkType type, const std::any&) { UpdateNotify(type); }

// Observers are told even if the badge held nothing.
void GNewMarkMgr::ClearInfo(NewMarkType type) {
  GNewMarkInfo* info = GetInfo(type);
  if (!info) return GLog::LogWarning("GetInfo fail. {0}", type);
  info->Clear();
  UpdateNotify(type);
}

// The same observer may be registered twice and is then called twice per update. It isn't called
// on registering, so it has to ask for the present state itself. The list holds plain pointers, so
// an observer must unregister before it is destroyed.
void GNewMarkMgr::RegObserver(NewMarkType type, INewMarkNotify* observer) {
  if (!m_Observers.count(type)) AddInfo(type);
  auto it = m_Observers.find(type);
  if (it == m_Observers.end()) return GLog::LogWarning("find fail observer list. {0}", type);
  it->second.push_back(observer);
}

void GNewMarkMgr::UnregObserver(NewMarkType type, INewMarkNotify* observer) {
  if (!m_Observers.count(type)) AddInfo(type);
  auto it = m_Observers.find(type);
  if (it == m_Observers.end()) return GLog::LogWarning("find fail observer list. {0}", type);
  auto& list = it->second;
  // Takes off one registration only; an observer that isn't listed is ignored.
  if (auto at = std::find(list.begin(), list.end(), observer); at != list.end()) list.erase(at);
}

void GNewMarkMgr::UpdateNotify(NewMarkType type) {
  GNewMarkInfo* info = GetInfo(type);
  if (!info) return GLog::LogWarning("GetInfo fail. {0}", type);
  // Walks a copy, because an observer may register or unregister during its call and so change the
  // live list. One that registers during the walk is first told at the next update.
  const std::vector<INewMarkNotify*> snapshot = m_Observers[type];
  for (size_t i = 0; i < snapshot.size(); ++i) {
    // An observer unregistered by an earlier one during this walk is skipped;
    // one registered twice keeps as many calls as it still has registrations.
    const auto& live = m_Observers[type];
    // Counts the places this observer had earlier in the copy. With A, A, B, if A unregisters once
    // in its first call, the second A has 1 earlier place against 1 live registration and is
    // skipped, while B has 0 against 1 and is called.
    const auto told = static_cast<size_t>(std::count(snapshot.begin(), snapshot.begin() + static_cast<std::ptrdiff_t>(i), snapshot[i]));
    if (static_cast<size_t>(std::count(live.begin(), live.end(), snapshot[i])) <= told) continue;
    snapshot[i]->OnUpdateData(info);
  }
}

// Returns a copy, and unlike GetInfo doesn't create a kind that was never used.
std::vector<INewMarkNotify*> GNewMarkMgr::GetObservers(NewMarkType type) const {
  auto it = m_Observers.find(type);
  return it == m_Observers.end() ? std::vector<INewMarkNotify*>() : it->second;
}
