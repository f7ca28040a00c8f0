#pragma once
// Named shortcut commands: master-data text such as "Card_Sell" or
// "Show_AdventureWindow 1 KO_KR text 0.5" turned into a call.
//
// Contract:
// - One process-wide registry of handlers in registration order. An owner
//   class lists its verbs in a static table (`static const
//   GCommandHandlerSystem::GCommandTable<T>& CommandTable()`, in declaration
//   order); RegisterCommandHandlers(obj) appends one handler per verb.
//   Registering an owner twice doubles its handlers; lookups take the first.
// - A handler holds its owner weakly: it never keeps it alive, and once the
//   owner is destroyed it stays listed and calling it does nothing.
// - Lookup ignores case (ASCII). The grammar: words separated by spaces only;
//   a word in double quotes keeps its spaces; an unclosed quote makes the rest
//   one word; a quote inside a word is an ordinary character.
// - Invoke converts the words after the verb to the verb's typed parameters
//   (GUtil::TryParse); a missing or bad word refuses the call (false, nothing
//   called); words beyond the parameters are ignored. A call that ran answers
//   true whatever the verb did.
// Main thread only; no lock.

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/GUtil_Parse.h"
#include "engine/Object.h"

namespace GCommandHandlerSystem {

// The mark of an operation that is a verb; registration reads Description only.
struct GCommandHandlerAttribute {
  std::string Name;
  std::string Description;
  std::string Helper;
};

// The bound operation of a verb: its name, its typed parameters and the call
// on an owner (true when the call produced a result object).
struct GCommandMethod {
  std::string Name;
  std::vector<const GType*> Parameters;
  std::function<bool(engine::Object* owner, const std::vector<std::any>& arguments)> Call;
};

// One verb of an owner class T: its operation and its marks.
template <class T>
struct GCommandVerb {
  GCommandMethod Method;
  std::vector<GCommandHandlerAttribute> Marks;
};

template <class T>
using GCommandTable = std::vector<GCommandVerb<T>>;

// A verb `name` of T bound to a member function, with one mark.
template <class T, class R, class... P>
GCommandVerb<T> Verb(std::string name, std::string description, R (T::*fn)(P...)) {
  GCommandVerb<T> verb;
  verb.Method.Name = std::move(name);
  verb.Method.Parameters = {&GType::Of<std::remove_cvref_t<P>>()...};
  verb.Method.Call = [fn](engine::Object* owner, const std::vector<std::any>& arguments) -> bool {
    if (arguments.size() < sizeof...(P)) return false;
    T* self = static_cast<T*>(owner);
    return [&]<size_t... I>(std::index_sequence<I...>) {
      if constexpr (std::is_void_v<R>) {
        (self->*fn)(std::any_cast<std::remove_cvref_t<P>>(arguments[I])...);
        return false;
      } else {
        (void)(self->*fn)(std::any_cast<std::remove_cvref_t<P>>(arguments[I])...);
        return true;
      }
    }(std::index_sequence_for<P...>{});
  };
  verb.Marks.push_back(GCommandHandlerAttribute{{}, std::move(description), {}});
  return verb;
}

class GCommandHandler {
 public:
  GCommandHandler(std::string commandName, std::string description, engine::Object* owner, std::string type,
                  GCommandMethod method);

  const std::string& CommandName() const { return _commandName; }
  const std::string& Description() const { return _decription; }
  engine::Object* ObjectReference() const { return _objectReference.Get(); }
  const GCommandMethod& MethodInfo() const { return _methodInfo; }
  const std::string& Type() const { return _type; }
  const std::vector<const GType*>& Parameters() const { return _methodInfo.Parameters; }
  // True when `otherObject` is the owner the handler still holds.
  bool Equals(const engine::Object* otherObject) const;

  // `args` holds the verb in place 0 and its argument words after it.
  bool Invoke(const std::vector<std::string>& args) const;
  // Calls the operation with converted values; false when the owner is gone
  // or the operation gives no result.
  bool _Invoke(const std::vector<std::any>& arguments) const;

 private:
  std::string _commandName;
  std::string _decription;
  engine::Ref<engine::Object> _objectReference;
  GCommandMethod _methodInfo;
  std::string _type;
};

class GCommandHandlers {
 public:
  template <class T>
  static void RegisterCommandHandlers(T* obj) {
    if (!obj) return;
    for (const GCommandVerb<T>& verb : T::CommandTable())
      for (const GCommandHandlerAttribute& mark : verb.Marks)
        Add(std::make_shared<GCommandHandler>(verb.Method.Name, mark.Description, obj,
                                              std::string(engine::ShortTypeName<T>()), verb.Method));
  }
  // Drops the handlers whose owner still lives and is `obj`.
  static void UnregisterGCommandHandlers(const engine::Object* obj);

  static std::shared_ptr<GCommandHandler> GetCommandHandler(std::string_view commandName);
  static std::vector<std::shared_ptr<GCommandHandler>> FindMatchingCommands(std::string_view partialCommand);
  static std::vector<std::shared_ptr<GCommandHandler>> Handlers();

  static std::vector<std::string> ParseCommand(std::string_view text);
  // False for a text without a word or without a handler for its first word.
  static bool Invoke(std::string_view strCommand);

  // Empties the registry (the end of a test).
  static void Clear();

 private:
  static void Add(std::shared_ptr<GCommandHandler> handler);
};

}  // namespace GCommandHandlerSystem

using GCommandHandlerSystem::GCommandHandlers;
