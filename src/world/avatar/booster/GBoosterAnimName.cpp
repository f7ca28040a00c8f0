/*
 * Builds a booster's clip names from its item row and finds them by motion. The enum value is the
 * index into the list, so the names must stay in the order of the shared value macro.
 */
#include "world/avatar/booster/GBoosterAnimName.h"

#include "core/GFormat.h"
#include "core/GLog.h"
#include "masterdata/tables/DBC_Item.h"

namespace {
constexpr std::string_view kAnimNames[] = {
#define G_BOOSTER_ANIM_NAME(name, value) #name,
    G_BOOSTER_ANIM_VALUES(G_BOOSTER_ANIM_NAME)
#undef G_BOOSTER_ANIM_NAME
};
}  // namespace

std::vector<std::string> GBoosterAnimName::BuildAnimList(int32_t tableId) {
  const DBC_Item* row = DBC_Item::GetById(tableId);
  if (!row) {
    GLog::LogWarning("table find fail. DBC_Item[{0}]", tableId);
    return {};
  }
  std::vector<std::string> names;
  // eMax is in the macro too, so six names result: a PrefabRight of "X" gives
  // "X_Stand_BoosterStart" first and "X_eMax" last.
  for (std::string_view motion : kAnimNames) names.push_back(GFormat::Format("{0}_{1}", row->PrefabRight, motion));
  return names;
}

std::string GBoosterAnimName::GetAnimName(eAnim anim) const {
  const auto index = static_cast<size_t>(anim);
  if (m_AnimNameList.size() > 4 && index < m_AnimNameList.size()) return m_AnimNameList[index];
  GLog::LogWarning("BoosterItem AnimNameList Count Fail. {0} - {1}", m_AnimNameList.size(),
                   index < std::size(kAnimNames) ? kAnimNames[index] : std::string_view("?"));
  return "";
}
