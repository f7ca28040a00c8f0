#pragma once
// One member of a stage entry: its kind (a Type_EntryMember row), player id,
// the armour shown on its portrait, its status (a Type_EntryMemberStatus row),
// name and class (Type_Job).

#include <cstdint>
#include <string>

#include <boost/describe/class.hpp>

struct GStageEntryMember {
  int32_t MemberType = 0;
  uint32_t MemberId = 0;
  int32_t MemberArmor = 0;
  int32_t MemberStatus = 0;
  std::string MemberName;
  int32_t MemberJob = 0;
};
BOOST_DESCRIBE_STRUCT(GStageEntryMember, (), (MemberType, MemberId, MemberArmor, MemberStatus, MemberName, MemberJob))
