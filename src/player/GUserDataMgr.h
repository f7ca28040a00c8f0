#pragma once
// GUserDataMgr: the one store of account and player data for the running
// client: the character list and the selected character, the current and the
// previous field, currencies and stamina (VP) with their change subscribers,
// stage records and open-field reward progress, and the attendance state.
//
// Lifetime: a component singleton on a scene object of its own, created on
// first Get, kept across scene loads and logouts, destroyed by the singleton
// registry at quit. `Close` forgets the character data of a login (list, field,
// stage records) and keeps the selection, the currencies, the reward lists and
// the attendance state.
//
// Records: the list entries, stage records, reward entries and the attendance
// state are the records the message handlers parsed, kept by shared pointer and
// shared with whoever reads them. Lookups that miss return null (the player
// lookup with the warning "Find Fail Player Data Info. [{0}]").
//
// Subscribers: one callback list per value. Adding appends (twice added runs
// twice), removing takes out the last equal callback (same object and member
// function), notifying walks a copy taken at the call, so a subscriber that
// adds or removes during a notification changes the next one only.
//
// Stamina: the server sends every VP value; in the late per-frame step the
// store counts the seconds to the next server step down on unscaled engine
// time, one per second, and stops at 0 or at the cap of 100 VP. It never raises
// VP itself.
//
// Attendance: a local file per account login id ("LoginID_<id>.glf", the name
// sanitised by GLocalFile) records the day the client last started an
// attendance day and which of the two attendance windows was completed then.
// Main thread only.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include <boost/describe/class.hpp>

#include "core/EnumFlags.h"
#include "core/GSingletoneByComponent.h"
#include "engine/DateTime.h"
#include "engine/Delegate.h"
#include "engine/Routine.h"
#include "masterdata/types/Type_DifficultyBattle.h"
#include "masterdata/types/Type_Price.h"
#include "masterdata/types/Type_ScenarioField.h"
#include "core/codec/GDateTime.h"
#include "masterdata/tables/Item_ConstId.h"
#include "net/protocol/ModelEnums.h"

class DBC_Field;
struct GOpenFieldAreaReward;
struct GOpenFieldRewardInfo;
struct GPlayerData;
struct GStageClearInfo;
struct NDAttend;
struct PlayerDispData;

class GUserDataMgr : public GSingletoneByComponent<GUserDataMgr> {
 public:
  // The record of the attendance file.
  struct LoginRecord {
    enum class Flags : int32_t { None = 0, Normal = 1, Event = 2 };
    static constexpr const char* KEY = "LoginID";

    std::string Id;
    std::string LoginTimeStr;
    Flags Flag = Flags::None;

    // Sets the bits unless all of them are set already.
    void AddFlag(Flags flag);
    // True when every bit of `flag` is set.
    bool HasFlag(Flags flag) const;
    // Clears the bits only when all of them are set.
    void RemoveFlag(Flags flag);

    BOOST_DESCRIBE_CLASS(LoginRecord, (), (Id, LoginTimeStr, Flag), (), ())
  };

  using VPCallback = engine::Delegate<void(int32_t vp, int32_t seconds)>;
  using ValueCallback = engine::Delegate<void(int32_t value)>;

  static constexpr int32_t M_CHALLENGE_ACT_LV = 7;
  static constexpr int32_t M_ADVENTURE_ACTLV = 5;
  static constexpr int32_t DARKSTONE_ID = Item_ConstId::DarkStone;
  static constexpr int32_t ORIHARCON_ID = Item_ConstId::Oriharcon;
  static constexpr int32_t RELIC_BOXPIECE_ID = Item_ConstId::RelicBoxPiece;
  // Stamina from which the client stops counting down to the next step.
  static constexpr int32_t kVPRegenCap = 100;

  // --- Character list and selection --------------------------------------
  std::vector<std::shared_ptr<PlayerDispData>>& GetPlayerList() { return m_PlayerDataList; }
  void AddPlayerData(std::shared_ptr<PlayerDispData> data);
  void RemovePlayerListData(const std::shared_ptr<PlayerDispData>& data);
  void ClearPlayerList() { m_PlayerDataList.clear(); }
  std::shared_ptr<PlayerDispData> FindPlayer(uint32_t playerId) const;
  void SetPlayerDeleteDate(uint32_t playerId, std::optional<GDateTime> deleteTime);
  void SetPlayerSelect(uint32_t playerId);
  uint32_t GetPlayerSelect() const { return m_LastSelectPlayer; }
  std::shared_ptr<PlayerDispData> GetPlayerDispData() const { return m_PlayerDispData; }
  void SetPlayerId(uint64_t userId) { m_PlayerId = userId; }
  uint64_t GetPlayerId() const { return m_PlayerId; }
  void SetNewCharacter(uint32_t id) { m_NewCharacterId = id; }
  // The id stored by SetNewCharacter, once: the call resets it to 0.
  uint32_t GetNewCharacterId();
  // A model of a listed character for showing it, with a fresh local player id.
  std::shared_ptr<GPlayerData> ConvertPlayerData(const PlayerDispData& dispData) const;
  // The latest LastLogout of the listed characters; none when no entry has one.
  std::optional<GDateTime> GetLastLoginTime() const;
  // Server time now minus GetLastLoginTime; zero without one.
  engine::TimeSpan GetLastSpanTime() const;
  // Refreshes the character-selection window when it exists.
  void RunInitPreprocess();

