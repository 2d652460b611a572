// The highscore dialog shows the table's texts whole where they fit and cut
// with an ellipsis where they do not, never clipped mid-letter at a box's
// edge; the rows of entries not yet taken stay empty.

#include "platform/qt/dialogs.h"
#include "support/widget_application.h"

#include <QApplication>
#include <QImage>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// The dialog's boxes in reading order of the table: names, years, points,
// each from the top.
std::vector<QLineEdit*> Boxes(const HighscoreDialog& dialog)
{
    std::vector<QLineEdit*> boxes;
    for (QLineEdit* box : dialog.findChildren<QLineEdit*>())
        boxes.push_back(box);
    std::sort(boxes.begin(), boxes.end(), [](const QLineEdit* a, const QLineEdit* b) {
        return std::pair(a->x(), a->y()) < std::pair(b->x(), b->y());
    });
    return boxes;
}

// The rightmost column with ink in the box as it is drawn; -1 without ink.
int LastInkColumn(QLineEdit* box)
{
    const QImage drawn = box->grab().toImage();
    const QRgb ground = drawn.pixel(drawn.width() - 1, drawn.height() / 2);
    for (int x = drawn.width() - 1; x >= 0; --x)
        for (int y = 0; y < drawn.height(); ++y)
            if (drawn.pixel(x, y) != ground)
                return x;
    return -1;
}

TEST(HighscoreDialog, TextsShowWholeOrCutWithAnEllipsisAndEmptyRowsStayEmpty)
{
    WidgetApplication();
    HighscoreDialog dialog(nullptr);
    const std::string longest(99, 'W');
    HighscoreTexts texts = {
        "Ann", "Bartholomew Featherstonehaugh-Cholmondeley", longest, "", "",  // names
        "3",   "5",                                          "1",     "0", "",  // years
        "1234", "123456789012",                               "lots",  "0", "",  // points
    };
    dialog.Fill(texts);
    const std::vector<QLineEdit*> boxes = Boxes(dialog);
    ASSERT_EQ(boxes.size(), 15u);
    for (int n = 0; n < 15; ++n) {
        QLineEdit* box = boxes[n];
        const QString full = QString::fromStdString(texts[n]);
        const QString shown = box->text();
        SCOPED_TRACE(texts[n]);
        if (n % 5 >= 3) {
            // Rows 4 and 5: a blank name of 0 years and 0 points is no entry.
            EXPECT_TRUE(shown.isEmpty());
            continue;
        }
        if (shown != full) {
            ASSERT_TRUE(shown.endsWith(QChar(0x2026))) << shown.toStdString();
            EXPECT_TRUE(full.startsWith(shown.chopped(1).trimmed())) << shown.toStdString();
            EXPECT_EQ(box->toolTip(), full);
        } else {
            EXPECT_TRUE(box->toolTip().isEmpty());
        }
        // The ink keeps clear of the box's right edge: nothing runs over it.
        EXPECT_LT(LastInkColumn(box), box->width() - 2) << shown.toStdString();
    }
    // The names that fit show whole; the long ones are cut, not dropped.
    EXPECT_EQ(boxes[0]->text(), "Ann");
    EXPECT_TRUE(boxes[1]->text().startsWith("Bartholomew F"));
    EXPECT_EQ(boxes[5]->text(), "3");
    EXPECT_EQ(boxes[10]->text(), "1234");
    EXPECT_EQ(boxes[12]->text(), "lots");
}

}  // namespace
