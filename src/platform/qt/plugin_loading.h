#pragma once
// Loading one of the window's plugins (platform/qt/wave_output.h,
// platform/qt/career_record_view.h) from the folders the program looks for
// its plugins in (platform/data_paths.h). A plugin, once loaded, stays
// loaded for the rest of the run.

#include "platform/data_paths.h"

#include <QObject>
#include <QPluginLoader>
#include <QString>
#include <QStringList>

// The plugin's interface from the first folder that holds a plugin of that
// name, or null with the reason in whyNot: the loader's own words for each
// folder looked in.
template <class Interface>
Interface* LoadPlugin(const QString& baseName, QString& whyNot)
{
    QStringList reasons;
    for (const QString& folder : PluginDirectories()) {
        // The base name without "lib" and ".so": the loader adds what the
        // system's libraries are named with.
        QPluginLoader loader(folder + QLatin1Char('/') + baseName);
        QObject* root = loader.instance();
        if (auto* plugin = qobject_cast<Interface*>(root))
            return plugin;
        reasons.append(root ? QStringLiteral("%1 is not the plugin it should be").arg(loader.fileName())
                            : QStringLiteral("%1/%2: %3").arg(folder, baseName, loader.errorString()));
    }
    whyNot = reasons.join(QStringLiteral("; "));
    return nullptr;
}