  // --- Field ---------------------------------------------------------------
  bool SetCurrentField(int32_t fieldID, uint32_t instanceId);
  int32_t GetCurrentField() const { return m_CurrentField; }
  const DBC_Field* GetFieldTable() const { return m_CurrentFieldTable; }
  uint32_t CurFieldInstanceId() const { return m_CurrentFieldInstanceId; }
  void SetOldField(int32_t fieldID) { m_OldField = fieldID; }
  int32_t GetOldField() const { return m_OldField; }

  // --- Snapshots, counters, flags -------------------------------------------
  void SetCurrentLevExp(int32_t level, int32_t exp) {
    m_OldLevel = level;
    m_OldExp = exp;
  }
  void InitReviveOrderValue() { ReviveOrderValue = 0; }
  void IncreaseReviveOrderValue();
  bool IsCanRevive() const { return ReviveOrderValue < M_MAX_REVIVEORDERVALUE; }

  // Forgets the character data of the login.
  void Close();

  // --- Currencies and stamina ----------------------------------------------
  void UpdateVP(int32_t val, int32_t time);
  void UpdateGold(int32_t val);
  void UpdateCrystal(int32_t val);
  void UpdateDena(int32_t val);
  void UpdateMedal(int32_t val);
  void UpdateMileage(int32_t val);

  void AddVPTimeSubcriber(VPCallback callback) { m_VPTimeSubcriber.Add(std::move(callback)); }
  void RemoveVPTimeSubcriber(const VPCallback& callback) { m_VPTimeSubcriber.Remove(callback); }
  void AddGoldSubcriber(ValueCallback callback) { m_GoldSubcriber.Add(std::move(callback)); }
  void RemoveGoldSubcriber(const ValueCallback& callback) { m_GoldSubcriber.Remove(callback); }
  void AddCrystalSubcriber(ValueCallback callback) { m_CrystalSubcriber.Add(std::move(callback)); }
  void RemoveCrystalSubcriber(const ValueCallback& callback) { m_CrystalSubcriber.Remove(callback); }
  void AddDenaSubcriber(ValueCallback callback) { m_DenaSubcriber.Add(std::move(callback)); }
  void RemoveDenaSubcriber(const ValueCallback& callback) { m_DenaSubcriber.Remove(callback); }
  void AddMedalSubcriber(ValueCallback callback) { m_MedalSubcriber.Add(std::move(callback)); }
  void RemoveMedalSubcriber(const ValueCallback& callback) { m_MedalSubcriber.Remove(callback); }
  void AddMidNightSubcriber(engine::Action callback) { m_MidnightSubcriber.Add(std::move(callback)); }
  void RemoveMidnightSubcriber(const engine::Action& callback) { m_MidnightSubcriber.Remove(callback); }

  // How much of a price currency the player holds (items for the stones).
  int32_t GetGoodsCount(Type_Price price) const;

  // One countdown step: VPRegenTime − 1, then UpdateVP.
  void VPCount();
  // A routine that waits `time` seconds and performs one step (`vp` unused).
  engine::Routine VPCount(float time, int32_t vp);

  // --- Stage records and open-field rewards ---------------------------------
  void UpdateStageClearInfo(std::shared_ptr<GStageClearInfo> updateInfo);
  std::shared_ptr<GStageClearInfo> GetStageClearInfo(int32_t fieldIndex) const;
  const std::unordered_map<int32_t, std::shared_ptr<GStageClearInfo>>& GetStageClearInfos() const {
    return m_StageClearInfo;
  }
  void ClearStageClearInfo() { m_StageClearInfo.clear(); }
  int32_t GetScenarioFieldClearStars(Type_ScenarioField field) const;
  int32_t GetTrainClearStars() const;
  int32_t GetTrainClearScore() const;
  int32_t GetTrainMaxClearField() const;
  int32_t GetLastClearFieldByCurField(Type_DifficultyBattle diff) const;

  void UpdateStageRewardInfo(std::shared_ptr<GOpenFieldRewardInfo> data);
  int32_t GetTrainRewardIndex() const;
  int32_t GetOpenfieldRewardIndex(RewardCategoryType type, int32_t fieldId) const;
  int32_t GetOpenfieldStageEnterCount(Type_ScenarioField scenarioField) const;
  int32_t GetScenarioFieldEnterIndex(Type_ScenarioField field) const;
  int32_t GetArenaEnterCount() const;
  int32_t GetArenaRewardIndex() const;
  const std::vector<std::shared_ptr<GOpenFieldRewardInfo>>& GetStageRewards() const { return m_StageRewards; }

