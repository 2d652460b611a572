#pragma once
// The career record plugin: Game > Career record's window on Qt Charts.

#include "platform/qt/career_record_view.h"

#include <QObject>

class CareerRecordWindowPlugin : public QObject, public CareerRecordPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID ZANDREL_CAREER_RECORD_IID)
    Q_INTERFACES(CareerRecordPlugin)

public:
    CareerRecordView* NewWindow(QWidget* parent) override;
};
