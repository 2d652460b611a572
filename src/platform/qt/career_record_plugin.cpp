/*
 * Provides the plugin's windows, each a CareerRecordWindow owned by its parent.
 */
#include "platform/qt/career_record_plugin.h"

#include "platform/qt/career_record_window.h"

CareerRecordView* CareerRecordWindowPlugin::NewWindow(QWidget* parent) { return new CareerRecordWindow(parent); }
