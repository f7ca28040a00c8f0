#pragma once
// The registry of task groups by name. A group made here lives on a scene
// object of its own, kept across scene loads, until its run ends (it then
// removes itself and its name is free again) or until Clear, which stops every
// group and destroys its object without calling its finish callback.

#include <map>
#include <memory>
#include <string>

#include "core/GProgressPrint.h"
#include "core/GSingletoneByComponent.h"
#include "core/GTaskGroup.h"

class GTaskMgr : public GSingletoneByComponent<GTaskMgr> {
 public:
  // A new group under `name`, or none (with a Task log line) when the name is taken.
  GTaskGroup* MakeTaskGroup(const std::string& name, std::shared_ptr<GProgressPrint> print);
  // Unregisters the group and destroys its object (at the end of the frame).
  void RemoveGroup(GTaskGroup* taskGroup);
  void Clear();

  GTaskGroup* FindGroup(const std::string& name) const;
  size_t GetGroupCount() const { return m_TaskGroups.size(); }

 private:
  std::map<std::string, engine::Ref<GTaskGroup>> m_TaskGroups;
};
