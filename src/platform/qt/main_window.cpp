#include "platform/qt/main_window.h"

#include "platform/career_history_json.h"
#include "platform/data_paths.h"
#include "platform/png_resource.h"
#include "platform/qt/cursors.h"
#include "platform/qt/dialogs.h"
#include "platform/qt/game_view.h"
#include "platform/qt/help_window.h"
#include "platform/qt/language_menu.h"
#include "platform/qt/menu_bar.h"
#include "platform/text_files.h"

#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QIcon>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QShortcut>
#include <QWindow>

#include <algorithm>
#include <utility>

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

QString GameName() { return QCoreApplication::translate("Window", "Zandrel Championships"); }

// The longest the start sound waits for the first screen to show.
constexpr int kFirstShowWaitMs = 500;

// How long the window manager's answers to a new size or state may take.
constexpr int kSettleMs = 1000;

// How long after a paint at a new scale its glyphs are drawn ahead, and
// between those of each scale the window may take next.
constexpr int kGlyphsAheadDelayMs = 100;

// The savegames first; "All Files" means every file, with or without a dot.
QStringList SavegameFilters()
{
    return {QCoreApplication::translate("Dialogs", "Zandrel Savegame (*.sav)"),
            QCoreApplication::translate("Dialogs", "All Files (*)")};
}

}  // namespace

MainWindow::MainWindow(std::uint32_t seed, const QString& language)
    : language_(language),
      g_(std::make_unique<TGameState>()),
      form_(*g_, *this),
      canvas_(stage_,
              [this](const QRegion& changed) {
                  if (view_)
                      view_->ShowStagePart(changed);
              }),
      recording_(canvas_),
      audio_([this] { form_.SoundNotice(); }),
      recent_(*this)
{
    setWindowTitle(QStringLiteral("Zandrel"));
    view_ = new GameView(stage_, this);
    view_->MouseDown = [this](MouseButton button, int x, int y) {
        form_.FormMouseDown(button, x, y);
        ShowRecord();
    };
    view_->MouseMove = [this](int x, int y) { form_.FormMouseMove(x, y); };
    view_->TipAt = [this](int x, int y) { return form_.TipAt(x, y); };
    view_->PlacementChanged = [this] { StageMoved(); };
    view_->BeforePaint = [this] { EnsureStage(); };
    view_->Shown = [this] { AfterFirstShow(); };
    setCentralWidget(view_);
    recordPanel_ = std::make_unique<RecordPanel>(*this);
    BuildMenu();

    // A moment after a paint, when the player looks at the screen rather
    // than while the window still takes its new size.
    glyphsAhead_.setSingleShot(true);
    glyphsAhead_.setInterval(kGlyphsAheadDelayMs);
    connect(&glyphsAhead_, &QTimer::timeout, this, [this] { PrepareNextGlyphs(); });
    settle_.setSingleShot(true);
    settle_.setInterval(kSettleMs);
    connect(&settle_, &QTimer::timeout, this, [this] {
        settling_ = false;
        // The player may have resized the window while it settled.
        FollowPlayersSize();
    });
    // Escape as a shortcut of the window: once the menu bar has been used
    // from the keyboard, it would take a plain Escape for itself.
    new QShortcut(QKeySequence(Qt::Key_Escape), this, [this] { EscapePressed(); });

    connect(&fiep_, &QTimer::timeout, this, [this] { form_.FiepTick(); });
    connect(&lad_, &QTimer::timeout, this, [this] { form_.LadTick(); });
    form_.UseCareerHistoryFiles(kCareerHistoryJson);
    // The career saves itself beside the player's savegames. A folder that
    // cannot be made fails each autosave, which the game tells once.
    const QString autosaves = CareersFolder() + QStringLiteral("/autosave");
    QDir().mkpath(autosaves);
    form_.UseAutosaveFolder(autosaves.toStdString());
    // The desktop session ends (a logout): the career is saved as at a close.
    connect(qGuiApp, &QGuiApplication::commitDataRequest, this, [this] { form_.AutosaveNow(); });
    connect(qGuiApp, &QCoreApplication::aboutToQuit, this, [this] { form_.AutosaveNow(); });
    form_.FormCreate(seed);

    RestoreWindow();
    ShowRecordPanelAtStart();
    Repaint();
}

