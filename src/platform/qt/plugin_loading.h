#pragma once
// Loading one of the window's plugins (platform/qt/wave_output.h,
// platform/qt/career_record_view.h) from the program's plugin folder. A
// plugin, once loaded, stays loaded for the rest of the run.

#include "platform/data_paths.h"

#include <QObject>
#include <QPluginLoader>
#include <QString>

// The plugin's interface, or null with the reason in whyNot: the loader's
// own words when the file is missing or cannot be loaded.
template <class Interface>
Interface* LoadPlugin(const QString& baseName, QString& whyNot)
{
    // The base name without "lib" and ".so": the loader adds what the
    // system's libraries are named with.
    QPluginLoader loader(PluginDirectory() + QLatin1Char('/') + baseName);
    QObject* root = loader.instance();
    auto* plugin = qobject_cast<Interface*>(root);
    if (!plugin)
        whyNot = root ? QStringLiteral("%1 is not the plugin it should be").arg(loader.fileName())
                      : QStringLiteral("%1/%2: %3").arg(PluginDirectory(), baseName, loader.errorString());
    return plugin;
}
