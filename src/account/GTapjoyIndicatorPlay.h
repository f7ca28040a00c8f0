#pragma once
// The play area's analytics class: it holds nothing; the area's events are
// built with the text forms of GTapjoyIndicator.

class GTapjoyIndicatorPlay {
 public:
  GTapjoyIndicatorPlay() = delete;
};
