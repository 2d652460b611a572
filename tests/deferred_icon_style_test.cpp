// The window's style reads a bar's overflow arrow when it is first drawn,
// not when the bar is made (reading it loads every picture format plugin),
// and then draws the very icon the desktop's style has.

#include "platform/qt/deferred_icon_style.h"

#include <QApplication>
#include <QCommonStyle>
#include <QImage>
#include <QMenuBar>
#include <QPixmap>

#include <gtest/gtest.h>

namespace {

class CountingStyle : public QCommonStyle {
public:
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const override
    {
        ++Asked;
        return QCommonStyle::standardIcon(icon, option, widget);
    }
    mutable int Asked = 0;
};

TEST(DeferredIconStyle, ABarsArrowIsReadWhenItIsFirstDrawn)
{
    static int argc = 1;
    static char name[] = "deferred_icon_style_test";
    static char* argv[] = {name, nullptr};
    QApplication app(argc, argv);

    auto* base = new CountingStyle;
    auto* style = new DeferredIconStyle(base);
    QApplication::setStyle(style);  // the application's now
    {
        // Made as the window makes it: the bar asks for its arrow.
        QMenuBar bar;
        bar.addMenu(QStringLiteral("&Game"));
        bar.adjustSize();
        EXPECT_EQ(base->Asked, 0);
    }

    for (const auto arrow : {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton}) {
        base->Asked = 0;
        QIcon icon = style->standardIcon(arrow);
        EXPECT_FALSE(icon.isNull());
        EXPECT_EQ(base->Asked, 0);
        const QImage drawn = icon.pixmap(16).toImage();
        EXPECT_EQ(base->Asked, 1);
        EXPECT_FALSE(drawn.isNull());
        EXPECT_EQ(drawn, base->QCommonStyle::standardIcon(arrow).pixmap(16).toImage());
        icon.pixmap(32);
        EXPECT_EQ(base->Asked, 1) << "read once";
    }

    // Every other icon is the style's own, asked for at once.
    base->Asked = 0;
    style->standardIcon(QStyle::SP_MessageBoxWarning);
    EXPECT_EQ(base->Asked, 1);
}

}  // namespace
