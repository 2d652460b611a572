#pragma once
// The seam between the window and Game > Career record, which lives in a
// plugin of its own: its charts bring Qt Charts and OpenGL, which the
// window need not load before the player asks for the record.

#include "season/career_history.h"

#include <QWidget>
#include <QtPlugin>

// A window of its own beside the game with the career's charts, tables and
// a page for each season.
class CareerRecordView : public QWidget {
public:
    using QWidget::QWidget;

    // Shows the history anew. The page shown stays the one the player chose,
    // unless openNewestSeason (a season has just ended): its page opens.
    virtual void ShowHistory(const TCareerHistory& history, bool openNewestSeason = false) = 0;
};

// What the career record plugin's root object offers.
class CareerRecordPlugin {
public:
    virtual ~CareerRecordPlugin() = default;
    // A new window, owned by parent (it closes with it).
    virtual CareerRecordView* NewWindow(QWidget* parent) = 0;
};

#define ZANDREL_CAREER_RECORD_IID "org.zandrel.Championships.CareerRecord/1"
Q_DECLARE_INTERFACE(CareerRecordPlugin, ZANDREL_CAREER_RECORD_IID)

// The career record plugin's file name without "lib" and ".so".
inline constexpr const char* kCareerRecordPluginName = "zandrel_career_record";
