/*
 * Builds JSON text from a tree of nodes. Scalars become text when constructed, arrays and objects
 * collect children, and ToString has Write walk the tree into one string. Escaping waits until
 * then, so nodes hold raw text.
 */
#include "account/DPJsonNode.h"

#include <charconv>

DPJsonNode::DPJsonNode(int32_t value) : m_text(std::to_string(value)) {}
DPJsonNode::DPJsonNode(int64_t value) : m_text(std::to_string(value)) {}
DPJsonNode::DPJsonNode(bool value) : m_text(value ? "true" : "false") {}

// The shortest form of a double needs at most 24 characters, so the buffer suffices; a failed
// conversion would give the empty text.
DPJsonNode::DPJsonNode(double value) {
  char buf[32];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
  m_text.assign(buf, ec == std::errc() ? end : buf);
}

DPJsonNode DPJsonNode::Array(std::initializer_list<DPJsonNode> items) {
  DPJsonNode n(Kind::Array);
  n.m_children.assign(items.begin(), items.end());
  return n;
}

DPJsonNode DPJsonNode::Object() { return DPJsonNode(Kind::Object); }

// For arrays only: on an object it would add a child without a key, and Write reads m_keys at each
// child's index.
DPJsonNode& DPJsonNode::Add(DPJsonNode item) {
  m_children.push_back(std::move(item));
  return *this;
}

// Key and child share an index, so both lists must grow together.
DPJsonNode& DPJsonNode::Add(std::string_view key, DPJsonNode value) {
  for (size_t i = 0; i < m_keys.size(); ++i)
    if (m_keys[i] == key) {
      m_children[i] = std::move(value);
      return *this;
    }
  m_keys.emplace_back(key);
  m_children.push_back(std::move(value));
  return *this;
}

std::string DPJsonNode::ToString() const {
  std::string out;
  Write(out);
  return out;
}

void DPJsonNode::Escape(std::string_view text, std::string& out) {
  for (char c : text) {
    switch (c) {
      case '\\': out += "\\\\"; break;
      case '"': out += "\\\""; break;
      case '\b': out += "\\b"; break;
      case '\f': out += "\\f"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default: out += c;
    }
  }
}

void DPJsonNode::Write(std::string& out) const {
  switch (m_kind) {
    case Kind::String:
      out += '"';
      Escape(m_text, out);
      out += '"';
      return;
    case Kind::Array:
      out += "[ ";
      for (size_t i = 0; i < m_children.size(); ++i) {
        if (i) out += ", ";
        m_children[i].Write(out);
      }
      out += " ]";
      return;
    case Kind::Object:
      out += '{';
      for (size_t i = 0; i < m_children.size(); ++i) {
        if (i) out += ", ";
        out += '"';
        Escape(m_keys[i], out);
        out += "\":";
        m_children[i].Write(out);
      }
      out += '}';
      return;
  }
}
