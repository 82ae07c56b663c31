#pragma once

#include <QAccessible>

class QObject;

namespace kestrano {

// A text box selects its text when the Tab key enters it and drops the
// selection when the focus leaves: that is for the eye. Told to a screen
// reader, it says "… selected" and "Text unselected" before the field's
// name and value. While a QuietSelectionChange lives, the text selection
// events of `box` do not reach the accessibility bridge; every other event
// does. Scopes nest.
class QuietSelectionChange {
public:
    explicit QuietSelectionChange(const QObject* box);
    ~QuietSelectionChange();

    QuietSelectionChange(const QuietSelectionChange&) = delete;
    QuietSelectionChange& operator=(const QuietSelectionChange&) = delete;

private:
    const QObject* m_outerBox;
    QAccessible::UpdateHandler m_outerHandler;
};

} // namespace kestrano
