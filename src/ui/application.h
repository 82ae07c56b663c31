#pragma once

class QApplication;

namespace kestrano {

// Sets up the application object before the window is created: its name,
// version and desktop entry, the icon, the classic 3-D widget style, and
// hints that appear after 500 ms.
void configureApplication(QApplication& application);

} // namespace kestrano
