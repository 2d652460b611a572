#include "platform/text_files.h"

#include <QFile>
#include <QSaveFile>
#include <QString>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A savegame is about 60 kB; a file many times that size is not one of the
// game's and is refused instead of being read into memory.
constexpr qint64 kLargestTextFile = 16 * 1024 * 1024;

QString ToQString(const std::string& s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

}  // namespace

TextFileRead ReadTextFileAt(const std::string& path)
{
    if (path.empty())
        return {ReadOutcome::Missing, {}};
    // Opened without waiting, then looked at: a named pipe would otherwise
    // hold the game until something writes into it, and a device or a
    // folder is no file of the game's either.
    const int fd = ::open(QFile::encodeName(ToQString(path)).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return {errno == ENOENT ? ReadOutcome::Missing : ReadOutcome::Unreadable, {}};
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_size > kLargestTextFile) {
        ::close(fd);
        return {ReadOutcome::Unreadable, {}};
    }
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return {ReadOutcome::Unreadable, {}};
    }
    // The file may have grown since it was looked at.
    const QByteArray bytes = file.read(kLargestTextFile + 1);
    if (bytes.size() > kLargestTextFile || file.error() != QFileDevice::NoError)
        return {ReadOutcome::Unreadable, {}};
    return {ReadOutcome::Read, bytes.toStdString()};
}

WriteResult WriteTextFileAt(const std::string& path, std::string_view contents)
{
    if (path.empty())
        return WriteResult::CannotOpen;
    // A pipe, a device or a folder of that name is not replaced by a file.
    struct stat info {};
    if (::stat(QFile::encodeName(ToQString(path)).constData(), &info) == 0 && !S_ISREG(info.st_mode))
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
