// The name tables of the account-SDK enumerations, built from their value lists.
#include "account/DPCountry.h"
#include "account/DPErrorCode.h"
#include "account/DPLocale.h"
#include "account/DPLoginType.h"
#include "account/DPRequestTypeTag.h"
#include "account/eDPClassType.h"

G_ENUM_TABLE(DPRequestTypeTag, DP_REQUEST_TYPE_TAGS)
G_ENUM_TABLE(DPErrorCode, DP_ERROR_CODES_NAMED)
G_ENUM_TABLE(DPLoginType, DP_LOGIN_TYPES)
G_ENUM_TABLE(DPCountry, DP_COUNTRIES)
G_ENUM_TABLE(DPLocale, DP_LOCALES)
G_ENUM_TABLE(eDPClassType, E_DP_CLASS_TYPES)
