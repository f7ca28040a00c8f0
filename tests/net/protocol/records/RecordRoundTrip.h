#pragma once
// A generic filler and a deep comparison over described records, and the
// round trip every message record must survive: a default-constructed and a
// filled instance are written, read back and compared member by member.

#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <boost/describe/bases.hpp>
#include <boost/describe/members.hpp>
#include <boost/json.hpp>
#include <boost/mp11/algorithm.hpp>

#include "core/codec/GDateTime.h"
#include "core/codec/GOrderedMap.h"
#include "core/codec/GPropertyBag.h"
#include "core/codec/ProtoJson.h"

namespace recordtest {

// Makes every value different from its default and from its neighbours, and
// reaches the corners of the wire forms: ids above the signed 64-bit range,
// negative longs, floats that need 9 digits, texts with Korean, quotes,
// backslashes and control characters, local and UTC dates.
class Filler {
 public:
  template <class T>
  void Fill(T& v) {
    ++m_N;
    if constexpr (std::is_same_v<T, bool>) {
      v = true;
    } else if constexpr (std::is_integral_v<T>) {
      if constexpr (std::is_same_v<T, uint64_t>) {
        v = 0xF160000000000000ull + m_N;  // a monster's object id
      } else if constexpr (std::is_same_v<T, int64_t>) {
        v = std::numeric_limits<int64_t>::min() + (int64_t{m_N} << 8);  // card index with its top bit set
      } else if constexpr (std::is_signed_v<T>) {
        v = static_cast<T>(m_N % 2 ? -static_cast<int64_t>(m_N)
                                   : static_cast<int64_t>(std::numeric_limits<T>::max() - m_N));
      } else {
        v = static_cast<T>(std::numeric_limits<T>::max() - m_N);
      }
    } else if constexpr (std::is_same_v<T, float>) {
      static constexpr float kFloats[] = {0.1f, 3.0f, -1e-05f, 16777217.0f, 3.4028235e38f, -123.456f, 1.0f / 3.0f};
      v = kFloats[m_N % std::size(kFloats)];
    } else if constexpr (std::is_same_v<T, double>) {
      v = 0.1 + m_N;
    } else if constexpr (std::is_enum_v<T>) {
      v = static_cast<T>(3 + m_N % 5);  // named or not, any integer travels
    } else if constexpr (std::is_same_v<T, std::string>) {
      v = "이름 \"" + std::to_string(m_N) + "\" \\ 줄\n탭\t\x01 end";
    } else if constexpr (std::is_same_v<T, GDateTime>) {
      v = GDateTime::FromUnixMs(1420070400000 + int64_t{m_N} * 1001,
                                m_N % 2 ? GDateTime::Kind::Local : GDateTime::Kind::Utc);
    } else if constexpr (std::is_same_v<T, GBagValue>) {
      FillBagValue(v);
    } else if constexpr (IsOptional<T>::value) {
      Fill(v.emplace());
    } else if constexpr (IsList<T>::value) {
      v.clear();
      for (int i = 0; i < 2; ++i) Fill(v.emplace_back());
      if constexpr (std::is_same_v<typename T::value_type, bool>) v.push_back(false);
    } else if constexpr (requires { typename T::key_type; typename T::mapped_type; }) {
      v.clear();
      // A property bag gets one value of each kind.
      const int n = std::is_same_v<typename T::mapped_type, GBagValue> ? 8 : 3;
      for (int i = 0; i < n; ++i) {
        typename T::key_type key{};
        Fill(key);
        Fill(v[key]);
      }
    } else {
      static_assert(boost::describe::has_describe_members<T>::value, "a record member the filler does not know");
      boost::mp11::mp_for_each<boost::describe::describe_bases<T, boost::describe::mod_public>>([&](auto B) {
        using Base = typename decltype(B)::type;
        Fill(static_cast<Base&>(v));
      });
      boost::mp11::mp_for_each<boost::describe::describe_members<T, boost::describe::mod_public>>(
          [&](auto D) { Fill(v.*D.pointer); });
    }
  }

 private:
  template <class T>
  struct IsOptional : std::false_type {};
  template <class T>
  struct IsOptional<std::optional<T>> : std::true_type {};
  template <class T>
  struct IsList : std::false_type {};
  template <class T, class A>
  struct IsList<std::vector<T, A>> : std::true_type {};
  template <class T, class A>
  struct IsList<std::deque<T, A>> : std::true_type {};

  // Each kind of property-bag value in turn, as the reader gives them back.
  void FillBagValue(GBagValue& v) {
    switch (m_Bag++ % 8) {
      case 0: v = int64_t{-5} - m_N; break;
      case 1: v = uint64_t{0xF130000000000000ull} + m_N; break;
      case 2: v = 2.5 + m_N; break;
      case 3: v = m_N % 2 == 0; break;
      case 4: v = std::string("값 ") + std::to_string(m_N); break;
      case 5: v = GDateTime::FromUnixMs(1420070400000 + m_N, GDateTime::Kind::Local); break;
      case 6: v = std::monostate{}; break;
      default:
        v = std::make_shared<const boost::json::value>(boost::json::parse(R"({"Slots":[1,2],"Name":"검"})"));
        break;
    }
  }

