#pragma once

#include <QAccessible>
#include <QList>
#include <QObject>
#include <QPointer>

class QWidget;

namespace kestrano {

class WindowFields;

// While an assistive technology is active (QAccessible::isActive()), the
// results become keyboard stops after the designed ones: the output boxes
// are enabled (still read-only, still drawn as designed), the computed
// figures and the two hyperlinks take the focus, and Enter or Space opens a
// focused hyperlink. A result that changes while it has the focus raises a
// value-change event, on which a screen reader says the focused result
// again, name and new value. (A changed name or description would not do:
// Qt's bridge sends the object where Orca expects the new text.) Without an
// assistive technology nothing changes.
class AssistiveStops : public QObject, public QAccessible::ActivationObserver {
    Q_OBJECT
public:
    AssistiveStops(const WindowFields& fields, QObject* parent);
    ~AssistiveStops() override;

    void accessibilityActiveChanged(bool active) override;

private:
    void announceIfFocused(QWidget* result);

    QList<QPointer<QWidget>> m_stops;
    QPointer<QWidget> m_lastDesigned;
    bool m_active = false;
};

} // namespace kestrano
