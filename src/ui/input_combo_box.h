#pragma once

#include <QComboBox>
#include <QLineEdit>

#include <optional>
#include <span>
#include <string_view>

namespace kestrano {

/// The text box of an input combo box; reports double clicks after its own
/// handling of them (which selects a word). Selecting its text as Tab enters
/// it and dropping the selection as the focus leaves are not told to a
/// screen reader (QuietSelectionChange).
class ComboLineEdit : public QLineEdit {
    Q_OBJECT
public:
    using QLineEdit::QLineEdit;

signals:
    void doubleClicked();

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};

// An editable combo box with a preset list, as the window's inputs need it:
// - userChanged() is raised exactly once for each user action that alters
//   the text (a key typed or deleted, a paste, a cut) and for each pick from
//   the list, the picked text already in the box; never for a text written
//   by code, and never when Qt merely re-selects the item that matches a
//   finished edit (on Tab, Return or opening the list);
// - typed text is never added to the list and never completed;
// - the list keeps the given order, duplicates included, and shows at most
//   8 rows; it is filled the first time it is needed, so creating the box
//   costs no list items;
// - a text written by code while the box does not have the focus shows from
//   its first character, as a native edit shows it;
// - a box that holds back while typed keeps the user's keys: a text that
//   code writes while the user is typing in it waits until the user leaves
//   the box or presses Enter, and a pick from the list shows at once.
class InputComboBox : public QComboBox {
    Q_OBJECT
public:
    /// `itemHeight` is the height of a row of the dropped list, in pixels.
    InputComboBox(std::span<const std::string_view> items, int itemHeight, QWidget* parent = nullptr);

    QString text() const { return lineEdit()->text(); }

    /// A write by code: raises no userChanged(); an equal text does nothing.
    /// While the user types in a box that holds back, the text is held.
    void setTextByCode(const QString& text);

    void setHoldsBackWhileTyped(bool holds) { m_holdsBack = holds; }
    bool holdsBackWhileTyped() const { return m_holdsBack; }
    /// The text written by code and not yet shown, if any.
    const std::optional<QString>& heldText() const { return m_held; }
    /// What the box shows once the user leaves it.
    QString textAfterLeaving() const { return m_held.value_or(text()); }

    /// Fills the preset list now, keeping the text in the box.
    void ensureItems();

    void showPopup() override;

signals:
    void userChanged();
    void doubleClicked();

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void onTextEdited();
    void onActivated();
    void selectItemMatchingText();
    void showHeldText();
    void showText(const QString& text);

    std::span<const std::string_view> m_items;
    int m_itemHeight;
    bool m_filled = false;
    bool m_finishingEdit = false;
    bool m_holdsBack = false;
    bool m_typing = false; ///< the user's keys changed the text since the box was last left
    std::optional<QString> m_held;
};

} // namespace kestrano
