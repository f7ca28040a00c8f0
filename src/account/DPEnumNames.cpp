// The name tables of the account-SDK enumerations, built from their value lists.
#include "account/DPCountry.h"
#include "account/DPErrorCode.h"
#include "account/DPLocale.h"
#include "account/DPLoginType.h"
#include "account/DPRequestTypeTag.h"
#include "account/eDPClassType.h"

#define DP_NAME_TABLE(E, LIST)                                        \
  std::span<const EnumNameEntry> EnumNameEntries(E) noexcept {        \
    static constexpr EnumNameEntry kEntries[] = {LIST};               \
    return kEntries;                                                  \
  }
#define DP_NO_ENTRY(name, value)

#define DP_ENTRY(name, value) G_ENUM_ENTRY(DPRequestTypeTag, name),
DP_NAME_TABLE(DPRequestTypeTag, DP_REQUEST_TYPE_TAGS(DP_ENTRY))
#undef DP_ENTRY
#define DP_ENTRY(name, value) G_ENUM_ENTRY(DPErrorCode, name),
DP_NAME_TABLE(DPErrorCode, DP_ERROR_CODES(DP_ENTRY, DP_NO_ENTRY))
#undef DP_ENTRY
#define DP_ENTRY(name, value) G_ENUM_ENTRY(DPLoginType, name),
DP_NAME_TABLE(DPLoginType, DP_LOGIN_TYPES(DP_ENTRY))
#undef DP_ENTRY
#define DP_ENTRY(name, value) G_ENUM_ENTRY(DPCountry, name),
DP_NAME_TABLE(DPCountry, DP_COUNTRIES(DP_ENTRY))
#undef DP_ENTRY
#define DP_ENTRY(name, value) G_ENUM_ENTRY(DPLocale, name),
DP_NAME_TABLE(DPLocale, DP_LOCALES(DP_ENTRY))
#undef DP_ENTRY
#define DP_ENTRY(name, value) G_ENUM_ENTRY(eDPClassType, name),
DP_NAME_TABLE(eDPClassType, E_DP_CLASS_TYPES(DP_ENTRY))
#undef DP_ENTRY
