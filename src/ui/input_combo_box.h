#pragma once

#include <QComboBox>
#include <QLineEdit>

#include <span>
#include <string_view>

namespace kestrano {

/// The text box of an input combo box; reports double clicks after its own
/// handling of them (which selects a word).
class ComboLineEdit : public QLineEdit {
    Q_OBJECT
public:
    using QLineEdit::QLineEdit;

signals:
    void doubleClicked();

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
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
//   costs no list items.
class InputComboBox : public QComboBox {
    Q_OBJECT
public:
    /// `itemHeight` is the height of a row of the dropped list, in pixels.
    InputComboBox(std::span<const std::string_view> items, int itemHeight, QWidget* parent = nullptr);

    QString text() const { return lineEdit()->text(); }

    /// A write by code: raises no userChanged(); an equal text does nothing.
    void setTextByCode(const QString& text);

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
    void onActivated();
    void selectItemMatchingText();

    std::span<const std::string_view> m_items;
    int m_itemHeight;
    bool m_filled = false;
    bool m_finishingEdit = false;
};

} // namespace kestrano
