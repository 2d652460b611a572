#pragma once
// Game > Career record: a window of its own beside the game with the career's
// charts (the ranking after every tournament, the tournament points, the
// level and the money, season boundaries marked), its tables (titles,
// matches, knock-outs, the best ranking, prize money by season) and a page
// for each season with its summary. Built into the career record plugin
// (career_record_plugin.cpp), never into the program itself.

#include "platform/qt/career_record_view.h"

class QChart;
class QLabel;
class QTabWidget;
class QTableWidget;

class CareerRecordWindow : public CareerRecordView {
public:
    explicit CareerRecordWindow(QWidget* parent = nullptr);

    void ShowHistory(const TCareerHistory& history, bool openNewestSeason = false) override;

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
