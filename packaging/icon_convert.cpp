// Build tool: writes the application icon in the image formats that desktops
// install. Without SIZE it converts the image as it is (the 32 x 32 window
// icon to PNG for the icon theme, or to ICO for a Windows resource); with
// SIZE it renders a scalable SVG into a SIZE x SIZE PNG.
//   kestrano-icon-convert icon.xpm kestrano.png
//   kestrano-icon-convert kestrano.svg kestrano-48.png 48
#include <QImage>
#include <QPainter>
#include <QString>
#include <QSvgRenderer>

#include <cstdio>
#include <cstdlib>

namespace {

QImage renderSvg(const QString& path, int size)
{
    QSvgRenderer renderer(path);
    if (!renderer.isValid())
        return {};
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter);
    return image;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: %s INPUT OUTPUT [SIZE]\n", argv[0]);
        return 2;
    }
    const QString input = QString::fromLocal8Bit(argv[1]);
    const int size = argc == 4 ? std::atoi(argv[3]) : 0;
    if (argc == 4 && (size < 1 || size > 4096)) {
        std::fprintf(stderr, "%s: SIZE must be 1 to 4096 pixels, not %s\n", argv[0], argv[3]);
        return 2;
    }
    const QImage image = size > 0 ? renderSvg(input, size) : QImage(input);
    if (image.isNull() || !image.save(QString::fromLocal8Bit(argv[2]))) {
        std::fprintf(stderr, "%s: cannot convert %s to %s\n", argv[0], argv[1], argv[2]);
        return 1;
    }
    return 0;
}
