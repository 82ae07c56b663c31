#include "assistive_stops.h"

#include "accessible_names.h"
#include "output_box.h"
#include "pb_label.h"
#include "window_fields.h"
#include "window_layout.h"

#include <QEvent>
#include <QLineEdit>

namespace kestrano {

AssistiveStops::AssistiveStops(const WindowFields& fields, QObject* parent)
    : QObject(parent)
{
    const auto designed = layout::tabOrder();
    m_lastDesigned = fields.widget(designed.back());
    for (std::string_view name : layout::assistiveStops()) {
        QWidget* stop = fields.widget(name);
        if (stop == nullptr)
            continue;
        m_stops << stop;
        stop->installEventFilter(this);
        if (auto* edit = qobject_cast<OutputBox*>(stop))
            connect(edit, &QLineEdit::textChanged, this,
                [this, edit](const QString& value) { announceIfFocused(edit, value); });
        else if (auto* label = qobject_cast<TPBLabel*>(stop))
            connect(label, &TPBLabel::captionChanged, this,
                [this, label](const QString& value) { announceIfFocused(label, value); });
    }
    QAccessible::installActivationObserver(this);
    accessibilityActiveChanged(QAccessible::isActive());
}

AssistiveStops::~AssistiveStops()
{
    QAccessible::removeActivationObserver(this);
}

void AssistiveStops::accessibilityActiveChanged(bool active)
{
    if (active == m_active)
        return;
    m_active = active;
    QWidget* previous = m_lastDesigned;
    for (const QPointer<QWidget>& stop : m_stops) {
        if (stop.isNull())
            continue;
        if (qobject_cast<OutputBox*>(stop) != nullptr)
            stop->setEnabled(active);
        stop->setFocusPolicy(active ? Qt::TabFocus : Qt::NoFocus);
        if (active && previous != nullptr)
            QWidget::setTabOrder(previous, stop);
        previous = stop;
    }
}

void AssistiveStops::announceIfFocused(QWidget* result, const QString& value)
{
    if (!m_active || !result->hasFocus())
        return;
    if (!m_descriptions.contains(result))
        m_descriptions.insert(result, result->accessibleDescription());
    result->setAccessibleDescription(spokenResultChange(result->accessibleName(), value));
}

// Once the focus leaves, a result's description is its own again.
bool AssistiveStops::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut) {
        auto* stop = static_cast<QWidget*>(watched);
        if (const auto own = m_descriptions.find(stop); own != m_descriptions.end()) {
            stop->setAccessibleDescription(*own);
            m_descriptions.erase(own);
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace kestrano
