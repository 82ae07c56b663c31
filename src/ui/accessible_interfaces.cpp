#include "accessible_interfaces.h"

#include "accessible_grid.h"
#include "input_combo_box.h"
#include "output_box.h"
#include "pb_label.h"
#include "string_grid.h"
#include "url_label.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QLineEdit>
#include <QMessageBox>

namespace kestrano {

namespace {

class InputComboBoxAccessible : public QAccessibleWidget {
public:
    explicit InputComboBoxAccessible(InputComboBox* box)
        : QAccessibleWidget(box, QAccessible::ComboBox)
    {
    }

    InputComboBox* box() const { return static_cast<InputComboBox*>(widget()); }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Value)
            return box()->text();
        return QAccessibleWidget::text(kind);
    }

    // The dropped list, then the text box.
    int childCount() const override { return 2; }

    QAccessibleInterface* child(int index) const override
    {
        if (index == 0)
            return QAccessible::queryAccessibleInterface(box()->view());
        if (index == 1)
            return QAccessible::queryAccessibleInterface(box()->lineEdit());
        return nullptr;
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        if (child == nullptr)
            return -1;
        if (child->object() == box()->view())
            return 0;
        if (child->object() == box()->lineEdit())
            return 1;
        return -1;
    }

    QAccessibleInterface* focusChild() const override { return box()->hasFocus() ? child(1) : nullptr; }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.focused = false; // the text box has it
        state.expandable = true;
        state.expanded = box()->view()->isVisible();
        return state;
    }

    QStringList actionNames() const override
    {
        return QStringList { showMenuAction() } + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& action) override
    {
        if (action != showMenuAction()) {
            QAccessibleWidget::doAction(action);
            return;
        }
        if (box()->view()->isVisible())
            box()->hidePopup();
        else
            box()->showPopup();
    }
};

// A text that the user reads and never edits, with its characters for a
// screen reader to step through.
class ReadOnlyTextAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    using QAccessibleWidget::QAccessibleWidget;

    virtual QString shownText() const = 0;

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name) {
            const QString name = widget()->accessibleName();
            return name.isEmpty() ? shownText() : name;
        }
        if (kind == QAccessible::Value)
            return shownText();
        return QAccessibleWidget::text(kind);
    }

    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override { }
    void removeSelection(int) override { }
    void setSelection(int, int, int) override { }
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override { }
    QString text(int start, int end) const override { return shownText().mid(start, end - start); }
    int characterCount() const override { return static_cast<int>(shownText().size()); }
    QRect characterRect(int offset) const override
    {
        const QString shown = shownText();
        const QFontMetrics metrics(widget()->font());
        const int left = metrics.horizontalAdvance(shown.left(offset));
        const int width = offset < shown.size() ? metrics.horizontalAdvance(shown.at(offset)) : 0;
        return { widget()->mapToGlobal(QPoint(left, 0)), QSize(width, widget()->height()) };
    }
    int offsetAtPoint(const QPoint& point) const override
    {
        const QString shown = shownText();
        const QFontMetrics metrics(widget()->font());
        const int x = widget()->mapFromGlobal(point).x();
        for (int offset = 0; offset < shown.size(); ++offset)
            if (metrics.horizontalAdvance(shown.left(offset + 1)) > x)
                return offset;
        return -1;
    }
    void scrollToSubstring(int, int) override { }
    QString attributes(int, int* start, int* end) const override
    {
        *start = 0;
        *end = characterCount();
        return {};
    }
};

// A caption, a computed figure or a hyperlink: its caption is its text and
// its value; its name is the accessible name when one is set.
class CaptionAccessible : public ReadOnlyTextAccessible {
public:
    explicit CaptionAccessible(TPBLabel* label)
        : ReadOnlyTextAccessible(
            label, qobject_cast<TUrlLabel*>(label) != nullptr ? QAccessible::Link : QAccessible::StaticText)
    {
    }

    TPBLabel* label() const { return static_cast<TPBLabel*>(widget()); }
    TUrlLabel* link() const { return qobject_cast<TUrlLabel*>(widget()); }
    QString shownText() const override { return label()->caption(); }

    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(QAccessible::Relation match) const override
    {
        auto found = QAccessibleWidget::relations(match);
        if ((match & QAccessible::Labelled) != 0 && label()->buddy() != nullptr)
            if (QAccessibleInterface* field = QAccessible::queryAccessibleInterface(label()->buddy()))
                found.append({ field, QAccessible::Labelled });
        return found;
    }

    QStringList actionNames() const override
    {
        if (link() != nullptr)
            return { pressAction() };
        return QAccessibleWidget::actionNames();
    }

    void doAction(const QString& action) override
    {
        if (link() != nullptr && action == pressAction())
            link()->activate();
        else
            QAccessibleWidget::doAction(action);
    }
};

// An output box: a text field that shows a result, disabled and read-only.
// (Qt reports every line edit as editable.)
class OutputBoxAccessible : public ReadOnlyTextAccessible {
public:
    explicit OutputBoxAccessible(QLineEdit* edit)
        : ReadOnlyTextAccessible(edit, QAccessible::EditableText)
    {
    }

    QString shownText() const override { return static_cast<QLineEdit*>(widget())->text(); }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.editable = false;
        state.readOnly = true;
        return state;
    }
};

class ErrorBoxAccessible : public QAccessibleWidget {
public:
    explicit ErrorBoxAccessible(QMessageBox* box)
        : QAccessibleWidget(box, QAccessible::AlertMessage)
    {
    }

    QString text(QAccessible::Text kind) const override
    {
        const auto* box = static_cast<QMessageBox*>(widget());
        if (kind == QAccessible::Name)
            return box->windowTitle();
        if (kind == QAccessible::Description || kind == QAccessible::Value)
            return box->text();
        return QAccessibleWidget::text(kind);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.modal = widget()->windowModality() != Qt::NonModal;
        return state;
    }
};

QAccessibleInterface* accessibleFor(const QString& className, QObject* object)
{
    if (object == nullptr || !object->isWidgetType())
        return nullptr;
    if (className == QLatin1String("kestrano::InputComboBox"))
        return new InputComboBoxAccessible(static_cast<InputComboBox*>(object));
    if (className == QLatin1String("kestrano::TPBLabel") || className == QLatin1String("kestrano::TUrlLabel"))
        return new CaptionAccessible(static_cast<TPBLabel*>(object));
    if (className == QLatin1String("kestrano::OutputBox"))
        return new OutputBoxAccessible(static_cast<OutputBox*>(object));
    if (className == QLatin1String("kestrano::StringGrid"))
        return makeAccessibleGrid(static_cast<StringGrid*>(object));
    if (className == QLatin1String("QMessageBox"))
        return new ErrorBoxAccessible(static_cast<QMessageBox*>(object));
    return nullptr;
}

} // namespace

void installAccessibleInterfaces()
{
    static const bool installed = [] {
        QAccessible::installFactory(accessibleFor);
        return true;
    }();
    (void)installed;
}

} // namespace kestrano
