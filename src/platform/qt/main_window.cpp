#include "platform/qt/main_window.h"

#include "platform/career_history_json.h"
#include "platform/data_paths.h"
#include "platform/png_resource.h"
#include "platform/qt/career_record_view.h"
#include "platform/qt/cursors.h"
#include "platform/qt/dialogs.h"
#include "platform/qt/game_view.h"
#include "platform/qt/help_window.h"
#include "platform/qt/plugin_loading.h"
#include "platform/qt/stage_image.h"
#include "platform/stage_geometry.h"
#include "platform/text_files.h"
#include "season/career_record.h"

#include <QActionGroup>
#include <QCloseEvent>
#include <QDockWidget>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStatusBar>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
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

constexpr const char* kGameName = "Zandrel Championships";

// The longest the start sound waits for the first screen to show.
constexpr int kFirstShowWaitMs = 500;

// How long the window manager's answers to a new size or state may take.
constexpr int kSettleMs = 1000;

// Room for the window manager's frame around a window not shown yet (its
// real frame is known only once it is shown).
constexpr QSize kFrameAllowance(16, 48);

// The duel record's panel: wide enough for a sentence of a few words a line.
constexpr int kRecordPanelWidth = 320;

// The widest an item of Game > Open recent grows (a long path is shortened
// in its middle).
constexpr int kRecentItemWidth = 480;

// The game's key for a key of the keyboard; none for one it does not know.
std::optional<TKeyStroke> GameKeyOf(const QKeyEvent& event)
{
    const int key = event.key();
    TKeyStroke stroke;
    if (key >= Qt::Key_A && key <= Qt::Key_Z) {
        stroke.Code = static_cast<TKeyCode>('A' + (key - Qt::Key_A));
    } else if (key >= Qt::Key_F1 && key <= Qt::Key_F12) {
        stroke.Code = static_cast<TKeyCode>(static_cast<int>(TKeyCode::F1) + (key - Qt::Key_F1));
    } else {
        static constexpr struct {
            int Qt;
            TKeyCode Game;
        } kKeys[] = {
            {Qt::Key_Escape, TKeyCode::Escape}, {Qt::Key_Return, TKeyCode::Enter}, {Qt::Key_Enter, TKeyCode::Enter},
            {Qt::Key_Space, TKeyCode::Space},   {Qt::Key_Left, TKeyCode::Left},     {Qt::Key_Right, TKeyCode::Right},
            {Qt::Key_Up, TKeyCode::Up},         {Qt::Key_Down, TKeyCode::Down},     {Qt::Key_Home, TKeyCode::Home},
            {Qt::Key_End, TKeyCode::End},       {Qt::Key_PageUp, TKeyCode::PageUp}, {Qt::Key_PageDown, TKeyCode::PageDown},
        };
        for (const auto& k : kKeys)
            if (k.Qt == key)
                stroke.Code = k.Game;
    }
    if (!stroke)
        return std::nullopt;
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    // Alt and the logo key belong to the menu and the desktop.
    if (modifiers & (Qt::AltModifier | Qt::MetaModifier))
        return std::nullopt;
    stroke.Ctrl = modifiers & Qt::ControlModifier;
    stroke.Shift = modifiers & Qt::ShiftModifier;
    return stroke;
}

bool IsArrow(TKeyCode code)
{
    return code == TKeyCode::Left || code == TKeyCode::Right || code == TKeyCode::Up || code == TKeyCode::Down;
}

// The savegames first; "All Files" means every file, with or without a dot.
const QStringList kSavegameFilters = {QStringLiteral("Zandrel Savegame (*.sav)"), QStringLiteral("All Files (*)")};

}  // namespace

