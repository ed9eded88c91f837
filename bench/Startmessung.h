#pragma once
// The measuring point of the start-up benchmark, shared by the program's start and the bare
// window: once the window has been painted for the first time, the child prints the
// monotonic clock and its resident memory on one line and ends the event loop. The parent
// (bench_start) took the clock just before it started the child.

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QObject>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <ctime>

namespace startmessung {

// VmRSS or VmHWM from /proc/self/status, in KiB.
inline long SpeicherKiB(const QByteArray& name) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& zeile : status.readAll().split('\n')) {
        if (zeile.startsWith(name + ':'))
            return zeile.mid(name.size() + 1).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

class TErstesZeichnen : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* objekt, QEvent* event) override {
        if (event->type() == QEvent::Paint && !m_Gemeldet) {
            m_Gemeldet = true;
            // The rest of the window paints in the same turn of the event loop; measure
            // after it.
            QTimer::singleShot(0, [] {
                timespec jetzt{};
                clock_gettime(CLOCK_MONOTONIC, &jetzt);
                const long long ns = jetzt.tv_sec * 1000000000LL + jetzt.tv_nsec;
                std::printf("%lld %ld %ld\n", ns, SpeicherKiB("VmRSS"), SpeicherKiB("VmHWM"));
                std::fflush(stdout);
                QCoreApplication::quit();
            });
        }
        return QObject::eventFilter(objekt, event);
    }

private:
    bool m_Gemeldet = false;
};

// Call before the window is shown.
inline void BeimErstenZeichnenMessen(QWidget& fenster) {
    fenster.installEventFilter(new TErstesZeichnen(&fenster));
}

} // namespace startmessung
