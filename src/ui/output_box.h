#pragma once

#include <QLineEdit>

namespace kestrano {

/// An output box: shows a result only. Disabled and read-only, it takes no
/// focus, and a screen reader hears it as a read-only, disabled text field.
class OutputBox : public QLineEdit {
    Q_OBJECT
public:
    explicit OutputBox(QWidget* parent = nullptr);
};

} // namespace kestrano
