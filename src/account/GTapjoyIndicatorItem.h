#pragma once
// The item area's analytics class: it holds nothing; the area's events are
// built with the text forms of GTapjoyIndicator.

class GTapjoyIndicatorItem {
 public:
  GTapjoyIndicatorItem() = delete;
};
