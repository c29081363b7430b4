/*
 * Proxies a fresh instance of the application's style and scales only the slider length and
 * thickness metrics through Zoomed; all other metrics pass through.
 */
#include "uZoomStyle.h"

#include "uZoom.h"

#include <QApplication>
#include <QStyleFactory>

TZoomStyle::TZoomStyle() : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {}

int TZoomStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                            const QWidget* widget) const {
    const int base = QProxyStyle::pixelMetric(metric, option, widget);
    switch (metric) {
    case PM_SliderLength:
    case PM_SliderThickness:
    case PM_SliderControlThickness:
        return Zoomed(base);
    default:
        return base;
    }
}