MainWindow::MainWindow(std::uint32_t seed)
    : g_(std::make_unique<TGameState>()),
      form_(*g_, *this),
      canvas_(stage_,
              [this](const QRegion& changed) {
                  if (view_)
                      view_->ShowStagePart(changed);
              }),
      recording_(canvas_),
      audio_([this] { form_.SoundNotice(); })
{
    setWindowTitle(QStringLiteral("Zandrel"));
    view_ = new GameView(stage_, this);
    view_->MouseDown = [this](MouseButton button, int x, int y) {
        form_.FormMouseDown(button, x, y);
        NoteOpenedSavegame();
        ShowRecord();
    };
    view_->MouseMove = [this](int x, int y) { form_.FormMouseMove(x, y); };
    view_->TipAt = [this](int x, int y) { return form_.TipAt(x, y); };
    view_->PlacementChanged = [this] { StageMoved(); };
    view_->Shown = [this] { AfterFirstShow(); };
    setCentralWidget(view_);
    BuildRecordPanel();
    BuildMenu();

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
    form_.FormCreate(seed);

    RestoreWindow();
    ShowRecordPanelAtStart();
    Repaint();
}

MainWindow::~MainWindow() = default;

void MainWindow::BuildMenu()
{
    QMenu* game = menuBar()->addMenu(QStringLiteral("&Game"));
    game->addAction(QStringLiteral("&New"), QKeySequence(Qt::CTRL | Qt::Key_N), this, [this] { form_.New1Click(); });
    game->addSeparator();
    game->addAction(QStringLiteral("&Open"), QKeySequence(Qt::CTRL | Qt::Key_O), this, [this] {
        form_.Open1Click();
        NoteOpenedSavegame();
    });
    recentMenu_ = game->addMenu(QStringLiteral("Open &recent"));
    // Filled when it opens, so that a savegame removed meanwhile is left out.
    connect(recentMenu_, &QMenu::aboutToShow, this, [this] { FillRecentMenu(); });
    FillRecentMenu();
    game->addAction(QStringLiteral("Save &as..."), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), this,
                    [this] { form_.Saveas1Click(); });
    game->addAction(QStringLiteral("&Save"), QKeySequence(Qt::CTRL | Qt::Key_S), this, [this] { form_.Save1Click(); });
    game->addSeparator();
    game->addAction(QStringLiteral("Care&er record"), QKeySequence(Qt::Key_F2), this, [this] { ShowCareerRecord(); });
    game->addSeparator();
    // Through the game's own closing question, as the window's close box.
    game->addAction(QStringLiteral("&Close"), QKeySequence(Qt::CTRL | Qt::Key_Q), this,
                    [this] { form_.Close1Click(); });

    BuildViewMenu(menuBar()->addMenu(QStringLiteral("&View")));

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
    help->addAction(QStringLiteral("&Contents"), QKeySequence(Qt::Key_F1), this, [this] { form_.Contents1Click(); });
    help->addAction(QStringLiteral("&Spellbook"), this, [this] { form_.Spellbook1Click(); });
    help->addAction(QStringLiteral("&About..."), this, [this] { form_.About1Click(); });
}

void MainWindow::BuildViewMenu(QMenu* view)
{
    zoomItems_ = new QActionGroup(this);
    const struct {
        const char* Label;
        StageZoom Zoom;
    } zooms[] = {{"&1x", StageZoom::One},
                 {"&2x", StageZoom::Two},
                 {"&3x", StageZoom::Three},
                 {"Fit to &window", StageZoom::Fit}};
    for (const auto& z : zooms) {
        QAction* item =
            view->addAction(QString::fromLatin1(z.Label), this, [this, zoom = z.Zoom] { ChooseZoom(zoom); });
        item->setCheckable(true);
        item->setData(static_cast<int>(z.Zoom));
        zoomItems_->addAction(item);
    }
    view->addSeparator();
    filterItems_ = new QActionGroup(this);
    const struct {
        const char* Label;
        PictureFilter Filter;
    } filters[] = {{"&Sharp pixels", PictureFilter::Sharp}, {"Sm&ooth", PictureFilter::Smooth}};
    for (const auto& f : filters) {
        QAction* item =
            view->addAction(QString::fromLatin1(f.Label), this, [this, filter = f.Filter] { ChooseFilter(filter); });
        item->setCheckable(true);
        item->setData(static_cast<int>(f.Filter));
        filterItems_->addAction(item);
    }
    view->addSeparator();
    fullScreen_ = view->addAction(QStringLiteral("&Full screen"), QKeySequence(Qt::Key_F11), this,
                                  [this](bool on) { SetFullScreen(on); });
    fullScreen_->setCheckable(true);
    view->addSeparator();
    QAction* record = recordPanel_->toggleViewAction();
    record->setText(QStringLiteral("Duel &record"));
    record->setShortcut(QKeySequence(Qt::Key_F3));
    view->addAction(record);
    // Shown or hidden by the player: a window at a whole zoom grows or
    // shrinks by the panel, so that the stage keeps its size.
    connect(record, &QAction::triggered, this, [this] {
        QTimer::singleShot(0, this, [this] { FitWindowToZoom(); });
    });
}

