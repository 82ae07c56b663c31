#pragma once

#include <QAccessible>
#include <QHash>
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
// focused hyperlink. A result that changes while it has the focus says its
// name and new value through its description, which a screen reader speaks
// for the focused object. Without an assistive technology nothing changes.
class AssistiveStops : public QObject, public QAccessible::ActivationObserver {
    Q_OBJECT
public:
    AssistiveStops(const WindowFields& fields, QObject* parent);
    ~AssistiveStops() override;

    void accessibilityActiveChanged(bool active) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void announceIfFocused(QWidget* result, const QString& value);

    QList<QPointer<QWidget>> m_stops;
    QHash<const QWidget*, QString> m_descriptions; ///< each stop's own, while a change is being told
    QPointer<QWidget> m_lastDesigned;
    bool m_active = false;
};

} // namespace kestrano
