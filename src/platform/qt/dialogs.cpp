#include "platform/qt/dialogs.h"

#include "platform/qt/release_info.h"

#include <QCoreApplication>
#include <QFrame>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMargins>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

#include <algorithm>

namespace {

// The dialogs' own words.
struct Words {
    Q_DECLARE_TR_FUNCTIONS(Dialogs)
};

// A dialog with a title bar and no buttons of its own on it.
constexpr Qt::WindowFlags kDialogFlags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;

void Place(QWidget* widget, int left, int top, int width, int height)
{
    widget->setGeometry(left, top, width, height);
}

// Room kept between a label and the dialog's right edge (the bevel and a
// little more).
constexpr int kRightRoom = 12;
// Between two headings of a table.
constexpr int kHeadingGap = 8;

QLabel* AddLabel(QWidget* parent, const QString& text, int left, int top)
{
    auto* label = new QLabel(text, parent);
    label->adjustSize();
    // A translation longer than the English the place was chosen for moves
    // left until it fits, no further than the dialog's left edge.
    const int fits = parent->width() - kRightRoom - label->width();
    label->move(std::max(std::min(left, fits), kRightRoom), top);
    return label;
}

// The sunken frame that groups a dialog's contents.
void AddBevel(QWidget* parent, int left, int top, int width, int height)
{
    auto* bevel = new QFrame(parent);
    bevel->setFrameStyle(QFrame::Box | QFrame::Sunken);
    Place(bevel, left, top, width, height);
}

// A line centred in the dialog's width, for the lines that this edition adds
// to a layout whose own labels were placed by hand.
void AddCentredLabel(QWidget* parent, const QString& text, int top)
{
    QLabel* label = AddLabel(parent, text, 0, top);
    label->move((parent->width() - label->width()) / 2, top);
}

// A line placed by hand where the English one stands, centred as the
// English lines are; a translation, of another length, centred in the
// dialog instead.
void AddPlacedLine(QWidget* parent, const char* source, int left, int top)
{
    const QString text = Words::tr(source);
    if (text == QLatin1String(source))
        AddLabel(parent, text, left, top);
    else
        AddCentredLabel(parent, text, top);
}

QPushButton* AddButton(QWidget* parent, const QString& caption, int left, int top)
{
    auto* button = new QPushButton(caption, parent);
    Place(button, left, top, 75, 25);
    return button;
}

// The text as a read-only box shows it: whole where it fits, else cut to the
// box with an ellipsis, so that no text ends mid-letter at the box's edge.
// The whole text is the box's tooltip then.
void SetShownText(QLineEdit* box, const QString& text)
{
    // QLineEdit keeps two pixels clear on each side of its text.
    constexpr int kLineEditTextMargin = 2;
    // Measured in the font and margins the box shows with.
    box->ensurePolished();
    const QMargins margins = box->textMargins();
    const int room = box->contentsRect().width() - margins.left() - margins.right() - 2 * kLineEditTextMargin;
    const QString shown = box->fontMetrics().elidedText(text, Qt::ElideRight, room);
    box->setText(shown);
    box->setToolTip(shown == text ? QString() : text);
    box->setCursorPosition(0);
}

void CentreOnScreen(QWidget* dialog)
{
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        dialog->move(screen->availableGeometry().center() - dialog->rect().center());
}

}  // namespace

