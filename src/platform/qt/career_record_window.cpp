/*
 * Builds the career record window and refills it from a career history on each ShowHistory call.
 * The constructor lays out a note above two fixed tabs, one with four charts and one with three
 * tables, and fixedPages_ marks where the season tabs begin. ShowHistory sets the note, then
 * FillCharts redraws every chart through Plot, FillTables empties and refills the tables, and
 * FillSeasonPages deletes and rebuilds the season tabs while keeping the tab the player had open.
 * Each call replaces everything the previous call showed, so the same window can be shown again
 * with a longer history.
 */
#include "platform/qt/career_record_window.h"

#include "platform/translated_text.h"
#include "season/career_record.h"
#include "world/calendar.h"

#include <QChart>
#include <QChartView>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineSeries>
#include <QPen>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>
#include <vector>

namespace {

// The ranking chart's y axis runs from 1 to this place and is reversed, so the last place lies at
// the bottom; the chart never widens it.
constexpr int kRankingFloor = kMageCount;  // the lowest place of the ranking

// The window's own words.
struct Words {
    // Gives tr() the translation context CareerRecordWindow for the free functions here as well as
    // the window's own members.
    Q_DECLARE_TR_FUNCTIONS(CareerRecordWindow)
};

QString Text(const std::string& s) { return QString::fromStdString(s); }

// Where a tournament lies on the charts' x axis: its place in the record,
// counting from 1.
double PlotX(std::size_t index) { return static_cast<double>(index + 1); }

// Between the last tournament of one season and the first of the next.
std::vector<double> SeasonBoundaries(const TCareerHistory& history)
{
    // A boundary wherever two neighbouring entries differ in Year: with years 1, 1, 2 the change
    // is found at i = 2, whose x is 3, so the line lies at 2.5, between the second and third
    // tournament.
    std::vector<double> boundaries;
    for (std::size_t i = 1; i < history.Entries.size(); ++i)
        if (history.Entries[i].Year != history.Entries[i - 1].Year)
            boundaries.push_back(PlotX(i) - 0.5);
    return boundaries;
}

// Each chart holds one line and its season marks, so the legend would only repeat the title.
QChart* NewChart(const QString& title)
{
    auto* chart = new QChart;
    chart->setTitle(title);
    chart->legend()->hide();
    chart->setMargins(QMargins(4, 4, 4, 4));
    return chart;
}

// The view takes the chart, which lives as long as the view does in the window's grid; the minimum
// size keeps all four charts readable side by side.
QChartView* ViewOf(QChart* chart)
{
    auto* view = new QChartView(chart);
    view->setRenderHint(QPainter::Antialiasing);
    view->setMinimumSize(360, 240);
    return view;
}

// A step between the labels of an axis that is 1, 2 or 5 times a power of
// ten, so that the range holds no more than about eight of them.
double LabelStep(double range)
{
    // Finds the largest power of ten no more than an eighth of the range, then the smallest of 1,
    // 2 or 5 times it that fits eight steps. Range 100: power 10, 100/10 = 10 is too many, 100/20
    // = 5 fits, so the step is 20. Range 2: power 1, step 1.
    double power = 1;
    while (power * 10 <= range / 8)
        power *= 10;
    for (const double factor : {1.0, 2.0, 5.0})
        if (range / (factor * power) <= 8)
            return factor * power;
    return 10 * power;
}

// Labels at whole steps counted from 0, whatever the range's ends.
void LabelEvenly(QValueAxis* axis, double lowest, double highest)
{
    // Dynamic ticks fall at the anchor plus whole intervals, so labels sit on multiples of the
    // step, such as 20, 40, 60, even when the range starts at 1.
    axis->setTickType(QValueAxis::TicksDynamic);
    axis->setTickAnchor(0);
    axis->setTickInterval(LabelStep(highest - lowest));
    axis->setLabelFormat("%d");
}

struct TPlot {
    QList<QPointF> Points = {};
    double Lowest = 0;
    double Highest = 1;
    // The starting Lowest and Highest set each axis's range before any data; FillCharts raises
    // Highest as the data needs.
    bool Reversed = false;  // the ranking: the first place at the top
};

// The chart drawn again: the career's line, and a dashed line where each
// season begins.
void Plot(QChart* chart, const TPlot& plot, std::size_t tournaments, const std::vector<double>& boundaries)
{
    // Plot runs on every ShowHistory, so the old series and axes go first; removeAllSeries deletes
    // the series, while removeAxis only detaches the axis, hence the delete.
    chart->removeAllSeries();
    for (QAbstractAxis* axis : chart->axes()) {
        chart->removeAxis(axis);
        delete axis;
    }
    // At least 2, so the x range 1..lastX is never empty with no tournament or just one.
    const double lastX = std::max(2.0, static_cast<double>(tournaments));
    // Keeps the y range at least one unit high when Highest is not above Lowest.
    const double highest = std::max(plot.Highest, plot.Lowest + 1);
    auto* x = new QValueAxis;
    x->setRange(1, lastX);
    LabelEvenly(x, 0, lastX);
    x->setTitleText(Words::tr("Tournament of the record (dashed: a new season)"));
    auto* y = new QValueAxis;
    y->setRange(plot.Lowest, highest);
    LabelEvenly(y, 0, highest);
    y->setReverse(plot.Reversed);
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);

