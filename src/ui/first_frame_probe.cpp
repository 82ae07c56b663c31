#include "first_frame_probe.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <ctime>

namespace kestrano {

namespace {

/// Waits for the window's first paint; the flush to the screen follows in
/// the same pass of the event loop, so the stamp is taken right after it.
class FirstFrameProbe : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !m_seen) {
            m_seen = true;
            QTimer::singleShot(0, this, [] {
                timespec now {};
                clock_gettime(CLOCK_MONOTONIC, &now);
                std::printf("first-frame %lld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
                std::fflush(stdout);
                QCoreApplication::quit();
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool m_seen = false;
};

} // namespace

void installFirstFrameProbe(QWidget& window)
{
    if (qEnvironmentVariableIsEmpty("KESTRANO_FIRST_FRAME_PROBE"))
        return;
    window.installEventFilter(new FirstFrameProbe(&window));
}

} // namespace kestrano
