#include "output_box.h"

namespace kestrano {

OutputBox::OutputBox(QWidget* parent)
    : QLineEdit(parent)
{
    setEnabled(false);
    setReadOnly(true);
    setFocusPolicy(Qt::NoFocus);
}

} // namespace kestrano