  void UpdateStageAreaRewardInfo(std::shared_ptr<GOpenFieldAreaReward> data);
  bool IsCanGetReward(int32_t areaID, int32_t diff) const;
  const std::vector<std::shared_ptr<GOpenFieldAreaReward>>& GetAreaRewards() const {
    return m_OpenFieldStageAreaRewards;
  }

  // --- Attendance ------------------------------------------------------------
  std::optional<LoginRecord> LoadAttendRecord(const std::string& addKey) const;
  void SaveAttendRecord(LoginRecord::Flags flag);
  void SaveAttendRecord(const engine::DateTime& time);
  // Marks an attendance window as completed today (`showed` is not read).
  void SaveAttendRecord(LoginRecord::Flags type, bool showed);
  void InitAttendRecord(const engine::DateTime& time);
  bool UpdateAttendance(std::shared_ptr<NDAttend> atten);
  void ShowAttendance();
  // Whether the attendance windows are due (set by character selection).
  bool IsAttendanceDue() const { return m_CanShowAttendanceWhenLoginRes; }
  const std::optional<engine::DateTime>& GetAttendedTime() const { return m_AttendedTime; }

  // "2016_3_7_9_5_0": year, month, day, hour, minute, second without leading zeros.
  static std::string ConvertDateTimeToStr(const engine::DateTime& time);
  // The reverse; none (with the reason in `error`) for a text that is not six
  // '_'-separated numbers of a valid date and time.
  static std::optional<engine::DateTime> ConvertStrToDateTime(const std::string& str, std::string* error = nullptr);
  // Two times are on one day when less than a day lies between them and they
  // share the day of the month.
  static bool IsSameDay(const engine::DateTime& now, const engine::DateTime& earlier);

  void LateUpdate() override;

  // --- Plain properties -------------------------------------------------------
  int32_t m_OldLevel = 0;
  int32_t m_OldExp = 0;
  int32_t OpenedSlotCount = 0;
  int32_t VP = 0;
  int32_t VPRegenTime = 0;
  int32_t Crystal = 0;
  int32_t Vip = 0;
  int32_t Medal = 0;
  int32_t Dena = 0;
  int32_t Gold = 0;
  int32_t Mileage = 0;
  std::shared_ptr<NDAttend> AttendanceInfo;
  GDateTime JoinDate;
  bool FirstLogin = false;
  bool LoginWait = false;
  bool AutoMove = false;
  int32_t ReviveOrderValue = 0;

  // Written and read directly by their users.
  std::string m_UserID;
  int32_t m_AdventureSelectIndex = 0;
  int32_t m_OldOpenFieldID = 0;
  const int32_t M_MAX_REVIVEORDERVALUE = 3;

 private:
  // The name of the attendance file of a login id.
  static std::string AttendFileName(const std::string& loginId);
  static std::string LoginId();
  static engine::DateTime Now();
  void WriteAttendRecord(const std::string& loginTimeStr, LoginRecord::Flags flag);

  bool m_CanShowAttendanceWhenLoginRes = false;
  std::optional<engine::DateTime> m_AttendedTime;
  std::vector<std::shared_ptr<PlayerDispData>> m_PlayerDataList;
  std::shared_ptr<PlayerDispData> m_PlayerDispData;
  uint64_t m_PlayerId = 0;
  uint32_t m_LastSelectPlayer = 0;
  const DBC_Field* m_CurrentFieldTable = nullptr;
  int32_t m_CurrentField = 0;
  uint32_t m_CurrentFieldInstanceId = 0;
  int32_t m_OldField = 0;
  std::unordered_map<int32_t, std::shared_ptr<GStageClearInfo>> m_StageClearInfo;
  engine::MulticastDelegate<void(int32_t, int32_t)> m_VPTimeSubcriber;
  engine::MulticastDelegate<void(int32_t)> m_GoldSubcriber;
  engine::MulticastDelegate<void(int32_t)> m_CrystalSubcriber;
  engine::MulticastDelegate<void(int32_t)> m_DenaSubcriber;
  engine::MulticastDelegate<void(int32_t)> m_MedalSubcriber;
  engine::MulticastDelegate<void(int32_t)> m_MileageSubcriber;
  engine::MulticastDelegate<void()> m_MidnightSubcriber;
  std::vector<std::shared_ptr<GOpenFieldRewardInfo>> m_StageRewards;
  std::vector<std::shared_ptr<GOpenFieldAreaReward>> m_OpenFieldStageAreaRewards;
  float m_SecTime = 0;
  uint32_t m_NewCharacterId = 0;
};
G_ENUM_FLAGS(GUserDataMgr::LoginRecord::Flags)
