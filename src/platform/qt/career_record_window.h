#pragma once
// Game > Career record: a window of its own beside the game with the career's
// charts (the ranking after every tournament, the tournament points, the
// level and the money, season boundaries marked), its tables (titles,
// matches, knock-outs, the best ranking, prize money by season) and a page
// for each season with its summary. Made when the player first asks for it.

#include "season/career_history.h"

#include <QWidget>

class QChart;
class QLabel;
class QTabWidget;
class QTableWidget;

class CareerRecordWindow : public QWidget {
public:
    // A window of its own, owned by parent (it closes with it).
    explicit CareerRecordWindow(QWidget* parent = nullptr);

    // Shows the history anew. The page shown stays the one the player chose,
    // unless openNewestSeason (a season has just ended): its page opens.
    void ShowHistory(const TCareerHistory& history, bool openNewestSeason = false);

private:
    void FillCharts(const TCareerHistory& history);
    void FillTables(const TCareerHistory& history);
    void FillSeasonPages(const TCareerHistory& history, bool openNewestSeason);

    QLabel* note_ = nullptr;
    QTabWidget* pages_ = nullptr;
    QChart* ranking_ = nullptr;
    QChart* points_ = nullptr;
    QChart* level_ = nullptr;
    QChart* money_ = nullptr;
    QTableWidget* titles_ = nullptr;
    QTableWidget* totals_ = nullptr;
    QTableWidget* prizes_ = nullptr;
    int fixedPages_ = 0;  // the charts and the tables, before the seasons
};
