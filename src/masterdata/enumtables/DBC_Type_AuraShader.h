#pragma once
// Rows of the enumeration table "Type_AuraShader"; its ids are the values of Type_AuraShader.
// ShaderColor: tint colour code "RRGGBB"; ShaderFlicker: shader mode, handed on unchanged.

#include "engine/Math.h"
#include "masterdata/store/DBC_Base.h"
#include "masterdata/types/Type_AuraShader.h"

#define DBC_Type_AuraShader_COLUMNS(COL, LANG) \
  COL(uint8_t, ID)                             \
  COL(std::string, DevName)                    \
  LANG(Name)                                   \
  COL(std::string, Name_Ref)                   \
  COL(std::string, ShaderColor)                \
  COL(int32_t, ShaderFlicker)                  \
  COL(std::string, Color)

class DBC_Type_AuraShader : public DBC_TypeRow<DBC_Type_AuraShader> {
  DBC_TABLE(DBC_Type_AuraShader)

  // The tint of ShaderColor; white when it is not a colour code.
  engine::Color GetShaderColor() const;
};