MainWindow::~MainWindow() = default;

void MainWindow::BuildMenu()
{
    const BuiltMenuBar built = BuildMenuBar(*menuBar(), this, {{TMenuCommand::DuelRecord, recordPanel_->Switch()}},
                                            [this](const TMenuItem& item, bool checked) {
                                                if (!RunMenuItem(form_, item))
                                                    RunWindowCommand(item.Command, checked);
                                            });
    menuItems_ = built.Actions;
    recentMenu_ = built.Lists.at(TMenuCommand::OpenRecent);
    // Filled when it opens, so that a savegame removed meanwhile is left out.
    // The career that Continue opens comes first, as a career rather than a file.
    const auto fillRecent = [this] {
        const TGameState::TContinueOffer& offer = form_.State().ContinueOffer;
        std::optional<RecentSavegames::Continuation> continuation;
        if (!offer.Path.empty())
            continuation = RecentSavegames::Continuation{QCoreApplication::translate("Window", "Continue: %1, year %2")
                                                             .arg(QString::fromStdString(offer.Name))
                                                             .arg(offer.Year),
                                                         [this] { form_.ContinueClick(); }};
        recent_.FillMenu(*recentMenu_, [this](const QString& path) { OpenRecent(path); }, continuation);
    };
    connect(recentMenu_, &QMenu::aboutToShow, this, fillRecent);
    fillRecent();
    // The screen's room is looked at when the View menu opens.
    if (auto* viewMenu = qobject_cast<QMenu*>(menuItems_.at(TMenuCommand::ZoomOne)->parent()))
        connect(viewMenu, &QMenu::aboutToShow, this, [this] { ShowZoomsThatFit(); });
    FillLanguageMenu(*built.Lists.at(TMenuCommand::Language), ReadLanguageChoice(ReadSettingsFile(*this)),
                     [this](const std::optional<std::string>& code) { ChooseLanguage(code); });
    SetSoundMenuChecked(true);
}

void MainWindow::ShowRecord()
{
    recordPanel_->Show(form_.DuelRecord(), form_.StatusLine(), form_.FocusedSpellLine());
}

void MainWindow::ShowMenuEnabling()
{
    for (const auto& [command, action] : menuItems_)
        if (const TMenuItem* item = MenuItemFor(command); item && item->Enabled)
            action->setEnabled(MenuItemEnabled(*item, *g_));
}

MsgAnswer MainWindow::ShowMessage(std::string_view text, std::string_view caption, MsgButtons buttons,
                                  MsgIcon icon)
{
    // Without a caption the box would be titled with the program file's name.
    const QString title = caption.empty() ? GameName() : ToQString(caption);
    QMessageBox box(ToQtIcon(icon), title, ToQString(text),
                    buttons == MsgButtons::YesNo ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok, this);
    const int answer = box.exec();
    if (buttons == MsgButtons::Ok)
        return MsgAnswer::Ok;
    return answer == QMessageBox::Yes ? MsgAnswer::Yes : MsgAnswer::No;
}

void MainWindow::SetCaption(std::string_view caption) { setWindowTitle(ToQString(caption)); }

void MainWindow::SetCursor(int cursorIndex)
{
    cursorIndex_ = cursorIndex;
    ShowCursor();
}

void MainWindow::ShowCursor()
{
    // Made at the stage's scale when first shown: most screens show the
    // standard arrow, and the first screen need not wait for the others.
    auto found = cursors_.find(cursorIndex_);
    if (found == cursors_.end())
        found = cursors_.insert(cursorIndex_,
                                GameCursor(cursorIndex_, view_->Placement().Scale, devicePixelRatioF(), filter_));
    view_->SetStageCursor(*found);
}

