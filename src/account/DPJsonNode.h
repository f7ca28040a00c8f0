#pragma once
// The argument texts sent to the account plugin, written exactly as the plugin
// reads them:
//   array   "[ " + elements joined with ", " + " ]"   (empty: "[  ]")
//   object  "{" + "\"key\":value" entries joined with ", " + "}"  (entries in the
//           order they were set)
//   scalar  always a JSON string: texts as they are, integers in decimal,
//           booleans "true"/"false", doubles as the shortest text that reads back
//           to the same value
// Inside strings (keys too) backslash and double quote get a backslash, and
// backspace, form feed, line feed, carriage return and tab are written \b \f \n
// \r \t; every other character is written unchanged.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

class DPJsonNode {
 public:
  DPJsonNode(const char* text) : m_text(text) {}
  DPJsonNode(std::string_view text) : m_text(text) {}
  DPJsonNode(const std::string& text) : m_text(text) {}
  DPJsonNode(std::string&& text) : m_text(std::move(text)) {}
  DPJsonNode(int32_t value);
  DPJsonNode(int64_t value);
  DPJsonNode(bool value);
  DPJsonNode(double value);

  static DPJsonNode Array(std::initializer_list<DPJsonNode> items = {});
  static DPJsonNode Object();
  // The text of the array of the items: the argument text of most operations.
  static std::string ArrayText(std::initializer_list<DPJsonNode> items) { return Array(items).ToString(); }

  // Appends an element to an array.
  DPJsonNode& Add(DPJsonNode item);
  // Sets an entry of an object; a key set again keeps its place.
  DPJsonNode& Add(std::string_view key, DPJsonNode value);
  size_t Count() const { return m_children.size(); }

  std::string ToString() const;
  static void Escape(std::string_view text, std::string& out);

 private:
  enum class Kind { String, Array, Object };
  explicit DPJsonNode(Kind kind) : m_kind(kind) {}
  void Write(std::string& out) const;

  Kind m_kind = Kind::String;
  std::string m_text;
  std::vector<std::string> m_keys;  // objects: one per child
  std::vector<DPJsonNode> m_children;
};
