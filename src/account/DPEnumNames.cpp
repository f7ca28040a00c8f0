#include "account/DPEnumNames.h"

#include "account/DPCountry.h"
#include "account/DPErrorCode.h"
#include "account/DPLocale.h"
#include "account/DPLoginType.h"
#include "account/DPRequestTypeTag.h"

std::string DPEnumToString(std::span<const DPEnumName> names, int32_t value) {
  for (const DPEnumName& n : names)
    if (n.value == value) return n.name;
  return std::to_string(value);
}

namespace {
#define DP_ENUM_NAME(name, value) {value, #name},
constexpr DPEnumName kRequestTypeTags[] = {DP_REQUEST_TYPE_TAGS(DP_ENUM_NAME)};
constexpr DPEnumName kErrorCodes[] = {DP_ERROR_CODES(DP_ENUM_NAME)};
constexpr DPEnumName kLoginTypes[] = {DP_LOGIN_TYPES(DP_ENUM_NAME)};
constexpr DPEnumName kCountries[] = {DP_COUNTRIES(DP_ENUM_NAME)};
constexpr DPEnumName kLocales[] = {DP_LOCALES(DP_ENUM_NAME)};
#undef DP_ENUM_NAME
}  // namespace

std::string ToString(DPRequestTypeTag value) { return DPEnumToString(kRequestTypeTags, static_cast<int32_t>(value)); }
std::string ToString(DPErrorCode value) { return DPEnumToString(kErrorCodes, static_cast<int32_t>(value)); }
std::string ToString(DPLoginType value) { return DPEnumToString(kLoginTypes, static_cast<int32_t>(value)); }
std::string ToString(DPCountry value) { return DPEnumToString(kCountries, static_cast<int32_t>(value)); }
std::string ToString(DPLocale value) { return DPEnumToString(kLocales, static_cast<int32_t>(value)); }
