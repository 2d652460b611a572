#pragma once
// The desktop's widget style, except that the icons Qt's bars ask for while
// they are being made are read only when they are first drawn. The menu
// bar asks for its overflow arrow as it is made, and reading that picture
// loads every picture format plugin Qt has first: measured on an X server,
// 2 to 3 ms of CPU time, some 7 % of the start-up, for an arrow that shows
// only in a window too narrow for its menus.

#include <QProxyStyle>

class DeferredIconStyle : public QProxyStyle {
public:
    // Wraps the style of that name (the one the desktop or the command line
    // chose).
    explicit DeferredIconStyle(const QString& baseStyleName);
    // For tests: wraps the given style and takes it over.
    explicit DeferredIconStyle(QStyle* baseStyle);

    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
};
