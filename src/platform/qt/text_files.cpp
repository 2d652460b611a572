#include "platform/qt/text_files.h"

#include <QFile>
#include <QSaveFile>
#include <QString>

namespace {

// A savegame is about 60 kB; a file many times that size is not one of the
// game's and is refused instead of being read into memory.
constexpr qint64 kLargestTextFile = 16 * 1024 * 1024;

QString ToQString(const std::string& s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

}  // namespace

std::optional<std::string> ReadTextFileAt(const std::string& path)
{
    if (path.empty())
        return std::nullopt;
    QFile file(ToQString(path));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.read(kLargestTextFile + 1);
    if (bytes.size() > kLargestTextFile || file.error() != QFileDevice::NoError)
        return std::nullopt;
    return bytes.toStdString();
}

WriteResult WriteTextFileAt(const std::string& path, std::string_view contents)
{
    if (path.empty())
        return WriteResult::CannotOpen;
    QSaveFile file(ToQString(path));
    if (!file.open(QIODevice::WriteOnly))
        return WriteResult::CannotOpen;
    file.write(contents.data(), static_cast<qint64>(contents.size()));
    return file.commit() ? WriteResult::Written : WriteResult::WriteFailed;
}
