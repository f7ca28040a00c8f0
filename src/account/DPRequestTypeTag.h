/*
 * Defines the numbers by which an answer of the account plugin is matched to its request, as one
 * macro list that G_ENUM turns into the enumeration and its name lookup. DPResult::FromJson reads
 * the number from the answer's JSON and casts it to this type without checking it against the
 * list, so a handler must expect values that have no enumerator. For such a value ToString gives
 * the digits, so an unlisted 8001 is logged as "8001", while a listed 8002 is logged as
 * "LoadAchievementData". A missing or unreadable tag becomes 0, which is also the number of
 * DPRequestTypeLoginWithDL.
 */
#pragma once
// The request tag that every answer of the account plugin carries. The values
// are a contract with the plugin; a tag the plugin sends that is not listed here
// is still delivered as its number.

#include <cstdint>

#include "core/EnumNames.h"

// Each row pairs a name with an explicit number, so a new row can go anywhere without shifting the
// others. A number in use must keep its meaning, since the plugin sends numbers and not names. 0
// to 53 run without a hole; the later groups start at 7000, 8002 and 9000 and have gaps. 7500,
// 7501 and 7600 are also the values of DPPlateActionType, so the two lists have to agree on them.
// Every row but the last needs its closing backslash, and a // comment inside the list would
// swallow the rows after it.
#define DP_REQUEST_TYPE_TAGS(X) \
  X(DPRequestTypeLoginWithDL, 0) \
  X(DPRequestTypeGetTerms, 1) \
  X(DPRequestTypeAgreeTerms, 2) \
  X(DPRequestTypeLogout, 3) \
  X(DPRequestTypeUnregisterSVC, 4) \
  X(DPRequestTypeGetUserInfo, 5) \
  X(DPRequestTypeCreateDPToken, 6) \
  X(DPRequestTypeEditUserInfo, 7) \
  X(DPRequestTypeRegisterPush, 8) \
  X(DPRequestTypeUnregisterPush, 9) \
  X(DPRequestTypeGetSvcInfo, 10) \
  X(DPRequestTypeEncryptForJoinDLKWithGPlus, 11) \
  X(DPRequestTypeEncryptForDLKRealNameAuthentication, 12) \
  X(DPRequestTypeGetFriends, 13) \
  X(DPRequestTypeGetBannerList, 14) \
  X(DPRequestTypeGetDorlaSN, 15) \
  X(DPRequestTypeGetInitData, 16) \
  X(DPRequestTypePutCouponPin, 17) \
  X(DPRequestTypeIncrBannerClickCount, 18) \
  X(DPRequestTypeGetSvcInfoForCS, 19) \
  X(DPRequestTypeRecoverUser, 20) \
  X(DPRequestTypeCheckEmailAccountRegistered, 21) \
  X(DPRequestTypeEmailAccountSignUp, 22) \
  X(DPRequestTypeEmailAccountResetPassword, 23) \
  X(DPRequestTypeGetClientID, 24) \
  X(DPRequestTypeGetPlateInfo, 25) \
  X(DPRequestTypeGetTermsList, 26) \
  X(DPRequestTypeGetGameInfo, 27) \
  X(DPRequestTypeGetDPSNs, 28) \
  X(DPRequestTypeGetTokenList, 29) \
  X(DPRequestTypeGameServiceScreen, 30) \
  X(DPRequestTypeSaveTermsOfAgree, 31) \
  X(DPRequestTypeGetCountry, 32) \
  X(DPRequestTypeGetEmailUserInfo, 33) \
  X(DPRequestTypeCreateMGToken, 34) \
  X(DPRequestTypeValidateMGToken, 35) \
  X(DPRequestTypeGetMigrationInfo, 36) \
  X(DPRequestTypeMigration, 37) \
  X(DPRequestTypeEnterHub, 38) \
  X(DPRequestTypeOnPush, 39) \
  X(DPRequestTypeOffPush, 40) \
  X(DPRequestTypeGetPolicy, 41) \
  X(DPRequestTypeValidatePolicy, 42) \
  X(DPRequestTypeBannerClick, 43) \
  X(DPRequestTypeBannerClosed, 44) \
  X(DPRequestTypeEndingBannerClick, 45) \
  X(DPRequestTypeEndingBannerExit, 46) \
  X(DPRequestTypeEndingBannerClosed, 47) \
  X(DPRequestTypeRequestPermissions, 48) \
  X(DPRequestTypeGetPromotion, 49) \
  X(DPRequestTypeShowPromotion, 50) \
  X(DPRequestTypeRecvRemoteNotification, 51) \
  X(DPRequestTypeShowNotice, 52) \
  X(DPRequestTypeGetAdId, 53) \
  X(DPRequestTypeSNSConnect, 7000) \
  X(DPRequestTypeSNSConnectWithFacebook, 7001) \
  X(DPRequestTypeSNSConnectWithTwitter, 7002) \
  X(DPRequestTypeSNSConnectWithGPlus, 7003) \
  X(DPRequestTypeSNSDisconnect, 7050) \
  X(DPRequestTypeSNSDisconnectWithFacebook, 7051) \
  X(DPRequestTypeSNSDisconnectWithTwitter, 7052) \
  X(DPRequestTypeSNSDisconnectWithGPlus, 7053) \
  X(DPRequestTypeSNSGetUserInfoWithFacebook, 7100) \
  X(DPRequestTypeSNSGetUserInfoWithTwitter, 7101) \
  X(DPRequestTypeSNSGetUserInfoWithGPlus, 7102) \
  X(DPRequestTypeGetSnsConnectionStatus, 7200) \
  X(DPRequestTypePostFacebook, 7300) \
  X(DPRequestTypePostImageFacebook, 7301) \
  X(DPRequestTypePostGooglePlus, 7302) \
  X(DPRequestTypePostImageGooglePlus, 7303) \
  X(DPRequestTypeFetchDeferredAppLink, 7400) \
  X(DPRequestTypeAppInviteFacebook, 7401) \
  X(DPRequestTypeShareFacebook, 7402) \
  X(DPRequestTypeDataBackup, 7500) \
  X(DPRequestTypeDataRestore, 7501) \
  X(DPRequestTypePlateButtonClick, 7600) \
  X(LoadAchievementData, 8002) \
  X(IncrementAchievementImmediate, 8003) \
  X(UnlockAchievementImmediate, 8004) \
  X(SetStepsAchievementImmediate, 8005) \
  X(SubmitScoreImmediate, 8006) \
  X(LoadCurrentPlayerScore, 8007) \
  X(ConnectGamePlatform, 8008) \
  X(DisconnectGamePlatform, 8009) \
  X(ScreenCapture, 8010) \
  X(GetPlayerStats, 8011) \
  X(LogoutGamePlatform, 8012) \
  X(DPRequestTypeLogin, 9000) \
  X(DPRequestTypeLoginWithDLNet, 9987) \
  X(DPRequestTypeLoginWithPartner, 9988) \
  X(DPRequestTypeLoginWithHolvaId, 9989) \
  X(DPRequestTypeLoginWithNaver, 9991) \
  X(DPRequestTypeLoginWithTwitter, 9992) \
  X(DPRequestTypeLoginWithEmail, 9993) \
  X(DPRequestTypeLoginWithNaverChannel, 9995) \
  X(DPRequestTypeLoginWithKakao, 9996) \
  X(DPRequestTypeLoginWithGPlus, 9997) \
  X(DPRequestTypeLoginWithFB, 9998) \
  X(DPRequestTypeLoginWithGuest, 9999) \
  X(DPRequestTypeGetLoginType, 10000)

// EnumName(v) and ToString(v): the enumerator's name (ToString: or the decimal
// number for a value without one).
G_ENUM(DPRequestTypeTag, int32_t, DP_REQUEST_TYPE_TAGS)
