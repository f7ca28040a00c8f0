/*
 * Keeps the country list in one macro that applies another macro to each name and number. The
 * enumeration is expanded from it here and the name table in DPEnumNames.cpp, so the two cannot
 * drift apart.
 */
#pragma once
// Country numbers of the account plugin: ETC -1, then the countries from 0.
// The wrapper's default off Android is UnitedStates 86.

#include <cstdint>

#include "core/EnumNames.h"

// Each number is written out, so moving a line changes no value, but changing a number alters what
// that country means to the plugin. The numbers run from 0 to 116 without a gap. A new entry needs
// an unused number and a name that is a valid identifier, and each line but the last must end in a
// backslash.
#define DP_COUNTRIES(X) \
  X(ETC, -1) \
  X(Australia, 0) \
  X(Brunei, 1) \
  X(China, 2) \
  X(Guam, 3) \
  X(HongKong, 4) \
  X(Indonesia, 5) \
  X(Japan, 6) \
  X(Korea, 7) \
  X(Macau, 8) \
  X(Malaysia, 9) \
  X(Mongolia, 10) \
  X(NewZealand, 11) \
  X(Philippines, 12) \
  X(Singapore, 13) \
  X(SriLanka, 14) \
  X(Taiwan, 15) \
  X(Thailand, 16) \
  X(Vietnam, 17) \
  X(Albania, 18) \
  X(Belgium, 19) \
  X(Cyprus, 20) \
  X(CzechRepublic, 21) \
  X(Denmark, 22) \
  X(Germany, 23) \
  X(Spain, 24) \
  X(France, 25) \
  X(Iceland, 26) \
  X(Ireland, 27) \
  X(Italy, 28) \
  X(Liechtenstein, 29) \
  X(Luxembourg, 30) \
  X(Macedonia, 31) \
  X(Hungary, 32) \
  X(Malta, 33) \
  X(Moldova, 34) \
  X(Montenegro, 35) \
  X(Nederland, 36) \
  X(Norway, 37) \
  X(Austria, 38) \
  X(Poland, 39) \
  X(Portugal, 40) \
  X(Russia, 41) \
  X(Switzerland, 42) \
  X(Finland, 43) \
  X(Sweden, 44) \
  X(Turkey, 45) \
  X(UK, 46) \
  X(Anguilla, 47) \
  X(AntiguaAndBarbuda, 48) \
  X(Argentina, 49) \
  X(Barbados, 50) \
  X(Belize, 51) \
  X(Bermuda, 52) \
  X(Bolivia, 53) \
  X(Brazil, 54) \
  X(BritishVirginIslands, 55) \
  X(CaymanIslands, 56) \
  X(Chile, 57) \
  X(Colombia, 58) \
  X(CostaRica, 59) \
  X(Dominica, 60) \
  X(Dominican, 61) \
  X(Ecuador, 62) \
  X(ElSalvador, 63) \
  X(Grenada, 64) \
  X(Guatemala, 65) \
  X(Guyana, 66) \
  X(Honduras, 67) \
  X(Jamaica, 68) \
  X(Mexico, 69) \
  X(Montserrat, 70) \
  X(Nicaragua, 71) \
  X(Panama, 72) \
  X(Paraguay, 73) \
  X(Peru, 74) \
  X(SaintKittsAndNevis, 75) \
  X(SaintLucia, 76) \
  X(SaintVincentAndTheGrenadines, 77) \
  X(Suriname, 78) \
  X(Bahamas, 79) \
  X(TrinidadAndTobago, 80) \
  X(TurksAndCaicosIslands, 81) \
  X(Uruguay, 82) \
  X(Venezuela, 83) \
  X(Canada, 84) \
  X(PuertoRico, 85) \
  X(UnitedStates, 86) \
  X(Armenia, 87) \
  X(Bahrain, 88) \
  X(Botswana, 89) \
  X(Cameroon, 90) \
  X(IvoryCoast, 91) \
  X(Egypt, 92) \
  X(GuineaBissau, 93) \
  X(Guinea, 94) \
  X(EquatorialGuinea, 95) \
  X(India, 96) \
  X(Israel, 97) \
  X(Jordan, 98) \
  X(Kenya, 99) \
  X(Kuwait, 100) \
  X(Lebanon, 101) \
  X(Madagascar, 102) \
  X(Mali, 103) \
  X(Morocco, 104) \
  X(Mauritius, 105) \
  X(Mozambique, 106) \
  X(Niger, 107) \
  X(Nigeria, 108) \
  X(Oman, 109) \
  X(Qatar, 110) \
  X(CentralAfricanRepublic, 111) \
  X(SaudiArabia, 112) \
  X(Senegal, 113) \
  X(SouthAfrica, 114) \
  X(Tunisia, 115) \
  X(UnitedArabEmirates, 116)

// The signed base type is needed for ETC, and it lets a number outside the list be held without
// loss. A zero-initialised value is Australia, not ETC.
enum class DPCountry : int32_t {
// Turns X(Korea, 7) into "Korea = 7,". It is undefined right after use, while DP_COUNTRIES stays
// defined for the name table.
#define DP_COUNTRIES_ENUMERATOR(name, value) name = value,
  DP_COUNTRIES(DP_COUNTRIES_ENUMERATOR)
#undef DP_COUNTRIES_ENUMERATOR
};

// EnumName(v) and ToString(v): the enumerator's name (ToString: or the decimal
// number for a value without one).
G_ENUM_NAMES(DPCountry)
