// Game > Career record and what follows a closed tournament, apart from the
// Host and the wiring: the record's window comes with a plugin loaded on
// first need (its charts bring large libraries), and the season's summary
// goes to the status bar when a tournament ends a season.

#include "platform/qt/career_record_view.h"
#include "platform/qt/main_window.h"
#include "platform/qt/plugin_loading.h"
#include "season/career_record.h"

#include <QCoreApplication>
#include <QMessageBox>

#include <optional>
#include <string>

void MainWindow::ShowCareerRecord()
{
    if (!careerRecord_) {
        // Its charts come with a plugin of their own, loaded on first need.
        QString whyNot;
        auto* plugin = LoadPlugin<CareerRecordPlugin>(QLatin1String(kCareerRecordPluginName), whyNot);
        if (!plugin) {
            qWarning("zandrel: the career record cannot be shown: %s", qUtf8Printable(whyNot));
            QMessageBox::warning(this, QCoreApplication::translate("Window", "Career record"),
                                 QCoreApplication::translate("Window",
                                                             "The career record cannot be shown: its window could "
                                                             "not be loaded.\n\n%1")
                                     .arg(whyNot));
            return;
        }
        careerRecord_ = plugin->NewWindow(this);
    }
    careerRecord_->ShowHistory(form_.CareerHistory());
    if (!careerRecord_->isVisible())
        PlaceOverGame(*careerRecord_);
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
    const std::optional<std::string> summary = closed ? EndedSeasonSummary(form_.CareerHistory(), *this) : std::nullopt;
    if (summary)
        recordPanel_->ShowSummary(form_.StatusLine(), *summary);
    if (careerRecord_)
        careerRecord_->ShowHistory(form_.CareerHistory(), summary.has_value());
}