void MainWindow::BuildRecordPanel()
{
    recordPanel_ = new QDockWidget(QStringLiteral("Duel record"), this);
    recordPanel_->setObjectName(QStringLiteral("DuelRecord"));
    recordPanel_->setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    recordText_ = new QPlainTextEdit(recordPanel_);
    recordText_->setReadOnly(true);
    recordText_->setMinimumWidth(kRecordPanelWidth);
    recordText_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    recordPanel_->setWidget(recordText_);
    addDockWidget(Qt::RightDockWidgetArea, recordPanel_);

    statusText_ = new QLabel(this);
    // A long line is cut at the window's edge rather than widening the window.
    statusText_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    statusText_->setTextFormat(Qt::PlainText);
    statusBar()->addWidget(statusText_, 1);
    statusBar()->setSizeGripEnabled(false);
}

void MainWindow::ShowRecordPanelAtStart()
{
    const std::optional<bool> saved = ReadDuelRecordShown(ReadSettingsFile(*this));
    // The game area as restored: the window's contents without the menu and
    // the status line.
    const QSize area = restoredGeometry_.size() -
                       QSize(0, menuBar()->sizeHint().height() + statusBar()->sizeHint().height());
    const bool shown = saved ? *saved : !isFullScreen() && RoomForPanel(area, zoom_, kRecordPanelWidth);
    recordPanel_->setVisible(shown);
}

void MainWindow::ShowRecord()
{
    const TDuelRecord& record = form_.DuelRecord();
    if (record.Changes() != recordShown_) {
        recordShown_ = record.Changes();
        recordText_->setPlainText(QString::fromStdString(DuelRecordText(record)));
        // The newest line in sight.
        recordText_->verticalScrollBar()->setValue(recordText_->verticalScrollBar()->maximum());
    }
    const QString status = QString::fromStdString(form_.StatusLine());
    // A season's summary stays until the status line has something new.
    if (status != statusText_->text())
        statusBar()->clearMessage();
    statusText_->setText(status);
    statusText_->setToolTip(status);
}

