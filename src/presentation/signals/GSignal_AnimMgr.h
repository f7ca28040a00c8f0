#pragma once
// The authoring tool's store of the cues of one kind for every animation of a
// model: live managers by animation name, written back into stored records
// when the tool is done. Nothing in the game uses it.

#include <boost/describe/class.hpp>

#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "presentation/signals/GSignal_BaseData.h"
#include "presentation/signals/GSignal_BkData.h"

class GSignal_AnimMgr : public engine::Behaviour {
 public:
  using eType = GSignal_BaseData::eType;

  GSignalManagerMap m_DicSigMgr;
  std::vector<std::string> m_ListAnimBack;
  std::vector<std::shared_ptr<GSignal_MgrBackUp>> m_ListSignalMgrBack;
  eType m_SignalType = eType::Effect;
  BOOST_DESCRIBE_CLASS(GSignal_AnimMgr, (), (m_ListAnimBack, m_ListSignalMgrBack, m_SignalType), (), ())

  virtual void Clear();
  virtual void Initialize() {}

  // Writes the managers back into the stored lists; with a filter only the
  // animations whose names contain it are kept written, the others dropped.
  void Serialize(const std::string& filter = {});
  void OnDestory() { Serialize(); }
  void OnDestroy() override { OnDestory(); }
  void DeSerialize(GObject* owner);
  void AddData(const std::string& name, std::shared_ptr<GSignal_Manager> manager);
  void DeleteData(const std::string& key) { m_DicSigMgr.erase(key); }
  std::shared_ptr<GSignal_Manager> GetSignalMgr(const std::string& key) const;

 private:
  std::vector<std::string> m_ListAnimBackRemove;
  std::vector<std::shared_ptr<GSignal_MgrBackUp>> m_ListSignalMgrBackRemove;
};
