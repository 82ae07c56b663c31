#pragma once

#include <QLabel>

namespace kestrano {

/// A plain caption: left-aligned, one line, drawn on its parent's background,
/// and always exactly as large as its caption in its font, growing to the
/// right from its left edge.
class TPBLabel : public QLabel {
    Q_OBJECT
public:
    explicit TPBLabel(QWidget* parent = nullptr);

    /// Writes the caption; an equal caption changes nothing.
    void setCaption(const QString& caption);
    QString caption() const { return text(); }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

signals:
    void captionChanged(const QString& caption);

protected:
    void changeEvent(QEvent* event) override;
};

} // namespace kestrano
