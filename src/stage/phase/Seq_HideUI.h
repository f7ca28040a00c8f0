#pragma once
// A stage phase step that runs one named command of the interface's command
// registry with stored, typed arguments when its state begins (whatever its
// name says, any registered command). The command is resolved from
// `m_strCommand` when the state begins, until it is found; its arguments must
// match the command's parameters in count and type, or a warning is logged and
// nothing runs.
//
// Each argument keeps its type and value also as text, for the template: the
// text form is made before the graph is written and read back once its fields
// are set. Types come from a closed list: int ("System.Int32"), float
// ("System.Single"), bool ("System.Boolean"), string ("System.String"), the
// engine's 2D and 3D vectors ("engine.Vector2, engine", "engine.Vector3,
// engine") and the enumerations registered with RegisterArgumentEnum (their
// full name, a comma, a blank and their namespace). Any other type name
// leaves the argument without a type. Numbers are written and read in the
// fixed culture ("." for decimals); vectors as "x|y(|z)"; enumerations by
// value name. A number or flag that does not read takes its zero value, and a
// vector or enumeration text that does not read leaves no value, each with the
// interface warning "Seq_HideUI Parse Error".

#include <boost/describe/class.hpp>

#include <any>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/EnumNames.h"
#include "core/GUtil_Parse.h"
#include "engine/SerializationCallbacks.h"
#include "stage/phase/AddBehaviourMenu.h"
#include "stage/phase/StateBehaviour.h"

namespace GCommandHandlerSystem {
class GCommandHandler;
}  // namespace GCommandHandlerSystem

namespace Phase {

// One argument of the command, in call order.
struct __stMethodsInfo {
  __stMethodsInfo() = default;
  __stMethodsInfo(std::string name, const GType* type) : mType(type), mName(std::move(name)) {}
  void SetValue(std::any value) { mValue = std::move(value); }

  const GType* mType = nullptr;  // not stored
  std::any mValue;               // not stored
  std::string mName;             // the parameter's name, for the editor
  std::string _mType;
  std::string _mValue;
};
BOOST_DESCRIBE_STRUCT(__stMethodsInfo, (), (mName, _mType, _mValue))

class Seq_HideUI : public StateBehaviour, public engine::SerializationCallbackReceiver {
 public:
  static constexpr AddBehaviourMenu kAddBehaviourMenu{"UI/HIdeUI"};

  // Authoring: resolves the command; without one the argument list is emptied.
  void Init() override;
  void OnStateBegin() override;
  int32_t GetNextStateID() override { return m_NextSequence.stateID; }

  void OnBeforeSerialize() override;
  void OnAfterDeserialize() override;

  // The closed list of argument types: an enumeration joins it (for the
  // running engine) with its name table.
  template <NamedEnum E>
  static void RegisterArgumentEnum();
  // The type stored under a name (its full name before the comma is enough),
  // or null; the name a type is stored under, empty for one outside the list.
  static const GType* FindArgumentType(std::string_view storedName);
  static std::string ArgumentTypeName(const GType& type);

  StateLink m_NextSequence;
  std::string m_strCommand;
  std::vector<__stMethodsInfo> m_listMethodsInfo;

  BOOST_DESCRIBE_CLASS(Seq_HideUI, (StateBehaviour), (m_NextSequence, m_strCommand, m_listMethodsInfo), (), ())

 private:
  struct EnumArgument {
    const GType* type;
    std::string storedName;
    std::span<const EnumNameEntry> names;
    std::function<std::any(int64_t)> fromNumber;
    std::function<bool(const std::any&, int64_t&)> toNumber;
  };
  static void AddEnumArgument(EnumArgument argument);
  static const EnumArgument* FindEnum(const GType& type);

  static void ToText(__stMethodsInfo& info);
  static void FromText(__stMethodsInfo& info);
  bool ArgumentsFit() const;

  std::shared_ptr<GCommandHandlerSystem::GCommandHandler> mCommandHander;  // not stored
};

template <NamedEnum E>
void Seq_HideUI::RegisterArgumentEnum() {
  std::string full(engine::TypeName<E>());
  for (size_t at = full.find("::"); at != std::string::npos; at = full.find("::")) full.replace(at, 2, ".");
  const size_t dot = full.rfind('.');
  const std::string space = dot == std::string::npos ? std::string() : full.substr(0, dot);
  AddEnumArgument(EnumArgument{
      &GType::Of<E>(), space == "System" ? full : full + ", " + space, EnumNameEntries(E{}),
      [](int64_t v) { return std::any(static_cast<E>(v)); },
      [](const std::any& a, int64_t& out) {
        const E* e = std::any_cast<E>(&a);
        if (e) out = static_cast<int64_t>(*e);
        return e != nullptr;
      }});
}

}  // namespace Phase