    auto* line = new QLineSeries;
    line->append(plot.Points);
    // Point markers only below 120 points; beyond that they would crowd the line.
    line->setPointsVisible(plot.Points.size() < 120);
    chart->addSeries(line);
    line->attachAxis(x);
    line->attachAxis(y);

    // Each season mark is a vertical dashed line across the whole y range at its boundary.
    for (const double boundary : boundaries) {
        auto* mark = new QLineSeries;
        mark->setPen(QPen(Qt::gray, 1, Qt::DashLine));
        mark->append(boundary, plot.Lowest);
        mark->append(boundary, highest);
        chart->addSeries(mark);
        mark->attachAxis(x);
        mark->attachAxis(y);
    }
}

QTableWidget* NewTable(const QStringList& headers)
{
    auto* table = new QTableWidget(0, static_cast<int>(headers.size()));
    table->setHorizontalHeaderLabels(headers);
    table->verticalHeader()->hide();
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->horizontalHeader()->setStretchLastSection(true);
    return table;
}

void AddRow(QTableWidget* table, const QStringList& cells)
{
    const int row = table->rowCount();
    table->insertRow(row);
    for (int column = 0; column < cells.size(); ++column)
        table->setItem(row, column, new QTableWidgetItem(cells[column]));
}

// A dash where the record does not know the value.
QString Known(bool known, int value) { return known ? QString::number(value) : QStringLiteral("-"); }

QString ClassText(const TTournamentEntry& entry)
{
    return QString::fromLatin1(ClassLetter(CalendarEntry(entry.Tournament).Class));
}

// The season's page lists only the record's entries of that season's Year, numbered by their
// tournament index plus one.
QWidget* SeasonPage(const TSeasonSummary& season, const TCareerHistory& history)
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    const TranslatedTexts texts;
    auto* summary = new QLabel(Text(SeasonSummaryText(season, texts)));
    summary->setWordWrap(true);
    layout->addWidget(summary);
    auto* table =
        NewTable({Words::tr("No."), Words::tr("Tournament"), Words::tr("Class"), Words::tr("Ranking"),
                  Words::tr("Points"), Words::tr("Prize"), Words::tr("Level"), Words::tr("Money"), Words::tr("Result"),
                  Words::tr("Won"), Words::tr("Lost"), Words::tr("KO given"), Words::tr("KO taken")});
    for (const TTournamentEntry& e : history.Entries) {
        if (e.Year != season.Year)
            continue;
        // Match counts show once the matches are known or the tournament is closed; the outcome
        // text needs the matches known.
        const bool matches = e.MatchesKnown || e.Closed;
        AddRow(table,
               {QString::number(e.Tournament + 1), Text(TournamentName(e, texts)), ClassText(e),
                Known(e.RankingPosition > 0, e.RankingPosition), QString::number(e.TournamentPoints),
                QString::number(e.Prize), Known(e.Closed, e.Level), Known(e.Closed, e.Money),
                e.MatchesKnown ? Text(OutcomeText(e, texts)) : QStringLiteral("-"), Known(matches, e.MatchesWon),
                Known(matches, e.MatchesLost), Known(matches, e.KnockOutsGiven), Known(matches, e.KnockOutsTaken)});
    }
    table->resizeColumnsToContents();
    layout->addWidget(table);
    return page;
}

}  // namespace

