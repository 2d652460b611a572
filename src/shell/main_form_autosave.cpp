// The main form's autosave, apart from its routing of screens and menu
// commands: when the career saves itself (each arrival in the town, a close,
// the session's end), how its files are written as one step with the backup
// and the index, and how Continue opens them again. The folder's file names
// and its index are shell/autosave.cpp's.

#include "shell/main_form.h"

#include "persistence/savegame.h"
#include "persistence/settings_file.h"
#include "season/career_history.h"
#include "shell/autosave.h"

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

void MainForm::ContinueClick()
{
    const TGameState::TContinueOffer offer = g_.ContinueOffer;
    if (offer.Path.empty())
        return;
    std::string path = offer.Path;
    if (!AutosaveIsWhole(path)) {
        ShowMessage(host_, kCannotOpenFile, kFileError, MsgButtons::Ok, MsgIcon::Warning);
        if (!AutosaveIsWhole(offer.Backup) ||
            ShowMessage(host_, TR_TEXT("Messages", "The career saved before it can be opened in its place. Open it?"),
                        {}, MsgButtons::YesNo, MsgIcon::Question) != MsgAnswer::Yes)
            return;
        path = offer.Backup;
    }
    if (!OpenSavegameAt(g_, host_, path))
        return;
    record_.FollowTournament(g_, host_);
    FollowCareer();
    // The autosave is the game's file, not the player's: a plain Save asks
    // where to write, as for a new career.
    g_.SaveFileName.clear();
    // What was opened is saved there already; a backup opened in place of a
    // damaged autosave is written back at once.
    if (path == offer.Path)
        lastAutosaved_ = WriteSavegame(g_);
    AfterAction();
}

void MainForm::UseAutosaveFolder(std::string folder)
{
    autosaveFolder_ = std::move(folder);
    g_.ContinueOffer = ContinueOfferIn(host_, autosaveFolder_);
}

void MainForm::AfterAction()
{
    if (std::exchange(g_.ContinueOffer.Asked, false))
        ContinueClick();
    // Each arrival in the town, whatever led there: a tournament's end,
    // Next, a load, a visit to another screen.
    if (g_.CurrentScreen == scTown)
        Autosave();
}

void MainForm::AutosaveNow()
{
    // Neither before a career nor in an undecided match, which no savegame
    // holds.
    if (g_.CurrentScreen != scTitle && g_.CurrentScreen != scDuel)
        Autosave();
}

void MainForm::Autosave()
{
    if (autosaveFolder_.empty() || followedCareer_ == 0 || !historyCodec_.Encode)
        return;
    std::string text = WriteSavegame(g_);
    if (text == lastAutosaved_)
        return;
    const std::string stem = AutosaveStem(g_.Player().Name, history_.Career);
    const std::string path = AutosavePath(autosaveFolder_, stem);
    const std::string backup = AutosaveBackupPath(autosaveFolder_, stem);

    // The career's last autosave becomes its backup, written whole in the
    // same step as the new one: a step cut short leaves both as they were.
    std::vector<TextFileWrite> files;
    if (std::optional<std::array<std::string, 2>> last = WholeAutosave(path)) {
        files.push_back({CompanionPath(backup), std::move((*last)[0])});
        files.push_back({backup, std::move((*last)[1])});
    }
    files.push_back({CompanionPath(path), HistoryText(text)});
    files.push_back({path, text});
    const TextFileRead indexFile = host_.ReadTextFile(AutosaveIndexPath(autosaveFolder_));
    const std::vector<TAutosavedCareer> careers =
        ReadAutosaveIndex(indexFile.Outcome == ReadOutcome::Read ? TSettingsFile(indexFile.Text) : TSettingsFile());
    std::vector<TAutosavedCareer> dropped;
    const TSettingsFile index =
        AutosaveIndexWith(careers, {stem, g_.Player().Name, g_.YearsCompleted + 1}, dropped);
    // The index last: it never names a career whose files are not there.
    files.push_back({AutosaveIndexPath(autosaveFolder_), index.Text()});

    if (host_.WriteTextFiles(files) != WriteResult::Written) {
        // Said once: a full disk would say it at every visit to the town.
        if (!autosaveFailureTold_)
            host_.ShowNotice(host_.Text(
                TR_TEXT("Status", "The career cannot be saved automatically: %1 cannot be written. Use Game > Save as."),
                {autosaveFolder_}));
        autosaveFailureTold_ = true;
        return;
    }
    lastAutosaved_ = std::move(text);
    // The eleventh career pushes out the oldest.
    for (const TAutosavedCareer& gone : dropped)
        for (const std::string& file : {AutosavePath(autosaveFolder_, gone.Stem), AutosaveBackupPath(autosaveFolder_, gone.Stem)}) {
            host_.RemoveFile(file);
            host_.RemoveFile(CompanionPath(file));
        }
    g_.ContinueOffer = ContinueOfferIn(host_, autosaveFolder_);
    host_.ShowNotice(host_.Text(TR_TEXT("Status", "The career was saved automatically.")));
}

std::optional<std::array<std::string, 2>> MainForm::WholeAutosave(const std::string& path) const
{
    if (path.empty() || !historyCodec_.Decode)
        return std::nullopt;
    TextFileRead savegame = host_.ReadTextFile(path);
    TextFileRead history = host_.ReadTextFile(CompanionPath(path));
    if (savegame.Outcome != ReadOutcome::Read || history.Outcome != ReadOutcome::Read ||
        !ReadSavegame(savegame.Text, g_))
        return std::nullopt;
    const std::optional<TCareerHistory> decoded = historyCodec_.Decode(history.Text);
    if (!decoded || decoded->Savegame != SavegameDigest(savegame.Text))
        return std::nullopt;
    return std::array<std::string, 2>{std::move(history.Text), std::move(savegame.Text)};
}
