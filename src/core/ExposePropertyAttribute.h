#pragma once
// Marks for the authoring editor's inspector: a property shown with a label and
// a tooltip, and a class that holds such properties. No effect at run time.

#include <string>

struct ExposePropertyAttribute {
  std::string Label;
  std::string ToolTip;
};

struct ContainsExposePropertyAttribute {};