MsgAnswer MainWindow::ShowMessage(std::string_view text, std::string_view caption, MsgButtons buttons,
                                  MsgIcon icon)
{
    // Without a caption the box would be titled with the program file's name.
    const QString title = caption.empty() ? QString::fromLatin1(kGameName) : ToQString(caption);
    QMessageBox box(ToQtIcon(icon), title, ToQString(text),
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

void MainWindow::ShowCareerRecord()
{
    if (!careerRecord_) {
        // Its charts come with a plugin of their own, loaded on first need.
        QString whyNot;
        auto* plugin = LoadPlugin<CareerRecordPlugin>(QLatin1String(kCareerRecordPluginName), whyNot);
        if (!plugin) {
            qWarning("zandrel: the career record cannot be shown: %s", qUtf8Printable(whyNot));
            QMessageBox::warning(this, QStringLiteral("Career record"),
                                 QStringLiteral("The career record cannot be shown: its window could not be "
                                                "loaded.\n\n%1")
                                     .arg(whyNot));
            return;
        }
        careerRecord_ = plugin->NewWindow(this);
    }
    careerRecord_->ShowHistory(form_.CareerHistory());
    careerRecord_->show();
    careerRecord_->raise();
    careerRecord_->activateWindow();
}

void MainWindow::FollowCareerRecord()
{
    if (form_.CareerHistoryChanges() == historyChangesSeen_)
        return;
    historyChangesSeen_ = form_.CareerHistoryChanges();
    const bool closed = form_.TournamentsClosed() != closingsSeen_;
    closingsSeen_ = form_.TournamentsClosed();
    // Only a season that ends now is announced, not one a load ends at.
    const std::optional<std::string> summary = closed ? EndedSeasonSummary(form_.CareerHistory()) : std::nullopt;
    if (summary) {
        // Over the status line as it stands now, until it has something new.
        statusText_->setText(QString::fromStdString(form_.StatusLine()));
        statusBar()->showMessage(ToQString(*summary));
    }
    if (careerRecord_)
        careerRecord_->ShowHistory(form_.CareerHistory(), summary.has_value());
}

void MainWindow::PaintPending()
{
    // Whatever changed the career also asked for a repaint.
    FollowCareerRecord();
    if (!repaintPending_)
        return;
    repaintPending_ = false;
    EnsureStage();
    // Drawn at the end, where the screen differs from what the stage shows.
    recording_.BeginPaint();
    form_.FormPaint(recording_);
    recording_.EndPaint();
    ShowRecord();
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
void MainWindow::PlayWave(std::uint32_t device)
{
    // The start sound waits for the first screen to show: finding the sound
    // output (asking the sound server) would keep the title from showing.
    if (!firstShown_) {
        soundsWaiting_.append(device);
        return;
    }
    audio_.Play(device);
}

void MainWindow::StopWave(std::uint32_t device)
{
    PlayWaitingSounds();
    audio_.Stop(device);
}

void MainWindow::CloseWave(std::uint32_t device)
{
    PlayWaitingSounds();
    audio_.Close(device);
}

void MainWindow::PlayWaitingSounds()
{
    // In the order asked for, before anything else is done with them.
    for (const std::uint32_t device : std::exchange(soundsWaiting_, {}))
        audio_.Play(device);
}

// The dialogs are made when first needed: the first screen shows sooner.
std::optional<NewGameChoice> MainWindow::RunNewGameDialog()
{
    if (!newGame_)
        newGame_ = new NewGameDialog(this);
    return newGame_->Run();
}

std::optional<std::string> MainWindow::AskFileName(bool save)
{
    QFileDialog dialog(this, QString(), SavegameFolder(ReadRecentSavegames(ReadSettingsFile(*this)), CareersFolder()));
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setNameFilters(kSavegameFilters);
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
    openAsked_ = path;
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
    const WriteResult result = WriteTextFileAt(path, contents);
    // The game writes two kinds of file: the settings and savegames.
    if (result == WriteResult::Written && path != SettingsFilePath())
        RememberSavegame(path);
    return result;
}

std::string MainWindow::SettingsFilePath() { return SettingsFilePathForUser().toStdString(); }

// The stage's size on the screen.

void MainWindow::StageMoved()
{
    stageStale_ = true;
    // A window not shown yet waits for its size on the screen: a stage
    // drawn for the size it has before that would never be seen.
    if (isVisible())
        EnsureStage();
}

void MainWindow::EnsureStage()
{
    if (!stageStale_ && !stage_.isNull())
        return;
    stageStale_ = false;
    const StagePlacement& placement = view_->Placement();
    stage_ = NewStageImage(placement.Device.size());
    stage_.fill(Qt::white);
    canvas_.SetScale(placement.Scale, filter_);
    if (!recording_.Replay()) {
        repaintPending_ = true;
        PaintPending();
    }
    cursors_.clear();
    ShowCursor();
    view_->update();
}

void MainWindow::AfterFirstShow()
{
    if (firstShown_)
        return;
    firstShown_ = true;
    // What the first screen does not need waits until it shows: the sounds
    // asked for meanwhile, and the icon (a picture to read and hand to the
    // desktop).
    PlayWaitingSounds();
    setWindowIcon(QIcon(QPixmap::fromImage(ReadPngResource(QStringLiteral(":/icon/zandrel.png")))));
    // The sound output is loaded when the window is next idle, if no sound
    // loaded it already, so that the first sound does not wait for it.
    QTimer::singleShot(0, this, [this] { audio_.PrepareOutput(); });
}

bool MainWindow::Enlarged() const { return isFullScreen() || isMaximized(); }

StageZoom MainWindow::ShownZoom() const { return Enlarged() ? enlargedZoom_ : zoom_; }

void MainWindow::ChooseZoom(StageZoom zoom)
{
    if (Enlarged()) {
        enlargedZoom_ = zoom;
    } else {
        zoom_ = zoom;
        FitWindowToZoom();
    }
    view_->SetZoom(ShownZoom());
    ShowViewChoices();
}

void MainWindow::ChooseFilter(PictureFilter filter)
{
    if (filter == filter_)
        return;
    filter_ = filter;
    StageMoved();
    ShowViewChoices();
}

void MainWindow::SetFullScreen(bool on)
{
    if (on == isFullScreen()) {
        ShowViewChoices();
        return;
    }
    if (on) {
        maximisedBeforeFullScreen_ = isMaximized();
        showFullScreen();
    } else if (maximisedBeforeFullScreen_) {
        showMaximized();
    } else {
        showNormal();
    }
}

void MainWindow::ShowViewChoices()
{
    const StageZoom shown = ShownZoom();
    for (QAction* item : zoomItems_->actions())
        item->setChecked(item->data().toInt() == static_cast<int>(shown));
    for (QAction* item : filterItems_->actions())
        item->setChecked(item->data().toInt() == static_cast<int>(filter_));
    fullScreen_->setChecked(isFullScreen());
}

void MainWindow::FitWindowToZoom()
{
    if (Enlarged() || zoom_ == StageZoom::Fit)
        return;
    // A zoom too large for the screen makes the window as large as the
    // screen allows with the stage's shape (the stage then shows as large as
    // that fits), with the whole window on the screen. The menu and anything
    // else around the game area keep their size.
    const QSize around = size() - view_->size();
    const QSize frame = frameGeometry().size() - geometry().size();
    const QRect available = screen()->availableGeometry();
    const QSize room = available.size() - frame - around;
    const double factor =
        std::min({double(ZoomFactor(zoom_)), double(room.width()) / kStageWidth, double(room.height()) / kStageHeight});
    const QSize wanted =
        around + QSize(StageToDevice(kStageWidth, factor), StageToDevice(kStageHeight, factor)).expandedTo(QSize(1, 1));
    QRect place(geometry().topLeft(), wanted);
    const QPoint frameCorner = geometry().topLeft() - frameGeometry().topLeft();
    // Its far edges first, so that its near edges win on a small screen.
    const QPoint farthest = available.bottomRight() + QPoint(1, 1) - QPoint(frame.width(), frame.height()) +
                            frameCorner - QPoint(wanted.width(), wanted.height());
    place.moveLeft(std::max(std::min(place.left(), farthest.x()), available.left() + frameCorner.x()));
    place.moveTop(std::max(std::min(place.top(), farthest.y()), available.top() + frameCorner.y()));
    setGeometry(place);
    askedArea_ = wanted - around;
    Settle();
}

void MainWindow::Settle()
{
    settling_ = true;
    settle_.start();
}

void MainWindow::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange)
        return;
    const bool enlarged = Enlarged();
    // Full screen or maximised: as large as it fits, until the player picks
    // a zoom there. Back in the normal window, its own zoom again.
    if (enlarged && !wasEnlarged_)
        enlargedZoom_ = StageZoom::Fit;
    wasEnlarged_ = enlarged;
    // Full screen gives the stage every row under the menu; the status line
    // comes back with the window.
    statusBar()->setVisible(!isFullScreen());
    Settle();
    view_->SetZoom(ShownZoom());
    ShowViewChoices();
}

void MainWindow::keyPressEvent(QKeyEvent* event)
{
    const std::optional<TKeyStroke> key = GameKeyOf(*event);
    if (!key) {
        QMainWindow::keyPressEvent(event);
        return;
    }
    // A held key presses a button once, as a click would; only the focus
    // frame of the duel runs on.
    if (event->isAutoRepeat() && !IsArrow(key->Code)) {
        event->accept();
        return;
    }
    if (!form_.FormKeyDown(*key)) {
        QMainWindow::keyPressEvent(event);
        return;
    }
    NoteOpenedSavegame();
    event->accept();
}

void MainWindow::EscapePressed()
{
    // The screen's "Back" where it has one; elsewhere Escape leaves full screen.
    if (!form_.FormKeyDown({TKeyCode::Escape}) && isFullScreen())
        SetFullScreen(false);
}

void MainWindow::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    FollowPlayersSize();
}

