/*
 * Keeps the folder prefixes as constant members of one shared object and offers a builder for each
 * kind of resource. The builders are const and only read these members, so a call leaves nothing
 * behind for the next one. Folder values end in a slash because the builders append the name
 * directly; a new folder must do the same.
 */
#pragma once
// The folders of every resource and the rules that build resource paths from the
// names the master data and callers supply. A resource path is relative to the
// resource root and has no extension; each folder here is one bundle on the
// patch server (every path of BuildEffectPath lies in effects.pack).

#include <string>

#include "core/GSingletoneByClass.h"
#include "masterdata/types/Type_Job.h"

class GPathUtil : public GSingletoneByClass<GPathUtil> {
  G_SINGLETONE_ATTRIBUTE(GSingletoneDestroyOrder::Default_After_2, "", true)
 public:
  // The parent of the three sound folders below, so battle sounds lie beside those folders, not in
  // one of their own.
  const std::string m_Sound_Battle = "Sound/";
  const std::string m_Sound_BGM = "Sound/BGM/";
  const std::string m_Sound_UI = "Sound/UI/";
  const std::string m_Sound_Voice = "Sound/VOICE/";
  const std::string m_FolderPlayer = "Player/";
  // Not a root folder: it is appended to m_FolderPlayer, giving "Player/Booster/".
  const std::string m_FolderBooster = "Booster/";
  const std::string m_FolderMonster = "Monster/";
  const std::string m_FolderMinion = "Minion/";
  const std::string m_FolderUI3dResPath = "UI3dRes/";
  const std::string m_FolderUI = "UI/";
  const std::string m_FolderBg = "BG/";
  const std::string m_FolderEffectPath = "Effects/";
  // Lies inside m_FolderUI, so Build3dCardPath("Ace") and BuildUIPath("Card/Ace") both give
  // "UI/Card/Ace".
  const std::string m_Folder3DUI = "UI/Card/";
  const std::string m_TutorialFSM = "TutorialFSM/";
  const std::string m_PhaseFSM = "PhaseFSM/";
  const std::string m_QuestFSM = "QuestFSM/";
  const std::string m_Env = "BG_ENV/";
  // A resource name, not a folder, hence no slash at its end; BuildMonsterDummyRes puts it behind
  // m_FolderMonster.
  const std::string m_DummyMonsterRes = "DummyMonsterRes";
  const std::string m_TextureCard = "UI/Textures/Cards/";
  const std::string m_TextureMob = "UI/Textures/Monsters/";
  const std::string m_TexturePlayer = "UI/Textures/Player/";
  const std::string m_TextureItem = "UI/Textures/Item/";
  const std::string m_TextureShop = "UI/Textures/Shop/";
  const std::string m_TextureHolyStone = "UI/Textures/HolyStones/";
  const std::string m_TextureMap = "UI/Textures/Map/";
  // Put in front by BuildPlayerAnimDir alone; the other builders give paths without it.
  const std::string m_FolderBaseRes = "Assets/ResourceData/";
  // Held for the game camera; no rule reads it.
  const std::string m_GameCameraPath = "Camera/GameCamera";

  // An empty name gives the bare folder "UI/", so the result is never empty.
  std::string BuildUIPath(const std::string& name) const;
  // Empty text for an empty name.
  std::string BuildUI3dResPath(const std::string& name) const;
  std::string Build3dCardPath(const std::string& name) const;
  std::string BuildCardTexPath(const std::string& name) const;
  std::string BuildMonsterTexPath(const std::string& name) const;
  std::string BuildPlayerTexPath(const std::string& name) const;
  std::string BuildItemTexPath(const std::string& name) const;
  std::string BuildShopTexPath(const std::string& name) const;
  std::string BuildHolystoneTexPath(const std::string& name) const;
  std::string BuildMapTexPath(const std::string& name) const;
  std::string BuildPlayerPath(Type_Job jobType, const std::string& name) const;
  std::string BuildPlayerBodyPath(Type_Job jobType, const std::string& name) const;
  std::string BuildPlayerWeaponPath(Type_Job jobType, const std::string& name) const;
  // The job is accepted but not used; the result depends on the name alone.
  std::string BuildPlayerBoosterPath(Type_Job jobType, const std::string& name) const;
  std::string BuildPlayerAnimPath(Type_Job jobType, const std::string& name) const;
  // A folder below m_FolderBaseRes; a caller adding a file name must add the slash first.
  std::string BuildPlayerAnimDir(Type_Job jobType) const;
  // Empty text for an empty name; folderName is not tested.
  std::string BuildMonsterPath(const std::string& folderName, const std::string& name) const;
  // Does no test for empty names, unlike BuildMonsterPath, so the separators are present in every
  // result.
  std::string BuildMonsterAnimPath(const std::string& folderName, const std::string& name,
                                   const std::string& animationName) const;
  std::string BuildMonsterDummyRes() const;
  std::string BuildMinionPath(const std::string& name) const;
  std::string BuildBgPath(const std::string& name) const;
  std::string BuildEnvPath(const std::string& name) const;
  // Empty text for an empty name or one that fails the path check; the second case also logs a
  // warning. BuildSoundBattle follows the same rule.
  std::string BuildEffectPath(const std::string& name) const;
  std::string BuildSoundBattle(const std::string& name) const;
  std::string BuildSoundBGM(const std::string& name) const;
  std::string BuildSoundUI(const std::string& name) const;
  std::string BuildSoundVoice(const std::string& name) const;
  std::string BuildTutorialPath(const std::string& name) const;
  std::string BuildPhasePath(const std::string& name) const;
  std::string BuildQuestPath(const std::string& name) const;

 private:
  // Lets the singletone base reach the private constructor, which keeps other code from making a
  // second object.
  friend class GSingletoneByClass<GPathUtil>;
  GPathUtil() = default;
};
