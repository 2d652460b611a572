#include "platform/qt/main_window.h"

#include "platform/data_paths.h"
#include "platform/qt/cursors.h"
#include "platform/qt/dialogs.h"
#include "platform/qt/game_view.h"
#include "platform/qt/help_window.h"
#include "platform/text_files.h"

#include <QCloseEvent>
#include <QFileDialog>
#include <QIcon>
#include <QLayout>
#include <QMenuBar>
#include <QMessageBox>

#include <algorithm>

namespace {

QString ToQString(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

QMessageBox::Icon ToQtIcon(MsgIcon icon)
{
    switch (icon) {
    case MsgIcon::Warning: return QMessageBox::Warning;
    case MsgIcon::Information: return QMessageBox::Information;
    // The exclamation mark is the warning sign.
    case MsgIcon::Exclamation: return QMessageBox::Warning;
    case MsgIcon::Question: return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

// The savegames first; "All Files" means every file, with or without a dot.
const QStringList kSavegameFilters = {QStringLiteral("Zandrel Savegame (*.sav)"), QStringLiteral("All Files (*)")};

}  // namespace

MainWindow::MainWindow(std::uint32_t seed)
    : g_(std::make_unique<TGameState>()),
      form_(*g_, *this),
      image_(800, 600, QImage::Format_RGB32),
      canvas_(image_,
              [this] {
                  if (view_)
                      view_->update();
              }),
      audio_([this] { form_.SoundNotice(); })
{
    image_.fill(Qt::white);
    setWindowTitle(QStringLiteral("Zandrel"));
    setWindowIcon(QIcon(QStringLiteral(":/icon/zandrel.png")));
    view_ = new GameView(image_, this);
    view_->MouseDown = [this](MouseButton button, int x, int y) { form_.FormMouseDown(button, x, y); };
    view_->MouseMove = [this](int x, int y) { form_.FormMouseMove(x, y); };
    setCentralWidget(view_);
    BuildMenu();

    connect(&fiep_, &QTimer::timeout, this, [this] { form_.FiepTick(); });
    connect(&lad_, &QTimer::timeout, this, [this] { form_.LadTick(); });
    form_.FormCreate(seed);

    infoDialog_ = new InfoDialog(this);
    newGame_ = new NewGameDialog(this);
    highDlg_ = new HighscoreDialog(this);

    // The game area keeps its size; the window fits around it and the menu.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    move(0, 0);
    Repaint();
}

MainWindow::~MainWindow() = default;

void MainWindow::BuildMenu()
{
    QMenu* game = menuBar()->addMenu(QStringLiteral("&Game"));
    game->addAction(QStringLiteral("&New"), this, [this] { form_.New1Click(); });
    game->addSeparator();
    game->addAction(QStringLiteral("&Open"), this, [this] { form_.Open1Click(); });
    game->addAction(QStringLiteral("Save &as..."), this, [this] { form_.Saveas1Click(); });
    game->addAction(QStringLiteral("&Save"), this, [this] { form_.Save1Click(); });
    game->addSeparator();
    game->addAction(QStringLiteral("&Close"), this, [this] { form_.Close1Click(); });

    QMenu* options = menuBar()->addMenu(QStringLiteral("&Options"));
    options->addAction(QStringLiteral("&Highscore"), this, [this] { form_.Highscore1Click(); });
    QMenu* sound = options->addMenu(QStringLiteral("&Sound"));
    soundOn_ = sound->addAction(QStringLiteral("&On"), this, [this] { form_.On1Click(); });
    soundOff_ = sound->addAction(QStringLiteral("O&ff"), this, [this] { form_.Off1Click(); });
    // Checked by the game only: both items flip the switch, so Qt must not
    // tick them on its own.
    soundOn_->setCheckable(true);
    soundOff_->setCheckable(true);
    SetSoundMenuChecked(true);

    QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
    help->addAction(QStringLiteral("&Contents"), this, [this] { form_.Contents1Click(); });
    help->addAction(QStringLiteral("&Spellbook"), this, [this] { form_.Spellbook1Click(); });
    help->addAction(QStringLiteral("&About..."), this, [this] { form_.About1Click(); });
}

MsgAnswer MainWindow::ShowMessage(std::string_view text, std::string_view caption, MsgButtons buttons,
                                  MsgIcon icon)
{
    QMessageBox box(ToQtIcon(icon), ToQString(caption), ToQString(text),
                    buttons == MsgButtons::YesNo ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok, this);
    const int answer = box.exec();
    if (buttons == MsgButtons::Ok)
        return MsgAnswer::Ok;
    return answer == QMessageBox::Yes ? MsgAnswer::Yes : MsgAnswer::No;
}

void MainWindow::Repaint()
{
    repaintPending_ = true;
    if (repaintPosted_)
        return;
    repaintPosted_ = true;
    // Painted when the window is idle, so a handler's changes are shown whole.
    QMetaObject::invokeMethod(
        this,
        [this] {
            repaintPosted_ = false;
            PaintPending();
        },
        Qt::QueuedConnection);
}

void MainWindow::PaintPending()
{
    if (!repaintPending_)
        return;
    repaintPending_ = false;
    form_.FormPaint(canvas_);
    view_->update();
}

void MainWindow::SetCaption(std::string_view caption) { setWindowTitle(ToQString(caption)); }

void MainWindow::SetCursor(int cursorIndex) { view_->setCursor(GameCursor(cursorIndex)); }

void MainWindow::SetSoundMenuChecked(bool soundOn)
{
    soundOn_->setChecked(soundOn);
    soundOff_->setChecked(!soundOn);
}

void MainWindow::RequestClose() { close(); }

void MainWindow::closeEvent(QCloseEvent* event)
{
    if (!form_.FormCloseQuery()) {
        event->ignore();
        return;
    }
    infoDialog_->hide();
    event->accept();
}

Canvas& MainWindow::WindowCanvas()
{
    // Drawing outside a paint goes over what the window shows now.
    PaintPending();
    return canvas_;
}

void MainWindow::StartTimer(int id, int milliseconds)
{
    QTimer*& timer = timers_[id];
    if (!timer) {
        timer = new QTimer(this);
        timer->setSingleShot(true);
        connect(timer, &QTimer::timeout, this, [this, id] { form_.TimerFired(id); });
    }
    timer->start(std::max(milliseconds, 0));
}

void MainWindow::KillTimer(int id)
{
    if (QTimer* timer = timers_.value(id))
        timer->stop();
}

void MainWindow::SetAmbientInterval(AmbientTimer timer, int milliseconds)
{
    QTimer& t = timer == AmbientTimer::Town ? fiep_ : lad_;
    // An interval of 0 stops the timer.
    if (milliseconds > 0)
        t.start(milliseconds);
    else
        t.stop();
}

std::uint32_t MainWindow::OpenWave(std::string_view fileName) { return audio_.Open(SoundFilePath(ToQString(fileName))); }
void MainWindow::PlayWave(std::uint32_t device) { audio_.Play(device); }
void MainWindow::StopWave(std::uint32_t device) { audio_.Stop(device); }
void MainWindow::CloseWave(std::uint32_t device) { audio_.Close(device); }

std::optional<NewGameChoice> MainWindow::RunNewGameDialog() { return newGame_->Run(); }

std::optional<std::string> MainWindow::AskFileName(bool save)
{
    QFileDialog dialog(this);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setNameFilters(kSavegameFilters);
    dialog.setDefaultSuffix(QStringLiteral("sav"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst().toStdString();
}

std::optional<std::string> MainWindow::AskOpenFileName() { return AskFileName(false); }
std::optional<std::string> MainWindow::AskSaveFileName() { return AskFileName(true); }

void MainWindow::ShowHighscoreDialog(const HighscoreTexts& texts) { highDlg_->Run(texts); }

void MainWindow::ShowAbout() { infoDialog_->ShowAgain(); }

void MainWindow::OpenHelp(HelpBook book)
{
    if (!help_)
        help_ = new HelpWindow(this);
    help_->Open(book);
}

void MainWindow::QuitHelp()
{
    if (help_)
        help_->close();
}

TextFileRead MainWindow::ReadTextFile(const std::string& path) { return ReadTextFileAt(path); }

WriteResult MainWindow::WriteTextFile(const std::string& path, std::string_view contents)
{
    return WriteTextFileAt(path, contents);
}

std::string MainWindow::SettingsFilePath() { return SettingsFilePathForUser().toStdString(); }
