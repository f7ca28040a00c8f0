#include "core/GFormat.h"

#include <charconv>
#include <cstdlib>

namespace GFormat {

namespace {

std::string ShortestDouble(double v) {
  char buf[64];
  auto r = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, r.ptr);
}

std::string ShortestFloat(float v) {
  char buf[64];
  auto r = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, r.ptr);
}

bool FormatInteger(bool negative, uint64_t magnitude, std::string_view fmt, std::string& out) {
  if (fmt.empty()) {
    out.clear();
    if (negative) out.push_back('-');
    out += std::to_string(magnitude);
    return true;
  }
  char kind = fmt[0];
  int width = 0;
  if (fmt.size() > 1) {
    auto r = std::from_chars(fmt.data() + 1, fmt.data() + fmt.size(), width);
    if (r.ec != std::errc() || r.ptr != fmt.data() + fmt.size()) return false;
  }
  if (kind == 'D' || kind == 'd') {
    std::string digits = std::to_string(magnitude);
    if (static_cast<int>(digits.size()) < width) digits.insert(0, static_cast<size_t>(width) - digits.size(), '0');
    out.clear();
    if (negative) out.push_back('-');
    out += digits;
    return true;
  }
  return false;
}

}  // namespace

bool FormatValue(const GFormatArg& arg, std::string_view fmt, std::string& out) {
  using K = GFormatArg::Kind;
  switch (arg.kind()) {
    case K::Null:
      out.clear();
      return true;
    case K::Bool:
      out = arg.AsInt() ? "True" : "False";
      return true;
    case K::Int: {
      int64_t v = arg.AsInt();
      uint64_t mag = v < 0 ? static_cast<uint64_t>(-(v + 1)) + 1 : static_cast<uint64_t>(v);
      return FormatInteger(v < 0, mag, fmt, out);
    }
    case K::UInt:
      return FormatInteger(false, arg.AsUInt(), fmt, out);
    case K::Float:
      if (!fmt.empty()) return false;
      out = ShortestFloat(static_cast<float>(arg.AsDouble()));
      return true;
    case K::Double:
      if (!fmt.empty()) return false;
      out = ShortestDouble(arg.AsDouble());
      return true;
    case K::String:
      out = arg.AsString();
      return true;
    case K::Custom:
      out = arg.AsCustom() ? arg.AsCustom()(fmt) : std::string();
      return true;
  }
  return false;
}

bool TryFormat(std::string_view f, std::span<const GFormatArg> args, std::string& out) {
  out.clear();
  out.reserve(f.size() + 16);
  size_t i = 0;
  const size_t n = f.size();
  while (i < n) {
    char c = f[i];
    if (c == '}') {
      if (i + 1 < n && f[i + 1] == '}') {
        out += '}';
        i += 2;
        continue;
      }
      return false;
    }
    if (c != '{') {
      out += c;
      ++i;
      continue;
    }
    if (i + 1 < n && f[i + 1] == '{') {
      out += '{';
      i += 2;
      continue;
    }
    // Format item: {index[,alignment][:formatText]}
    ++i;
    size_t index = 0;
    size_t digits = 0;
    while (i < n && f[i] >= '0' && f[i] <= '9') {
      index = index * 10 + static_cast<size_t>(f[i] - '0');
      if (index > 1000000) return false;
      ++i;
      ++digits;
    }
    if (digits == 0) return false;
    while (i < n && f[i] == ' ') ++i;
    int alignment = 0;
    if (i < n && f[i] == ',') {
      ++i;
      while (i < n && f[i] == ' ') ++i;
      bool neg = false;
      if (i < n && f[i] == '-') {
        neg = true;
        ++i;
      }
      size_t ad = 0;
      while (i < n && f[i] >= '0' && f[i] <= '9') {
        alignment = alignment * 10 + (f[i] - '0');
        if (alignment > 100000) return false;
        ++i;
        ++ad;
      }
      if (ad == 0) return false;
      if (neg) alignment = -alignment;
      while (i < n && f[i] == ' ') ++i;
    }
    std::string formatText;
    if (i < n && f[i] == ':') {
      ++i;
      while (i < n) {
        if (f[i] == '}') {
          if (i + 1 < n && f[i + 1] == '}') {
            formatText += '}';
            i += 2;
            continue;
          }
          break;
        }
        if (f[i] == '{') {
          if (i + 1 < n && f[i + 1] == '{') {
            formatText += '{';
            i += 2;
            continue;
          }
          return false;
        }
        formatText += f[i++];
      }
    }
    if (i >= n || f[i] != '}') return false;
    ++i;
    if (index >= args.size()) return false;
    std::string text;
    if (!FormatValue(args[index], formatText, text)) return false;
    size_t width = static_cast<size_t>(alignment < 0 ? -alignment : alignment);
    if (text.size() < width) {
      std::string pad(width - text.size(), ' ');
      text = alignment < 0 ? text + pad : pad + text;
    }
    out += text;
  }
  return true;
}

std::string FormatOrRaw(std::string_view format, std::span<const GFormatArg> args) {
  std::string out;
  if (TryFormat(format, args, out)) return out;
  return std::string(format);
}

}  // namespace GFormat
