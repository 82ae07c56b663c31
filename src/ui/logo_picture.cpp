#include "logo_picture.h"

#include <QPainter>

namespace kestrano {

LogoPicture::LogoPicture(const QString& svgResource, QSize drawSize, QWidget* parent)
    : QWidget(parent)
    , m_renderer(svgResource)
    , m_drawSize(drawSize)
{
    setFocusPolicy(Qt::NoFocus);
}

void LogoPicture::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    m_renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(m_drawSize)));
}

} // namespace kestrano