void MainWindow::SetSoundMenuChecked(bool soundOn)
{
    menuItems_.at(TMenuCommand::SoundOn)->setChecked(soundOn);
    menuItems_.at(TMenuCommand::SoundOff)->setChecked(!soundOn);
}

void MainWindow::RequestClose() { close(); }

void MainWindow::closeEvent(QCloseEvent* event)
{
    if (!form_.FormCloseQuery()) {
        event->ignore();
        return;
    }
    if (infoDialog_)
        infoDialog_->hide();
    SaveWindow();
    event->accept();
}

Canvas& MainWindow::WindowCanvas()
{
    // Drawing outside a paint goes over what the window shows now.
    EnsureStage();
    PaintPending();
    return recording_;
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

// The dialogs are made when first needed: the first screen shows sooner.
std::optional<NewGameChoice> MainWindow::RunNewGameDialog()
{
    if (!newGame_)
        newGame_ = new NewGameDialog(this);
    return newGame_->Run();
}

std::optional<std::string> MainWindow::AskFileName(bool save)
{
    QFileDialog dialog(this, QString(), recent_.DialogFolder(CareersFolder()));
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setNameFilters(SavegameFilters());
    dialog.setDefaultSuffix(QStringLiteral("sav"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst().toStdString();
}

std::optional<std::string> MainWindow::AskOpenFileName()
{
    // Open recent: the player has chosen the file already.
    std::optional<std::string> path = std::exchange(recentToOpen_, std::nullopt);
    if (!path)
        path = AskFileName(false);
    return path;
}
std::optional<std::string> MainWindow::AskSaveFileName() { return AskFileName(true); }

void MainWindow::ShowHighscoreDialog(const HighscoreTexts& texts)
{
    if (!highDlg_)
        highDlg_ = new HighscoreDialog(this);
    highDlg_->Run(texts);
}

void MainWindow::ShowAbout()
{
    if (!infoDialog_)
        infoDialog_ = new InfoDialog(this);
    infoDialog_->ShowAgain();
}

void MainWindow::OpenHelp(HelpBook book)
{
    if (!help_)
        help_ = new HelpWindow(this, language_);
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

WriteResult MainWindow::WriteTextFiles(std::span<const TextFileWrite> files) { return WriteTextFilesAt(files); }

std::optional<std::string> MainWindow::SetFileAside(const std::string& path) { return SetFileAsideAt(path); }
bool MainWindow::RemoveFile(const std::string& path) { return QFile::remove(QString::fromStdString(path)); }

// Over the status line until it has something new, as a season's summary.
void MainWindow::ShowNotice(std::string_view text) { recordPanel_->ShowSummary(form_.StatusLine(), std::string(text)); }

std::string MainWindow::SettingsFilePath() { return SettingsFilePathForUser().toStdString(); }

void MainWindow::SavegameUsed(const std::string& path) { recent_.Use(path); }

void MainWindow::OpenRecent(const QString& path)
{
    recentToOpen_ = path.toStdString();
    form_.Open1Click();
    recentToOpen_.reset();
}

void MainWindow::AfterFirstShow()
{
    if (firstShown_)
        return;
    firstShown_ = true;
    // What the first screen does not need waits until it shows: the sounds
    // asked for meanwhile and the sound output, the icon (a picture to read
    // and hand to the desktop) and the glyphs of the screens to come.
    audio_.FirstScreenShown();
    setWindowIcon(QIcon(QPixmap::fromImage(ReadPngResource(QStringLiteral(":/icon/zandrel.png")))));
    PrepareGlyphsSoon();
}

void MainWindow::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (event->spontaneous())
        return;
    // Should the game area not be painted soon (a window shown minimised),
    // the start sound does not wait for it.
    QTimer::singleShot(kFirstShowWaitMs, this, [this] { AfterFirstShow(); });
    Settle();
    // A screen of another resolution needs the stage drawn anew.
    if (QWindow* window = windowHandle())
        connect(window, &QWindow::screenChanged, view_, &GameView::UpdatePlacement, Qt::UniqueConnection);
}
