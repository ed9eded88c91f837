#pragma once
// What the tests of writing and reading files put in the program's way, each in the test's own
// temporary folder: a small file system that fills up, a device node, a pipe, and a guard that
// frees a read stuck on a pipe. Never a system device: a node made here with the numbers of the
// null device (c 1 3) stands in for one.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <fcntl.h>
#include <mutex>
#include <string>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <thread>
#include <unistd.h>

// A tmpfs of `groesse` bytes mounted over `ordner` for the life of the object. Only root may
// mount one; Einhaengen says whether it worked.
class TKleinePlatte {
public:
    TKleinePlatte() = default;
    TKleinePlatte(const TKleinePlatte&) = delete;
    TKleinePlatte& operator=(const TKleinePlatte&) = delete;
    bool Einhaengen(const QString& ordner, int groesse) {
        m_Ordner = QFile::encodeName(ordner);
        const std::string optionen = "size=" + std::to_string(groesse);
        m_Eingehaengt = QDir().mkpath(ordner) &&
                        mount("tmpfs", m_Ordner.constData(), "tmpfs", 0, optionen.c_str()) == 0;
        return m_Eingehaengt;
    }
    ~TKleinePlatte() {
        if (m_Eingehaengt)
            umount2(m_Ordner.constData(), MNT_DETACH);
    }

private:
    QByteArray m_Ordner;
    bool m_Eingehaengt = false;
};

// Fills the file system of `ordner` until a write fails; false if the filling file could not
// even be made.
inline bool PlatteFuellen(const QString& ordner) {
    QFile fuellung(ordner + QStringLiteral("/fuellung"));
    if (!fuellung.open(QIODevice::WriteOnly))
        return false;
    const QByteArray block(4096, 'x');
    while (fuellung.write(block) == block.size() && fuellung.flush()) {
    }
    // The last partial block too: nothing is left for a new file.
    while (fuellung.write("x", 1) == 1 && fuellung.flush()) {
    }
    return true;
}

// A character device with the null device's numbers at `pfad` (needs root).
inline bool GeraetAnlegen(const QString& pfad) {
    return mknod(QFile::encodeName(pfad).constData(), S_IFCHR | 0666, makedev(1, 3)) == 0;
}

inline bool PipeAnlegen(const QString& pfad) {
    return mkfifo(QFile::encodeName(pfad).constData(), 0666) == 0;
}

inline bool LinkAnlegen(const QString& ziel, const QString& link) {
    return symlink(QFile::encodeName(ziel).constData(), QFile::encodeName(link).constData()) == 0;
}

// A null device node at `knoten` and a link to it at `link`: what an attacker leaves where a
// writer expects a file (needs root).
inline bool LinkAufGeraetAnlegen(const QString& knoten, const QString& link) {
    return GeraetAnlegen(knoten) && LinkAnlegen(knoten, link);
}

// What stands at `pfad` itself (links not followed): the file type bits, or 0 where nothing is.
inline mode_t EintragsArt(const QString& pfad) {
    struct stat info {};
    return lstat(QFile::encodeName(pfad).constData(), &info) == 0 ? (info.st_mode & S_IFMT) : 0;
}

// While it lives, watches a pipe: a reader that is still waiting on it after `frist` is let go
// by a writer that opens and closes the pipe at once. Geholfen() then says the code under test
// hung on the pipe, instead of the whole test hanging.
class TPipenWaechter {
public:
    explicit TPipenWaechter(const QString& pipe,
                            std::chrono::milliseconds frist = std::chrono::milliseconds(2000))
        : m_Pipe(QFile::encodeName(pipe)), m_Faden([this, frist] { Wachen(frist); }) {}
    ~TPipenWaechter() {
        {
            const std::lock_guard<std::mutex> sperre(m_Sperre);
            m_Ende = true;
        }
        m_Signal.notify_all();
        m_Faden.join();
    }
    TPipenWaechter(const TPipenWaechter&) = delete;
    TPipenWaechter& operator=(const TPipenWaechter&) = delete;

    bool Geholfen() const { return m_Geholfen; }

private:
    void Wachen(std::chrono::milliseconds frist) {
        std::unique_lock<std::mutex> sperre(m_Sperre);
        if (m_Signal.wait_for(sperre, frist, [this] { return m_Ende; }))
            return;
        // Until the end: a reader may come back to the pipe after it was let go once.
        while (!m_Ende) {
            const int schreiber = open(m_Pipe.constData(), O_WRONLY | O_NONBLOCK);
            if (schreiber >= 0) {
                m_Geholfen = true;
                close(schreiber);
            }
            m_Signal.wait_for(sperre, std::chrono::milliseconds(50), [this] { return m_Ende; });
        }
    }

    QByteArray m_Pipe;
    std::mutex m_Sperre;
    std::condition_variable m_Signal;
    bool m_Ende = false;
    std::atomic<bool> m_Geholfen = false;
    std::thread m_Faden;
};
