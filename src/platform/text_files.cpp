#include "platform/text_files.h"

#include <QFile>
#include <QSaveFile>
#include <QString>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// A savegame is about 60 kB; a file many times that size is not one of the
// game's and is refused instead of being read into memory.
constexpr qint64 kLargestTextFile = 16 * 1024 * 1024;

// Names tried for a file set aside before giving up: far more than any
// folder of savegames collects.
constexpr int kMostSetAside = 1000;

QString ToQString(const std::string& s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

QByteArray LocalPath(const std::string& path) { return QFile::encodeName(ToQString(path)); }

// A pipe, a device or a folder of that name is not replaced by a file.
bool SomethingElseStandsAt(const std::string& path)
{
    struct stat info {};
    return ::stat(LocalPath(path).constData(), &info) == 0 && !S_ISREG(info.st_mode);
}

// Writes contents to the save file's temporary file; false when not every
// byte was taken.
bool WriteWhole(QSaveFile& file, std::string_view contents)
{
    // A disk that fills up part way lets write() take fewer bytes than asked
    // without raising an error on the file, and commit() would then put the
    // short temporary file in place of a good one.
    const qint64 size = static_cast<qint64>(contents.size());
    qint64 written = 0;
    while (written < size) {
        const qint64 n = file.write(contents.data() + written, size - written);
        if (n <= 0)
            break;
        written += n;
    }
    return written == size && file.flush() && file.error() == QFileDevice::NoError;
}

void Cancel(QSaveFile& file)
{
    file.cancelWriting();
    file.commit();  // removes the temporary file; the target is not touched
}

}  // namespace

TextFileRead ReadTextFileAt(const std::string& path)
{
    if (path.empty())
        return {ReadOutcome::Missing, {}};
    // Opened without waiting, then looked at: a named pipe would otherwise
    // hold the game until something writes into it, and a device or a
    // folder is no file of the game's either.
    const int fd = ::open(LocalPath(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        // A link that leads nowhere is still something at that name, which
        // a write must not silently replace.
        struct stat link {};
        const bool nothingThere = errno == ENOENT && ::lstat(LocalPath(path).constData(), &link) != 0;
        return {nothingThere ? ReadOutcome::Missing : ReadOutcome::Unreadable, {}};
    }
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
    const TextFileWrite file{path, std::string(contents)};
    return WriteTextFilesAt({&file, 1});
}

WriteResult WriteTextFilesAt(std::span<const TextFileWrite> files)
{
    // The last file is opened first: the one the others belong to decides
    // whether the place can be written at all.
    std::vector<std::unique_ptr<QSaveFile>> saves(files.size());
    const auto cancelAll = [&] {
        for (auto& save : saves)
            if (save)
                Cancel(*save);
    };
    for (std::size_t k = 0; k < files.size(); ++k) {
        const std::size_t i = (files.size() - 1 + k) % files.size();
        const TextFileWrite& file = files[i];
        saves[i] = std::make_unique<QSaveFile>(ToQString(file.Path));
        if (file.Path.empty() || SomethingElseStandsAt(file.Path) || !saves[i]->open(QIODevice::WriteOnly)) {
            saves[i].reset();
            cancelAll();
            return k == 0 ? WriteResult::CannotOpen : WriteResult::WriteFailed;
        }
        if (!WriteWhole(*saves[i], file.Text)) {
            cancelAll();
            return WriteResult::WriteFailed;
        }
    }
    // Everything is on the disk; now each file takes its place, in order. A
    // commit that still fails (the disk gone) stops the rest, so that the
    // last file is never newer than those before it.
    for (std::size_t i = 0; i < saves.size(); ++i) {
        if (!saves[i]->commit()) {
            saves[i].reset();
            cancelAll();
            return WriteResult::WriteFailed;
        }
        saves[i].reset();
    }
    return WriteResult::Written;
}

std::optional<std::string> SetFileAsideAt(const std::string& path)
{
    const QByteArray from = LocalPath(path);
    for (int n = 1; n <= kMostSetAside; ++n) {
        const std::string aside = path + ".refused-" + std::to_string(n);
        const QByteArray to = LocalPath(aside);
        // A name already taken is never replaced: link() and rename() over
        // a checked name would race with another program, renameat2's
        // no-replace does not.
        if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
            return aside;
        // A file system without the no-replace flag: a checked name will do.
        if (errno == EINVAL || errno == ENOSYS) {
            struct stat taken {};
            if (::lstat(to.constData(), &taken) == 0)
                continue;
            if (::rename(from.constData(), to.constData()) == 0)
                return aside;
            return std::nullopt;
        }
        if (errno != EEXIST)
            return std::nullopt;
    }
    return std::nullopt;
}
