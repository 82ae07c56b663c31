#pragma once

#include <QLineEdit>

namespace kestrano {

/// An output box: shows a result only. Disabled and read-only, it takes no
/// focus, and a screen reader hears it as a read-only, disabled text field.
/// (Enabled as a stop while a screen reader runs, it selects its text on Tab
/// without telling the screen reader, as the inputs do.)
class OutputBox : public QLineEdit {
    Q_OBJECT
public:
    explicit OutputBox(QWidget* parent = nullptr);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};

} // namespace kestrano
