#include "application.h"

#include "app_settings.h"
#include "product.h"
#include "utf8_text.h"
#include "window_layout.h"

#include <QApplication>
#include <QIcon>
#include <QProxyStyle>
#include <QStyleFactory>

namespace kestrano {

namespace {

/// The classic style with the window's hint timing.
class KestranoStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    int styleHint(
        StyleHint hint, const QStyleOption* option, const QWidget* widget, QStyleHintReturn* returnData) const override
    {
        if (hint == QStyle::SH_ToolTip_WakeUpDelay)
            return layout::kHintPauseMs;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

} // namespace

void configureApplication(QApplication& application)
{
    QApplication::setApplicationName(QStringLiteral("kestrano"));
    QApplication::setApplicationVersion(fromUtf8(product::kVersion));
    QApplication::setOrganizationDomain(QStringLiteral("kestrano.example"));
    QApplication::setDesktopFileName(QString::fromUtf8(settings::kDesktopId));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/kestrano/icon.xpm")));
    QStyle* classic = QStyleFactory::create(QStringLiteral("Windows"));
    application.setStyle(new KestranoStyle(classic));
}

} // namespace kestrano
