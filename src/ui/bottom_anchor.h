#pragma once

#include <QMargins>
#include <QObject>

class QWidget;

namespace kestrano {

/// Keeps a child at the bottom of its parent's inner area, across the inner
/// width, at its own height, whenever the parent is resized.
class BottomAnchor : public QObject {
    Q_OBJECT
public:
    /// `inner` is the parent's inner area as margins from its edges.
    BottomAnchor(QWidget* child, QMargins inner);

    void apply();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* m_child;
    QMargins m_inner;
};

} // namespace kestrano
