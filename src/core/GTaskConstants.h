/*
 * Weights are relative: beside a default task, a small one counts a tenth.
 */
#pragma once
// Progress weights of tasks.

struct GTaskConstants {
  static constexpr int TICK_TASK_AMOUNT = 1;
  static constexpr int SMALL_TASK_AMOUNT = 100;
  static constexpr int MEDIUM_TASK_AMOUNT = 500;
  static constexpr int DEFAULT_TASK_AMOUNT = 1000;
};
