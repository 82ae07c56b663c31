#pragma once

class QWidget;

namespace kestrano {

// For start-up measurements: when KESTRANO_FIRST_FRAME_PROBE is set, prints
// "first-frame <CLOCK_MONOTONIC ns>" on standard output as soon as `window`
// has painted and flushed its first frame, then quits the application.
// Without the variable it does nothing.
void installFirstFrameProbe(QWidget& window);

} // namespace kestrano
