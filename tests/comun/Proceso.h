#pragma once
// Another process as the kernel sees it (Linux's /proc).
#include <QByteArray>
#include <QFile>
#include <QString>

// The process catches `senal`: its handler is in place (the caught signals in /proc/PID/status).
// Sent before that, a SIGTERM ends the program as the kernel does, not as the program would.
inline bool AtiendeLaSenal(qint64 pid, int senal)
{
    QFile f(QStringLiteral("/proc/%1/status").arg(pid));
    if (!f.open(QIODevice::ReadOnly))
        return false;
    for (const QByteArray &l : f.readAll().split('\n'))
        if (l.startsWith("SigCgt:"))
            return (l.mid(7).trimmed().toULongLong(nullptr, 16) >> (senal - 1)) & 1;
    return false;
}
