#include "platform/text_files.h"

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
    // A disk that fills up part way lets write() take fewer bytes than asked
    // without raising an error on the file, and commit() would then put the
    // short temporary file in place of a good one. Anything short of every
    // byte cancels the write, so the old file stays as it was.
    const qint64 size = static_cast<qint64>(contents.size());
    qint64 written = 0;
    while (written < size) {
        const qint64 n = file.write(contents.data() + written, size - written);
        if (n <= 0)
            break;
        written += n;
    }
    if (written != size || !file.flush() || file.error() != QFileDevice::NoError) {
        file.cancelWriting();
        file.commit();  // removes the temporary file; the target is not touched
        return WriteResult::WriteFailed;
    }
    return file.commit() ? WriteResult::Written : WriteResult::WriteFailed;
}
