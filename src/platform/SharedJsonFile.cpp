/*
 * Reads and rewrites one JSON object file that several programs may share, under a lock file
 * beside it. Reading and changing both take the lock and then load the contents; a change passes
 * them through the caller's function and writes the result before the lock is released. A file
 * whose contents cannot be used is renamed aside and counts as empty, while one that cannot be
 * opened or renamed stops the call. Failures come back as an empty optional or false, with the
 * reason sent to the report function.
 */
#include "platform/SharedJsonFile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QLockFile>
#include <QSaveFile>
#include <cmath>
#include <cstdio>
#include <thread>

namespace platform {
namespace {

const QString kVersionKey = QStringLiteral("version");

// Names tried for a file moved aside within one second.
constexpr int kAsideNames = 100;

// QLockFile's own wait sleeps twice as long each time, up to seconds: a short
// steady poll takes a lock that another program leaves free for a moment
// between two of its changes.
constexpr std::chrono::milliseconds kLockPoll{10};

} // namespace

void SharedJsonFile::reportOnStderr(const QString& problem)
{
    std::fprintf(stderr, "Harrowtide: %s\n", qPrintable(problem));
    std::fflush(stderr);
}

SharedJsonFile::SharedJsonFile(QString path, int version, Fits fits, LockTiming timing, Report report)
    : path_(std::move(path)), version_(version), fits_(std::move(fits)), timing_(timing), report_(std::move(report))
{
}

bool SharedJsonFile::lock(QLockFile& lock, const QString& doing)
{
    lock.setStaleLockTime(timing_.staleLock);
    const auto deadline = std::chrono::steady_clock::now() + timing_.lockWait;
    while (!lock.tryLock(0)) {
        // LockFailedError means that another holder has the lock, which is worth another try;
        // other errors end the attempt at once.
        if (lock.error() != QLockFile::LockFailedError) {
            report_(QString("cannot %1 %2: no lock file can be made beside it").arg(doing, path_));
            return false;
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            report_(QString("cannot %1 %2: another program has kept it locked for over %3 ms")
                        .arg(doing, path_, QString::number(timing_.lockWait.count())));
            return false;
        }
        std::this_thread::sleep_for(kLockPoll);
    }
    return true;
}

std::optional<QJsonObject> SharedJsonFile::read()
{
    if (!QFileInfo::exists(path_))
        return QJsonObject(); // nothing to lock, and no folder made for it
    // Reading needs the lock too, since load() may rename the file.
    QLockFile held(path_ + ".lock");
    if (!lock(held, QStringLiteral("read")))
        return std::nullopt;
    return load();
}

bool SharedJsonFile::change(const std::function<QJsonObject(QJsonObject contents)>& apply)
{
    // The lock file lies in the same folder, so the folder must exist before the lock is taken.
    if (!QDir().mkpath(QFileInfo(path_).absolutePath())) {
        report_(QString("cannot change %1: its folder cannot be made").arg(path_));
        return false;
    }
    QLockFile held(path_ + ".lock");
    if (!lock(held, QStringLiteral("change")))
        return false;
    std::optional<QJsonObject> contents = load();
    // Without contents neither apply nor write runs, so a file that could be neither read nor
    // moved aside is not overwritten.
    return contents && write(apply(std::move(*contents)));
}

std::optional<QJsonObject> SharedJsonFile::load()
{
    QFile file(path_);
    if (!file.exists())
        return QJsonObject();
    // A file that cannot be opened stays where it is: its contents may be good.
    if (!file.open(QIODevice::ReadOnly)) {
        report_(QString("cannot read %1: %2").arg(path_, file.errorString()));
        return std::nullopt;
    }
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    // Closed before moveAside() may rename it, as some systems refuse to rename an open file.
    file.close();
    QString why;
    if (document.isNull()) {
        why = "not JSON: " + error.errorString();
    } else if (!document.isObject()) {
        why = "not a JSON object";
    } else {
        QJsonObject contents = document.object();
        // take() removes the version, so fits_ and the caller see the contents alone; write() puts
        // it back. A missing or non-numeric version reads as 0 and is refused below, as is 1.5.
        // With version_ at 2, both 1 and 2 go on to fits_, and 3 is refused as newer.
        const double version = contents.take(kVersionKey).toDouble(0);
        if (version < 1 || version != std::trunc(version))
            why = "no version";
        else if (version > version_)
            why = QString("version %1, newer than ours (%2)").arg(version).arg(version_);
        else if (!fits_(contents))
            why = "contents of another shape";
        else
            return contents;
    }
    if (!moveAside(why))
        return std::nullopt;
    return QJsonObject();
}

bool SharedJsonFile::moveAside(const QString& why)
{
    const QFileInfo info(path_);
    const QString stamp = QDateTime::currentDateTime().toString("yyyy-MM-dd-HHmmss");
    const QString suffix = info.suffix().isEmpty() ? QString() : "." + info.suffix();
    for (int n = 1; n <= kAsideNames; ++n) {
        // settings.json becomes settings.unreadable-STAMP.json, and if that name is taken,
        // settings.unreadable-STAMP-2.json.
        const QString aside = info.dir().filePath(info.completeBaseName() + ".unreadable-" + stamp +
                                                  (n > 1 ? "-" + QString::number(n) : QString()) + suffix);
        if (QFileInfo::exists(aside))
            continue;
        if (!QFile::rename(path_, aside))
            break;
        report_(QString("%1 could not be read (%2); moved aside to %3, a new one begins").arg(path_, why, aside));
        return true;
    }
    report_(QString("%1 could not be read (%2) nor moved aside; it is left as it is").arg(path_, why));
    return false;
}

bool SharedJsonFile::write(QJsonObject contents)
{
    // Replaces any version that the caller's function put in.
    contents.insert(kVersionKey, version_);
    // QSaveFile writes to a temporary file and puts it in place at commit(), so a failed write
    // leaves the old contents whole. commit() also fails after an earlier write error, so the
    // result of write() needs no check of its own.
    QSaveFile file(path_);
    if (file.open(QIODevice::WriteOnly)) {
        file.write(QJsonDocument(contents).toJson());
        if (file.commit())
            return true;
    }
    report_(QString("cannot write %1: %2").arg(path_, file.errorString()));
    return false;
}

} // namespace platform
