#pragma once
// The title of a field or stage when it begins: composes the texts for the
// current field (the world field's name; the stage or mode name with a second
// and third line in combat fields) and opens the matching title window; names
// the front and back effects the title windows play. The windows are opened by
// class name through the window manager until the stage windows land, so the
// title shown is kept as its window class name.
//
// Every failure (no current field row, no boss row for a raid, a field type
// without a title) is a UI warning and no window. A class singleton for the
// run; main thread only.

#include <cstdint>
#include <string>

#include "core/GSingletoneByClass.h"

class GStageName : public GSingletoneByClass<GStageName> {
 public:
  static constexpr const char* kLine1 = "GUIWindowStageName_Line1";
  static constexpr const char* kLine2 = "GUIWindowStageName_Line2";
  static constexpr const char* kLine3 = "GUIWindowStageName_Line3";

  // The title window opened for the type (a Type_Field value), or none.
  const char* Show(int32_t type);
  const char* Begin(int32_t type, const std::string& text1, const std::string& text2, const std::string& text3);
  static std::string GetEffectName(int32_t type, bool isFront);
  void ForceClose();

  // The title window shown last ("" for none).
  const std::string& GetCurWindow() const { return m_CurWindow; }

 private:
  friend class GSingletoneByClass<GStageName>;
  GStageName() = default;
  std::string m_CurWindow;
};