// Qt::Window makes it a separate top-level window while its parent still owns and deletes it.
CareerRecordWindow::CareerRecordWindow(QWidget* parent) : CareerRecordView(parent, Qt::Window)
{
    setWindowTitle(Words::tr("Career record"));
    auto* layout = new QVBoxLayout(this);
    // Hidden until a history with a note is shown.
    note_ = new QLabel;
    note_->setWordWrap(true);
    note_->hide();
    layout->addWidget(note_);
    pages_ = new QTabWidget;
    layout->addWidget(pages_);

    auto* charts = new QWidget;
    auto* grid = new QGridLayout(charts);
    ranking_ = NewChart(Words::tr("Ranking after each tournament (1st at the top)"));
    points_ = NewChart(Words::tr("Tournament points"));
    level_ = NewChart(Words::tr("Level"));
    money_ = NewChart(Words::tr("Money ($)"));
    grid->addWidget(ViewOf(ranking_), 0, 0);
    grid->addWidget(ViewOf(points_), 0, 1);
    grid->addWidget(ViewOf(level_), 1, 0);
    grid->addWidget(ViewOf(money_), 1, 1);
    pages_->addTab(charts, Words::tr("Charts"));

    auto* tables = new QWidget;
    auto* column = new QVBoxLayout(tables);
    column->addWidget(new QLabel(Words::tr("Titles won")));
    titles_ = NewTable({Words::tr("Season"), Words::tr("Tournament"), Words::tr("Class")});
    column->addWidget(titles_);
    column->addWidget(new QLabel(Words::tr("Career")));
    totals_ = NewTable({Words::tr("What"), Words::tr("How many")});
    column->addWidget(totals_);
    column->addWidget(new QLabel(Words::tr("Prize money by season")));
    prizes_ = NewTable({Words::tr("Season"), Words::tr("Prize money ($)")});
    column->addWidget(prizes_);
    pages_->addTab(tables, Words::tr("Tables"));
    // Two tabs, the charts and the tables; every tab after them is a season page that
    // FillSeasonPages deletes and rebuilds.
    fixedPages_ = pages_->count();

    resize(900, 640);
}

void CareerRecordWindow::ShowHistory(const TCareerHistory& history, bool openNewestSeason)
{
    // The note is shown only when the history has one.
    note_->setText(Text(NoteText(history.Note, TranslatedTexts())));
    note_->setVisible(!history.Note.empty());
    FillCharts(history);
    FillTables(history);
    FillSeasonPages(history, openNewestSeason);
}

