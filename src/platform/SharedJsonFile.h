#pragma once

#include <QJsonObject>
#include <QString>
#include <chrono>
#include <functional>
#include <optional>

class QLockFile;

namespace platform {

// The times of a SharedJsonFile's lock.
struct LockTiming {
    // How long a change waits for another program's; each holds the lock for
    // milliseconds.
    std::chrono::milliseconds lockWait{4000};
    // A lock file whose owner cannot be told alive or dead (one left empty by
    // a program killed as it made it) is taken over once it is this old:
    // within one wait. A lock whose owner has died is taken over at once, and
    // one whose owner lives is never taken (the system's lock on the lock file
    // guards it).
    std::chrono::milliseconds staleLock{2000};
};

// A JSON object kept in a file that more than one program may change, say a
// server and a client on one machine. Each change locks the file (a lock file
// beside it), reads it as it is now, applies that one change, writes it whole
// and unlocks: no program's change is lost to another's, and a crash at any
// moment leaves the file as it was before or after, never half written.
//
// The file holds {"version": N, ...}. One that cannot be read (not JSON, with
// no version or a newer one than ours, not of the caller's shape) is moved
// aside under a name with the date and time, never written over nor deleted,
// and the contents begin afresh. Each problem is one line to the reporter; a
// change that cannot be made (the lock not had in time, a folder that cannot
// be written) is lost, and nothing else.
class SharedJsonFile {
public:
    // Whether the contents (without the version) are of the caller's shape.
    using Fits = std::function<bool(const QJsonObject& contents)>;
    using Report = std::function<void(const QString& problem)>;

    // "Harrowtide: " and the problem, one line.
    static void reportOnStderr(const QString& problem);

    // The folder is made when the first change is written.
    SharedJsonFile(QString path, int version, Fits fits, LockTiming timing = {}, Report report = reportOnStderr);

    // The contents as they are now: empty when there is no file yet or it was
    // moved aside; none when the file cannot be had.
    std::optional<QJsonObject> read();
    // False when the change could not be made (said to the reporter).
    bool change(const std::function<QJsonObject(QJsonObject contents)>& apply);

private:
    // Waits for the lock; false, said to the reporter, when it cannot be had.
    bool lock(QLockFile& lock, const QString& doing);
    // Under the lock: the contents, or none when they cannot be had.
    std::optional<QJsonObject> load();
    bool moveAside(const QString& why);
    bool write(QJsonObject contents);

    QString path_;
    int version_;
    Fits fits_;
    LockTiming timing_;
    Report report_;
};

} // namespace platform
