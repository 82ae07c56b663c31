#pragma once

#include <QSvgRenderer>
#include <QWidget>

namespace kestrano {

/// The maker's logo: a vector picture drawn at its own size from the
/// widget's top-left corner, neither stretched nor centred; the background
/// shows wherever the logo draws nothing.
class LogoPicture : public QWidget {
    Q_OBJECT
public:
    LogoPicture(const QString& svgResource, QSize drawSize, QWidget* parent = nullptr);

    bool hasPicture() const { return m_renderer.isValid(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QSvgRenderer m_renderer;
    QSize m_drawSize;
};

} // namespace kestrano