void MainWindow::FollowPlayersSize()
{
    // The player resized the normal window: the stage follows the window.
    if (settling_ || Enlarged() || zoom_ == StageZoom::Fit)
        return;
    // Neither the zoom's size nor the one the window asked for (a zoom too
    // large for the screen): the player's own.
    const QSize area = view_->size();
    if (area == AreaForZoom(ZoomFactor(zoom_)) || area == askedArea_)
        return;
    zoom_ = StageZoom::Fit;
    view_->SetZoom(zoom_);
    ShowViewChoices();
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

// The window's place between runs.

void MainWindow::RestoreWindow()
{
    const std::optional<WindowSettings> saved = ReadWindowSettings(ReadSettingsFile(*this));
    QList<QRect> screens;
    for (const QScreen* screen : QGuiApplication::screens())
        screens.append(screen->availableGeometry());
    if (saved)
        filter_ = saved->Filter;
    if (saved && PlaceIsOnScreen(saved->Geometry, screens)) {
        zoom_ = saved->Zoom;
        restoredGeometry_ = saved->Geometry;
    } else {
        QScreen* screen = QGuiApplication::screenAt(QCursor::pos());
        if (!screen)
            screen = QGuiApplication::primaryScreen();
        const QRect available = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
        const FirstPlacement first = PlaceFirstWindow(
            available, kFrameAllowance, menuBar()->sizeHint().height() + statusBar()->sizeHint().height());
        zoom_ = first.Zoom;
        restoredGeometry_ = first.Geometry;
    }
    setGeometry(restoredGeometry_);
    if (saved && saved->FullScreen)
        setWindowState(Qt::WindowFullScreen);
    wasEnlarged_ = Enlarged();
    canvas_.SetScale(1.0, filter_);
    view_->SetZoom(ShownZoom());
    ShowViewChoices();
}

void MainWindow::SaveWindow()
{
    WindowSettings settings;
    settings.Geometry = Enlarged() ? normalGeometry() : geometry();
    // Started full screen and never shown normally: the place it came with.
    if (!settings.Geometry.isValid() || settings.Geometry.width() < 100 || settings.Geometry.height() < 100)
        settings.Geometry = restoredGeometry_;
    settings.Zoom = zoom_;
    settings.Filter = filter_;
    settings.FullScreen = isFullScreen();
    TSettingsFile file = ReadSettingsFile(*this);
    WriteWindowSettings(file, settings);
    WriteDuelRecordShown(file, !recordPanel_->isHidden());
    WriteSettingsFile(*this, file);
}

// Savegames.

void MainWindow::RememberSavegame(const std::string& path)
{
    TSettingsFile file = ReadSettingsFile(*this);
    WriteRecentSavegame(file, QFileInfo(QString::fromStdString(path)).absoluteFilePath());
    WriteSettingsFile(*this, file);
}

void MainWindow::NoteOpenedSavegame()
{
    // The game takes the file's name only when the whole file was good.
    const std::optional<std::string> asked = std::exchange(openAsked_, std::nullopt);
    if (asked && g_->SaveFileName == *asked)
        RememberSavegame(*asked);
}

void MainWindow::FillRecentMenu()
{
    recentMenu_->clear();
    int n = 0;
    for (const QString& path : ReadRecentSavegames(ReadSettingsFile(*this))) {
        if (!QFileInfo(path).isFile())
            continue;
        ++n;
        QString shown = QDir::toNativeSeparators(path);
        const QString home = QDir::homePath();
        if (shown.startsWith(home + QLatin1Char('/')))
            shown = QLatin1Char('~') + shown.mid(home.size());
        shown = recentMenu_->fontMetrics().elidedText(shown, Qt::ElideMiddle, kRecentItemWidth);
        shown.replace(QLatin1Char('&'), QStringLiteral("&&"));
        recentMenu_->addAction(QStringLiteral("&%1 %2").arg(n).arg(shown), this, [this, path] { OpenRecent(path); });
    }
    if (n == 0)
        recentMenu_->addAction(QStringLiteral("(none)"))->setEnabled(false);
}

void MainWindow::OpenRecent(const QString& path)
{
    recentToOpen_ = path.toStdString();
    form_.Open1Click();
    recentToOpen_.reset();
    NoteOpenedSavegame();
}
