/*
 * Turns a line of text into a call on a registered object. GCommandHandlers::Invoke splits the
 * text into words, finds the first handler whose name matches the first word, and passes it all
 * the words; the handler converts them to typed values and calls the bound operation on its owner.
 * All lookups share one registry, whose order decides between handlers of the same name.
 */
#include "core/GCommandHandlers.h"
#include "engine/AsciiText.h"

#include <algorithm>

namespace GCommandHandlerSystem {

namespace {

std::vector<std::shared_ptr<GCommandHandler>>& Registry() {
  static std::vector<std::shared_ptr<GCommandHandler>> handlers;
  return handlers;
}

}  // namespace

GCommandHandler::GCommandHandler(std::string commandName, std::string description, engine::Object* owner,
                                 std::string type, GCommandMethod method)
    : _commandName(std::move(commandName)),
      _decription(std::move(description)),
      _objectReference(owner),
      _methodInfo(std::move(method)),
      _type(std::move(type)) {}

bool GCommandHandler::Equals(const engine::Object* otherObject) const {
  const engine::Object* owner = _objectReference.Get();
  // The null test keeps a null otherObject from matching handlers whose owner is gone. Such
  // handlers therefore survive UnregisterGCommandHandlers and stay until Clear.
  return owner && owner == otherObject;
}

bool GCommandHandler::Invoke(const std::vector<std::string>& args) const {
  const std::vector<const GType*>& parameters = _methodInfo.Parameters;
  std::vector<std::any> values(parameters.size());
  for (size_t i = 0; i < parameters.size(); ++i) {
    // Word 0 is the verb, so parameter i reads word i + 1: with two parameters and two words, i =
    // 1 fails because 2 >= 2. Every value is converted before the call, so a bad last word leaves
    // no partial effect.
    if (i + 1 >= args.size()) return false;
    if (!GUtil::TryParse(*parameters[i], args[i + 1], values[i])) return false;
  }
  // The result is dropped on purpose: _Invoke also answers false for an operation that returns
  // void.
  _Invoke(values);
  return true;
}

bool GCommandHandler::_Invoke(const std::vector<std::any>& arguments) const {
  engine::Object* owner = _objectReference.Get();
  if (!owner || !_methodInfo.Call) return false;
  return _methodInfo.Call(owner, arguments);
}

void GCommandHandlers::Add(std::shared_ptr<GCommandHandler> handler) { Registry().push_back(std::move(handler)); }

void GCommandHandlers::UnregisterGCommandHandlers(const engine::Object* obj) {
  auto& handlers = Registry();
  std::erase_if(handlers, [obj](const auto& h) { return h->Equals(obj); });
}

std::shared_ptr<GCommandHandler> GCommandHandlers::GetCommandHandler(std::string_view commandName) {
  // A quoted empty first word reaches this point as an empty name and finds nothing.
  if (commandName.empty()) return nullptr;
  const std::string wanted = engine::ascii::ToLower(commandName);
  for (const auto& h : Registry())
    if (engine::ascii::ToLower(h->CommandName()) == wanted) return h;
  return nullptr;
}

std::vector<std::shared_ptr<GCommandHandler>> GCommandHandlers::FindMatchingCommands(std::string_view partialCommand) {
  // An empty prefix matches every handler.
  const std::string prefix = engine::ascii::ToLower(partialCommand);
  std::vector<std::shared_ptr<GCommandHandler>> out;
  for (const auto& h : Registry())
    if (engine::ascii::ToLower(h->CommandName()).starts_with(prefix)) out.push_back(h);
  return out;
}

// Returns a copy of the list, so later registrations do not disturb a caller's iteration.
std::vector<std::shared_ptr<GCommandHandler>> GCommandHandlers::Handlers() { return Registry(); }

std::vector<std::string> GCommandHandlers::ParseCommand(std::string_view text) {
  // Trailing spaces go first, so they are not kept in a last word with an unclosed quote. For
  // example, Show "a b" x gives three words: Show, a b and x.
  std::vector<std::string> words;
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  size_t i = 0;
  const size_t n = text.size();
  while (i < n) {
    while (i < n && text[i] == ' ') ++i;
    if (i >= n) break;
    if (text[i] == '"') {
      const size_t close = text.find('"', i + 1);
      if (close == std::string_view::npos) {
        // The opening quote stays in the word here, unlike in a closed pair.
        words.emplace_back(text.substr(i));
        break;
      }
      words.emplace_back(text.substr(i + 1, close - i - 1));
      // Scanning resumes right after the closing quote, so text touching it starts a new word:
      // "ab"c gives ab and c.
      i = close + 1;
      continue;
    }
    size_t end = text.find(' ', i + 1);
    if (end == std::string_view::npos) end = n;
    words.emplace_back(text.substr(i, end - i));
    i = end;
  }
  return words;
}

bool GCommandHandlers::Invoke(std::string_view strCommand) {
  const std::vector<std::string> words = ParseCommand(strCommand);
  if (words.empty()) return false;
  // The shared pointer keeps the handler alive through the call, even if the verb unregisters its
  // own owner.
  const std::shared_ptr<GCommandHandler> handler = GetCommandHandler(words[0]);
  if (!handler) return false;
  return handler->Invoke(words);
}

void GCommandHandlers::Clear() { Registry().clear(); }

}  // namespace GCommandHandlerSystem
