/*
 * Joins fixed folders and supplied names into path text without looking for the resource itself.
 * Names get one of three treatments: plain joining, where an empty name leaves the bare prefix;
 * OrEmpty, which turns an empty name into empty text; and Inside, which also rejects a name that
 * fails the path check. Callers can therefore test for empty text only with builders of the last
 * two kinds and BuildMonsterPath.
 */
#include "startup/GPathUtil.h"

#include "core/GLog.h"
#include "engine/Resources.h"

namespace {
// folder + name, or empty text for an empty name.
std::string OrEmpty(const std::string& folder, const std::string& name) { return name.empty() ? std::string() : folder + name; }
std::string Job(Type_Job job) { return ToString(job); }
// folder + name for a name the master data supplies: it must stay inside the
// folder (a plain relative path); another gives the empty text and a warning.
std::string Inside(const std::string& folder, const std::string& name) {
  // An empty name returns before the path check, so it gives no warning; only a name that is
  // present but not valid is logged.
  if (name.empty()) return std::string();
  if (!engine::Resources::IsValidPath(name)) {
    GLog::LogWarning("resource name leaves its folder. {0} {1}", folder, name);
    return std::string();
  }
  return folder + name;
}
}  // namespace

// An empty name gives "UI/" here, not empty text; the texture builders below behave alike.
std::string GPathUtil::BuildUIPath(const std::string& name) const { return m_FolderUI + name; }
std::string GPathUtil::BuildUI3dResPath(const std::string& name) const { return OrEmpty(m_FolderUI3dResPath, name); }
std::string GPathUtil::Build3dCardPath(const std::string& name) const { return OrEmpty(m_Folder3DUI, name); }
std::string GPathUtil::BuildCardTexPath(const std::string& name) const { return m_TextureCard + name; }
std::string GPathUtil::BuildMonsterTexPath(const std::string& name) const { return m_TextureMob + name; }
std::string GPathUtil::BuildPlayerTexPath(const std::string& name) const { return m_TexturePlayer + name; }
std::string GPathUtil::BuildItemTexPath(const std::string& name) const { return m_TextureItem + name; }
std::string GPathUtil::BuildShopTexPath(const std::string& name) const { return m_TextureShop + name; }
std::string GPathUtil::BuildHolystoneTexPath(const std::string& name) const { return m_TextureHolyStone + name; }
std::string GPathUtil::BuildMapTexPath(const std::string& name) const { return m_TextureMap + name; }

// The job's text names the subfolder: for a job whose text is "Knight", the name "Body01" gives
// "Player/Knight/Body01".
std::string GPathUtil::BuildPlayerPath(Type_Job jobType, const std::string& name) const {
  return m_FolderPlayer + Job(jobType) + "/" + name;
}
std::string GPathUtil::BuildPlayerBodyPath(Type_Job jobType, const std::string& name) const {
  return BuildPlayerPath(jobType, name);
}
std::string GPathUtil::BuildPlayerWeaponPath(Type_Job jobType, const std::string& name) const {
  return BuildPlayerPath(jobType, name);
}
// The job plays no part: boosters share one folder, so "Wing" gives "Player/Booster/Wing" for
// every job.
std::string GPathUtil::BuildPlayerBoosterPath(Type_Job /*jobType*/, const std::string& name) const {
  return m_FolderPlayer + m_FolderBooster + name;
}
// The job's text appears twice, as folder and as file prefix: "Knight" with "Run" gives
// "Player/Knight/Knight_Run".
std::string GPathUtil::BuildPlayerAnimPath(Type_Job jobType, const std::string& name) const {
  return m_FolderPlayer + Job(jobType) + "/" + Job(jobType) + "_" + name;
}
// Unlike the other results, this one starts with m_FolderBaseRes and names a folder, without a
// slash at its end.
std::string GPathUtil::BuildPlayerAnimDir(Type_Job jobType) const { return m_FolderBaseRes + m_FolderPlayer + Job(jobType); }

std::string GPathUtil::BuildMonsterPath(const std::string& folderName, const std::string& name) const {
  return name.empty() ? std::string() : m_FolderMonster + folderName + "/" + name;
}
// The animation is a suffix of the monster's name: "Slime", "Slime01" and "Idle" give
// "Monster/Slime/Slime01_Idle".
std::string GPathUtil::BuildMonsterAnimPath(const std::string& folderName, const std::string& name,
                                            const std::string& animationName) const {
  return m_FolderMonster + folderName + "/" + name + "_" + animationName;
}
std::string GPathUtil::BuildMonsterDummyRes() const { return m_FolderMonster + m_DummyMonsterRes; }
std::string GPathUtil::BuildMinionPath(const std::string& name) const { return OrEmpty(m_FolderMinion, name); }
std::string GPathUtil::BuildBgPath(const std::string& name) const { return OrEmpty(m_FolderBg, name); }
std::string GPathUtil::BuildEnvPath(const std::string& name) const { return OrEmpty(m_Env, name); }
// Effects and battle sounds are the two kinds that go through Inside, so empty text here can mean
// a rejected name as well as an empty one.
std::string GPathUtil::BuildEffectPath(const std::string& name) const { return Inside(m_FolderEffectPath, name); }
std::string GPathUtil::BuildSoundBattle(const std::string& name) const { return Inside(m_Sound_Battle, name); }
std::string GPathUtil::BuildSoundBGM(const std::string& name) const { return OrEmpty(m_Sound_BGM, name); }
std::string GPathUtil::BuildSoundUI(const std::string& name) const { return OrEmpty(m_Sound_UI, name); }
std::string GPathUtil::BuildSoundVoice(const std::string& name) const { return OrEmpty(m_Sound_Voice, name); }
std::string GPathUtil::BuildTutorialPath(const std::string& name) const { return OrEmpty(m_TutorialFSM, name); }
std::string GPathUtil::BuildPhasePath(const std::string& name) const { return OrEmpty(m_PhaseFSM, name); }
std::string GPathUtil::BuildQuestPath(const std::string& name) const { return OrEmpty(m_QuestFSM, name); }
