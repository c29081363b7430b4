#pragma once

#include <QProxyStyle>

// A style that draws like the application's own but makes the sizes of
// slider thumbs and grooves follow the window's zoom. The speed slider
// uses it; every other control scales by its font or its geometry.
class TZoomStyle : public QProxyStyle {
public:
    TZoomStyle();
    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
};
