/*
 * Keeps the locale list in one macro, from which the enumeration is expanded here and a name table
 * in DPEnumNames.cpp. The numbers are separate from those of DPCountry: Korea is 7 there and KO_KR
 * is 9 here, so one cannot be cast to the other.
 */
#pragma once
// Locale numbers of the account plugin: ETC -1, then the locales from 0. The
// wrapper's default off Android is EN_US 114; the game uses KO_KR 9.

#include <cstdint>

#include "core/EnumNames.h"

// A country can have several entries, one for each language, such as EN_HK 5 and ZH_HK 6. The
// numbers run from 0 to 152 without a gap, which the table in DPLocale.cpp depends on, as it is
// indexed by number. A new locale should therefore take the next number, 153, and be appended to
// that table as well.
#define DP_LOCALES(X) \
  X(ETC, -1) \
  X(EN_AU, 0) \
  X(MS_BN, 1) \
  X(ZH_CN, 2) \
  X(EN_GU, 3) \
  X(CH_GU, 4) \
  X(EN_HK, 5) \
  X(ZH_HK, 6) \
  X(ID_ID, 7) \
  X(JA_JP, 8) \
  X(KO_KR, 9) \
  X(EN_MO, 10) \
  X(PT_MO, 11) \
  X(ZH_MO, 12) \
  X(MS_MY, 13) \
  X(MN_MN, 14) \
  X(EN_NZ, 15) \
  X(MI_NZ, 16) \
  X(EN_PH, 17) \
  X(TL_PH, 18) \
  X(MS_SG, 19) \
  X(EN_SG, 20) \
  X(ZH_SG, 21) \
  X(SI_LK, 22) \
  X(TA_LK, 23) \
  X(EN_LK, 24) \
  X(ZH_TW, 25) \
  X(TH_TH, 26) \
  X(VI_VN, 27) \
  X(SQ_AL, 28) \
  X(NL_BE, 29) \
  X(FR_BE, 30) \
  X(DE_BE, 31) \
  X(EL_CY, 32) \
  X(TR_CY, 33) \
  X(CS_CZ, 34) \
  X(DA_DK, 35) \
  X(DE_DE, 36) \
  X(ES_ES, 37) \
  X(FR_FR, 38) \
  X(IS_IS, 39) \
  X(GA_IE, 40) \
  X(IT_IT, 41) \
  X(DE_LI, 42) \
  X(DE_LU, 43) \
  X(FR_LU, 44) \
  X(LB_LU, 45) \
  X(MK_MK, 46) \
  X(HU_HU, 47) \
  X(MT_MT, 48) \
  X(EN_MT, 49) \
  X(IT_MT, 50) \
  X(RO_MD, 51) \
  X(SR_ME, 52) \
  X(NL_NL, 53) \
  X(NO_NO, 54) \
  X(DE_AT, 55) \
  X(PL_PL, 56) \
  X(PT_PT, 57) \
  X(RU_RU, 58) \
  X(DE_CH, 59) \
  X(FR_CH, 60) \
  X(IT_CH, 61) \
  X(FI_FI, 62) \
  X(SV_FI, 63) \
  X(SV_SE, 64) \
  X(TR_TR, 65) \
  X(EN_GB, 66) \
  X(EN_AI, 67) \
  X(EN_AG, 68) \
  X(ET_AR, 69) \
  X(EN_BB, 70) \
  X(EN_BZ, 71) \
  X(EN_BM, 72) \
  X(ET_BO, 73) \
  X(PT_BR, 74) \
  X(EN_VG, 75) \
  X(EN_KY, 76) \
  X(ET_CL, 77) \
  X(ET_CO, 78) \
  X(ET_CR, 79) \
  X(EN_DM, 80) \
  X(ET_DO, 81) \
  X(ET_EC, 82) \
  X(ET_SV, 83) \
  X(EN_GD, 84) \
  X(ET_GT, 85) \
  X(EN_GY, 86) \
  X(HI_GY, 87) \
  X(UR_GY, 88) \
  X(ET_HN, 89) \
  X(EN_JM, 90) \
  X(ET_MX, 91) \
  X(EN_MS, 92) \
  X(ET_NI, 93) \
  X(ET_PA, 94) \
  X(ET_PY, 95) \
  X(GN_PY, 96) \
  X(AY_PE, 97) \
  X(ET_PE, 98) \
  X(QY_PE, 99) \
  X(EN_KN, 100) \
  X(EN_LC, 101) \
  X(EN_VC, 102) \
  X(FR_VC, 103) \
  X(NL_SR, 104) \
  X(EN_BS, 105) \
  X(EN_TT, 106) \
  X(EN_TC, 107) \
  X(ET_UY, 108) \
  X(ET_VE, 109) \
  X(EN_CA, 110) \
  X(FR_CA, 111) \
  X(EN_PR, 112) \
  X(ET_PR, 113) \
  X(EN_US, 114) \
  X(HY_AM, 115) \
  X(AR_BH, 116) \
  X(EN_BW, 117) \
  X(EN_CM, 118) \
  X(FR_CM, 119) \
  X(FR_CI, 120) \
  X(AR_EG, 121) \
  X(PT_GW, 122) \
  X(FR_GN, 123) \
  X(ET_GQ, 124) \
  X(FR_GQ, 125) \
  X(HI_IN, 126) \
  X(EN_IN, 127) \
  X(HE_IL, 128) \
  X(AR_IL, 129) \
  X(AR_JO, 130) \
  X(EN_KE, 131) \
  X(AR_KW, 132) \
  X(AR_LB, 133) \
  X(FR_MG, 134) \
  X(MG_MG, 135) \
  X(FR_ML, 136) \
  X(AR_MA, 137) \
  X(EN_MU, 138) \
  X(PT_MZ, 139) \
  X(FR_NE, 140) \
  X(EN_NG, 141) \
  X(AR_OM, 142) \
  X(AR_QA, 143) \
  X(FR_CF, 144) \
  X(SG_CF, 145) \
  X(AR_SA, 146) \
  X(FR_SN, 147) \
  X(AF_ZA, 148) \
  X(EN_ZA, 149) \
  X(ZU_ZA, 150) \
  X(AR_TN, 151) \
  X(AR_AE, 152)

// Any int32_t can be cast to this type, listed or not, so code that receives a number should
// expect values without a name. Zero is EN_AU, so a zero-initialised locale does not mean ETC.
enum class DPLocale : int32_t {
// Turns X(KO_KR, 9) into "KO_KR = 9,"; the comma after the last enumerator is allowed.
#define DP_LOCALES_ENUMERATOR(name, value) name = value,
  DP_LOCALES(DP_LOCALES_ENUMERATOR)
#undef DP_LOCALES_ENUMERATOR
};

// EnumName(v) and ToString(v): the enumerator's name (ToString: or the decimal
// number for a value without one).
G_ENUM_NAMES(DPLocale)
