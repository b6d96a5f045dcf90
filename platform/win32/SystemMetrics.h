// GetSystemMetrics reads the primary display; tests may pin a metric to a value instead.
#pragma once

namespace platform {

void overrideSystemMetric(int index, int value);
void clearSystemMetricOverrides();

}  // namespace platform
