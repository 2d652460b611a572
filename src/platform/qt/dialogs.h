#pragma once
// The game's three dialogs: the new-game dialog (TNewGame), the highscore
// table (THighDlg) and the About box (TInfoDialog), laid out as the game
// always had them.

#include "core/host.h"

#include <QDialog>

#include <array>
#include <optional>

class QLineEdit;
class QRadioButton;

class NewGameDialog : public QDialog {
public:
    explicit NewGameDialog(QWidget* parent);
    // Opens with "Standard" selected and the name field as it was left;
    // empty when cancelled.
    std::optional<NewGameChoice> Run();

private:
    QLineEdit* edit1_;
    QRadioButton* radioButton1_;
    QRadioButton* radioButton2_;
};

class HighscoreDialog : public QDialog {
public:
    explicit HighscoreDialog(QWidget* parent);
    // Shows the fifteen texts until OK.
    void Run(const HighscoreTexts& texts);
    // The fifteen texts as the table shows them: empty rows empty, and what
    // does not fit its box cut with an ellipsis.
    void Fill(const HighscoreTexts& texts);

private:
    std::array<QLineEdit*, 15> edits_{};
};

// Modeless and on top; OK hides it, the next "About..." shows it again.
class InfoDialog : public QDialog {
public:
    explicit InfoDialog(QWidget* parent);
    void ShowAgain();
};