void CareerRecordWindow::FillCharts(const TCareerHistory& history)
{
    // Each Highest is the least upper end of its axis; money grows by a tenth above the largest
    // value, so 500 gives 550, and level by one above the highest level.
    TPlot ranking{.Lowest = 1, .Highest = kRankingFloor, .Reversed = true};
    TPlot points{.Lowest = 0, .Highest = 80};
    TPlot level{.Lowest = 0, .Highest = 1};
    TPlot money{.Lowest = 0, .Highest = 100};
    for (std::size_t i = 0; i < history.Entries.size(); ++i) {
        const TTournamentEntry& e = history.Entries[i];
        const double x = PlotX(i);
        // What the record does not know is left out of its line.
        if (e.RankingPosition > 0)
            ranking.Points.append({x, static_cast<double>(e.RankingPosition)});
        // Points are plotted for every entry, known or not.
        points.Points.append({x, static_cast<double>(e.TournamentPoints)});
        points.Highest = std::max(points.Highest, static_cast<double>(e.TournamentPoints));
        // Level and money are recorded only for closed tournaments, so their lines skip open ones.
        if (e.Closed) {
            level.Points.append({x, static_cast<double>(e.Level)});
            level.Highest = std::max(level.Highest, e.Level + 1.0);
            money.Points.append({x, static_cast<double>(e.Money)});
            money.Highest = std::max(money.Highest, e.Money * 1.1);
        }
    }
    const std::vector<double> boundaries = SeasonBoundaries(history);
    const std::size_t count = history.Entries.size();
    Plot(ranking_, ranking, count, boundaries);
    Plot(points_, points, count, boundaries);
    Plot(level_, level, count, boundaries);
    Plot(money_, money, count, boundaries);
}

void CareerRecordWindow::FillTables(const TCareerHistory& history)
{
    const TCareerTables tables = CareerTables(history);
    const TranslatedTexts texts;
    // Emptied first, since ShowHistory refills the same tables each time.
    titles_->setRowCount(0);
    for (const TTournamentEntry& title : tables.Titles)
        AddRow(titles_, {QString::number(title.Year), Text(TournamentName(title, texts)), ClassText(title)});

    totals_->setRowCount(0);
    AddRow(totals_, {Words::tr("Matches won"), QString::number(tables.MatchesWon)});
    AddRow(totals_, {Words::tr("Matches lost"), QString::number(tables.MatchesLost)});
    AddRow(totals_, {Words::tr("Knock-outs given"), QString::number(tables.KnockOutsGiven)});
    AddRow(totals_, {Words::tr("Knock-outs taken"), QString::number(tables.KnockOutsTaken)});
    // Only when the record has a best ranking.
    if (const auto& best = tables.BestRanking)
        AddRow(totals_, {Words::tr("Best ranking"),
                         Words::tr("%1, after %2, season %3")
                             .arg(Text(PlaceOrdinal(best->RankingPosition, texts)), Text(TournamentName(*best, texts)))
                             .arg(best->Year)});

    prizes_->setRowCount(0);
    for (const TSeasonPrize& season : tables.PrizeBySeason)
        AddRow(prizes_, {QString::number(season.Year), QString::number(season.Prize)});
    for (QTableWidget* table : {titles_, totals_, prizes_})
        table->resizeColumnsToContents();
}

void CareerRecordWindow::FillSeasonPages(const TCareerHistory& history, bool openNewestSeason)
{
    // Taken before the season tabs go, since removing them can move the current tab.
    const int chosen = pages_->currentIndex();
    while (pages_->count() > fixedPages_) {
        // removeTab only detaches the page, so it is deleted here.
        QWidget* page = pages_->widget(pages_->count() - 1);
        pages_->removeTab(pages_->count() - 1);
        delete page;
    }
    const std::vector<TSeasonSummary> seasons = SeasonSummaries(history);
    for (const TSeasonSummary& season : seasons)
        pages_->addTab(SeasonPage(season, history),
                       (season.Complete ? Words::tr("Season %1") : Words::tr("Season %1 (so far)")).arg(season.Year));
    // A season just ended opens the newest season's tab; otherwise the earlier tab stays, clamped
    // to the last tab when there are fewer seasons now, so an earlier index 5 becomes 4 with five
    // tabs.
    if (openNewestSeason && !seasons.empty())
        pages_->setCurrentIndex(pages_->count() - 1);
    else
        pages_->setCurrentIndex(std::min(chosen, pages_->count() - 1));
}