  uint32_t m_N = 0;
  uint32_t m_Bag = 0;
};

// Member-by-member equality; dates compare instant and kind, JSON nodes by value.
class Comparer {
 public:
  // The path of the first difference, empty when equal.
  template <class T>
  static std::string Diff(const T& a, const T& b, const std::string& path = "") {
    if constexpr (std::is_same_v<T, GDateTime>) {
      return a.UnixMs() == b.UnixMs() && a.GetKind() == b.GetKind() ? "" : path;
    } else if constexpr (std::is_same_v<T, GBagValue>) {
      if (a.index() != b.index()) return path;
      if (auto* na = std::get_if<GJsonNode>(&a)) {
        const GJsonNode& nb = std::get<GJsonNode>(b);
        return (!*na && !nb) || (*na && nb && **na == *nb) ? "" : path;
      }
      if (auto* da = std::get_if<GDateTime>(&a)) return Diff(*da, std::get<GDateTime>(b), path);
      return a == b ? "" : path;
    } else if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T> || std::is_same_v<T, std::string>) {
      return a == b ? "" : path;
    } else if constexpr (requires { a.has_value(); *a; }) {
      if (a.has_value() != b.has_value()) return path;
      return a.has_value() ? Diff(*a, *b, path) : "";
    } else if constexpr (requires { typename T::key_type; typename T::mapped_type; }) {
      if (a.size() != b.size()) return path + ".size";
      auto ib = b.begin();
      for (auto ia = a.begin(); ia != a.end(); ++ia, ++ib) {
        if (!(ia->first == ib->first)) return path + ".key";
        if (auto d = Diff(ia->second, ib->second, path + "[]"); !d.empty()) return d;
      }
      return "";
    } else if constexpr (requires { a.size(); a[0]; }) {
      if (a.size() != b.size()) return path + ".size";
      for (size_t i = 0; i < a.size(); ++i) {
        if (auto d = Diff(a[i], b[i], path + "[" + std::to_string(i) + "]"); !d.empty()) return d;
      }
      return "";
    } else {
      std::string out;
      boost::mp11::mp_for_each<boost::describe::describe_bases<T, boost::describe::mod_public>>([&](auto B) {
        using Base = typename decltype(B)::type;
        if (out.empty()) out = Diff(static_cast<const Base&>(a), static_cast<const Base&>(b), path);
      });
      boost::mp11::mp_for_each<boost::describe::describe_members<T, boost::describe::mod_public>>([&](auto D) {
        if (out.empty()) out = Diff(a.*D.pointer, b.*D.pointer, path + "." + D.name);
      });
      return out;
    }
  }
};

// Writes `rec`, reads the text back into a fresh record and expects it equal,
// member by member, and written again to the same text; the body holds every
// member of the record.
template <class T>
void ExpectRoundTrip(const T& rec, const char* what) {
  SCOPED_TRACE(what);
  const std::string body = protojson::Write(rec);
  T back{};
  std::string error;
  ASSERT_EQ(protojson::Read(body, back, &error), protojson::ReadStatus::Record) << error << "\n" << body;
  EXPECT_EQ(Comparer::Diff(rec, back), "") << body;
  EXPECT_EQ(protojson::Write(back), body);
  const boost::json::value parsed = boost::json::parse(body);
  ASSERT_TRUE(parsed.is_object()) << body;
  EXPECT_EQ(parsed.as_object().size(), protojson::RecordTypeOf<T>().members().size()) << body;
}

// The round trip of a default-constructed and of a filled record of type T;
// the filled one must differ from the default in every member.
template <class T>
void ExpectRecordRoundTrips(const char* name) {
  SCOPED_TRACE(name);
  const T fresh{};
  ExpectRoundTrip(fresh, "default-constructed");
  T filled{};
  Filler().Fill(filled);
  ExpectRoundTrip(filled, "filled");
  boost::mp11::mp_for_each<boost::describe::describe_members<T, boost::describe::mod_public>>([&](auto D) {
    EXPECT_NE(Comparer::Diff(fresh.*D.pointer, filled.*D.pointer, D.name), "") << "the filler left " << D.name;
  });
}

// The body of `rec` is exactly `golden`, and `golden` reads back as `rec`.
template <class T>
void ExpectGolden(const T& rec, std::string_view golden) {
  EXPECT_EQ(protojson::Write(rec), golden);
  T back{};
  std::string error;
  ASSERT_EQ(protojson::Read(golden, back, &error), protojson::ReadStatus::Record) << error;
  EXPECT_EQ(Comparer::Diff(rec, back), "");
}

// `text` read as a T; a failed test when it does not read.
template <class T>
T ReadBody(std::string_view text) {
  T out{};
  std::string error;
  EXPECT_EQ(protojson::Read(text, out, &error), protojson::ReadStatus::Record) << error << "\n" << text;
  return out;
}

}  // namespace recordtest

// X(record) over a record list: the round trip of each.
#define RECORDTEST_ROUND_TRIP(T) recordtest::ExpectRecordRoundTrips<T>(#T);
