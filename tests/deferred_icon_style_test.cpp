// The window's style hands Qt's bars their overflow arrows without reading
// them while the bars are made, and what it hands them draws exactly as the
// desktop's style draws its own arrow, in every mode and size asked for.

#include "platform/qt/deferred_icon_style.h"

#include <QApplication>
#include <QCommonStyle>
#include <QImage>
#include <QPixmap>

#include <gtest/gtest.h>

namespace {

QImage Drawn(const QIcon& icon, int size, QIcon::Mode mode)
{
    return icon.pixmap(QSize(size, size), mode).toImage().convertToFormat(QImage::Format_ARGB32);
}

TEST(DeferredIconStyle, ABarsArrowDrawsAsTheDesktopStylesOwn)
{
    static int argc = 1;
    static char name[] = "deferred_icon_style_test";
    static char* argv[] = {name, nullptr};
    QApplication app(argc, argv);

    auto* base = new QCommonStyle;
    const QCommonStyle reference;
    DeferredIconStyle style(base);

    for (const auto icon : {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton,
                            QStyle::SP_MessageBoxWarning}) {
        SCOPED_TRACE(icon);
        const QIcon handed = style.standardIcon(icon);
        const QIcon own = reference.standardIcon(icon);
        // A button lays itself out by whether it has an icon.
        EXPECT_FALSE(handed.isNull());
        EXPECT_EQ(handed.availableSizes(), own.availableSizes());
        for (const int size : {16, 32})
            for (const auto mode : {QIcon::Normal, QIcon::Disabled}) {
                const QImage drawn = Drawn(handed, size, mode);
                EXPECT_FALSE(drawn.isNull());
                EXPECT_EQ(drawn, Drawn(own, size, mode)) << size << " px, mode " << mode;
            }
    }
}

}  // namespace
