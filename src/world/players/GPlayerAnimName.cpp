/*
 * Turns a job and an action into a clip name. Lookups by action go through a per-job list that is
 * filled on demand and then indexed by the action's number; names given as text only get the job's
 * tag put in front and are not stored.
 */
#include "world/players/GPlayerAnimName.h"

#include "core/GLog.h"

namespace {
std::string JobTag(Type_Job job) { return "CH_" + ToString(job) + "_"; }
const std::string kEmpty;
}  // namespace

std::vector<std::string> GPlayerAnimName::BuildPlayerAnimList(Type_Job jobType) const {
  std::vector<std::string> list;
  list.reserve(kCount);
  // kNames and eAnim expand from one macro list numbered 0 to 42 in order, so a name's place here
  // equals its action's value.
  for (std::string_view name : kNames) list.push_back(BuildAnimName(jobType, name));
  return list;
}

const std::string& GPlayerAnimName::GetAnimName(Type_Job jobType, eAnim enumValue) {
  auto it = m_AnimNameList.find(jobType);
  // A std::map node does not move when other jobs are added, so references handed out earlier stay
  // valid.
  if (it == m_AnimNameList.end()) it = m_AnimNameList.emplace(jobType, BuildPlayerAnimList(jobType)).first;
  const auto index = static_cast<size_t>(enumValue);
  // A negative action becomes a huge size_t, so this one test covers both ends of the range.
  if (index >= it->second.size()) {
    GLog::LogWarning("GetAnimName out of range. {0} {1}", jobType, static_cast<int32_t>(enumValue));
    return kEmpty;
  }
  return it->second[index];
}

std::string GPlayerAnimName::BuildAnimName(Type_Job jobType, std::string_view animName) const {
  return JobTag(jobType) + std::string(animName);
}

std::string GPlayerAnimName::RemoveHeadTag(Type_Job jobType, const std::string& animationName) const {
  const std::string tag = JobTag(jobType);
  if (animationName.compare(0, tag.size(), tag) != 0) {
    GLog::LogWarning("RemoveHeadTag name without its job tag. {0} {1}", tag, animationName);
    return animationName;
  }
  return animationName.substr(tag.size());
}