NewGameDialog::NewGameDialog(QWidget* parent) : QDialog(parent, kDialogFlags)
{
    setWindowTitle(Words::tr("New Game"));
    setFixedSize(313, 214);
    AddBevel(this, 8, 8, 297, 161);
    QLabel* nameLabel = AddLabel(this, Words::tr("Please enter your &name:"), 32, 16);
    edit1_ = new QLineEdit(this);
    nameLabel->setBuddy(edit1_);
    Place(edit1_, 32, 40, 249, 21);
    auto* radioGroup1 = new QGroupBox(Words::tr("Difficulty"), this);
    Place(radioGroup1, 32, 72, 249, 73);
    // Children of the dialog over the group box, so the two form one pair.
    radioButton1_ = new QRadioButton(Words::tr("&Standard"), this);
    Place(radioButton1_, 48, 96, 217, 17);
    radioButton2_ = new QRadioButton(Words::tr("&Hard"), this);
    Place(radioButton2_, 48, 120, 209, 17);
    //: A button 75 pixels wide.
    auto* okBtn = AddButton(this, Words::tr("&OK"), 79, 180);
    //: A button 75 pixels wide.
    auto* cancelBtn = AddButton(this, Words::tr("&Cancel"), 159, 180);
    okBtn->setDefault(true);
    connect(okBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    setTabOrder(okBtn, cancelBtn);
    setTabOrder(cancelBtn, edit1_);
    setTabOrder(edit1_, radioButton1_);
    setTabOrder(radioButton1_, radioButton2_);
}

std::optional<NewGameChoice> NewGameDialog::Run()
{
    radioButton1_->setChecked(true);
    // Ready for typing: the name of the last career is kept and selected.
    edit1_->selectAll();
    edit1_->setFocus();
    CentreOnScreen(this);
    if (exec() != QDialog::Accepted)
        return std::nullopt;
    return NewGameChoice{edit1_->text().toStdString(), radioButton2_->isChecked()};
}

HighscoreDialog::HighscoreDialog(QWidget* parent)
    : QDialog(parent, kDialogFlags | Qt::WindowContextHelpButtonHint)
{
    setWindowTitle(Words::tr("Highscore"));
    setFixedSize(313, 272);
    AddBevel(this, 8, 8, 297, 209);
    //: The heading of the last column, beside "Years": room for about 10 letters.
    constexpr int kPointsLeft = 232;
    const QLabel* points = AddLabel(this, Words::tr("Total Points"), kPointsLeft, 24);
    //: The heading of a column of two-digit numbers: a short word.
    QLabel* years = AddLabel(this, Words::tr("Years"), 192, 24);
    // A heading of the points too long for its place, moved left, pushes
    // that of the years left too, over the names' column, which has none.
    const int yearsEnd = points->x() - kHeadingGap;
    if (points->x() < kPointsLeft && years->x() + years->width() > yearsEnd)
        years->move(std::max(kRightRoom, yearsEnd - years->width()), years->y());
    auto* okBtn = AddButton(this, Words::tr("&OK"), 119, 236);
    okBtn->setDefault(true);
    connect(okBtn, &QPushButton::clicked, this, &QDialog::accept);

    constexpr int kColumnX[] = {32, 192, 232};
    constexpr int kColumnWidth[] = {153, 33, 57};
    QWidget* previous = okBtn;
    for (int row = 0; row < 5; ++row)
        AddLabel(this, QStringLiteral("%1.").arg(row + 1), 16, 48 + 32 * row);
    // Edit n + 1 of the fifteen: names 1..5, years 6..10, points 11..15.
    for (int n = 0; n < 15; ++n) {
        const int column = n / 5;
        const int row = n % 5;
        auto* edit = new QLineEdit(this);
        edit->setFrame(false);
        edit->setReadOnly(true);
        // The button-face colour of the dialog itself.
        edit->setStyleSheet(QStringLiteral("QLineEdit { background: palette(window); }"));
        Place(edit, kColumnX[column], 48 + 32 * row, kColumnWidth[column], 21);
        setTabOrder(previous, edit);
        previous = edit;
        edits_[n] = edit;
    }
}

void HighscoreDialog::Fill(const HighscoreTexts& texts)
{
    for (int row = 0; row < 5; ++row) {
        // The table writes an entry not yet taken as a blank name of 0 years
        // and 0 points; the row shows as empty as it is.
        const auto isZero = [](const std::string& number) { return number.empty() || number == "0"; };
        const bool empty = texts[row].empty() && isZero(texts[row + 5]) && isZero(texts[row + 10]);
        for (int column = 0; column < 3; ++column) {
            const int n = 5 * column + row;
            SetShownText(edits_[n], empty ? QString() : QString::fromStdString(texts[n]));
        }
    }
}

void HighscoreDialog::Run(const HighscoreTexts& texts)
{
    Fill(texts);
    CentreOnScreen(this);
    exec();
}

InfoDialog::InfoDialog(QWidget* parent) : QDialog(parent, kDialogFlags | Qt::WindowStaysOnTopHint)
{
    setWindowTitle(Words::tr("Information"));
    setFixedSize(313, 264);
    setModal(false);
    AddBevel(this, 8, 8, 297, 209);
    // The box's lines are about 280 pixels wide at most.
    AddPlacedLine(this, QT_TRANSLATE_NOOP("Dialogs", "The Zandrel Championships"), 63, 16);
    AddPlacedLine(this, QT_TRANSLATE_NOOP("Dialogs", "V1.01 Win95 Edition"), 108, 40);
    // This edition's own version and licence, in the empty middle of the box.
    AddCentredLabel(this, Words::tr("Linux edition, version %1").arg(QLatin1String(kGameVersion)), 72);
    //: The first of three lines of about 40 letters each.
    AddCentredLabel(this, Words::tr("Free software under the GNU GPL,"), 100);
    AddCentredLabel(this, Words::tr("version 3 or later (%1);").arg(QLatin1String(kGameLicence)), 116);
    AddCentredLabel(this, Words::tr("it comes with NO WARRANTY."), 132);
    AddPlacedLine(this, QT_TRANSLATE_NOOP("Dialogs", "Additional Graphic Design"), 95, 160);
    AddPlacedLine(this, QT_TRANSLATE_NOOP("Dialogs", "Pictures redrawn"), 124, 176);
    AddPlacedLine(this, QT_TRANSLATE_NOOP("Dialogs", "by the Zandrel team"), 116, 192);
    auto* okBtn = AddButton(this, Words::tr("OK"), 119, 228);
    okBtn->setDefault(true);
    // Hidden, never destroyed: the box lives as long as the game.
    connect(okBtn, &QPushButton::clicked, this, &QDialog::hide);
    hide();
}

void InfoDialog::ShowAgain()
{
    if (!isVisible())
        CentreOnScreen(this);
    show();
    raise();
    activateWindow();
}
