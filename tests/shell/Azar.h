#pragma once
// Seeded random inputs for the readers of the data files: the same seed gives the same cases,
// so a failure can be run again. ORTAVEL_SEMILLA chooses another seed, ORTAVEL_CASOS more cases.
#include <QByteArray>
#include <QRandomGenerator>
#include <QString>
#include <QtGlobal>

#include <initializer_list>

// Offscreen, every window raised or resized says the platform cannot do it; hundreds of windows
// say nothing new, and the messages would hide a real one.
inline void sinAvisosDeLaPlataforma()
{
    static const QtMessageHandler anterior = qInstallMessageHandler(nullptr);
    qInstallMessageHandler([](QtMsgType t, const QMessageLogContext &c, const QString &m) {
        if (!m.startsWith(QLatin1String("This plugin does not support")))
            anterior(t, c, m);
    });
}

struct Azar {
    quint32 semilla;
    QRandomGenerator g;

    explicit Azar(quint32 porDefecto)
        : semilla(qEnvironmentVariableIsSet("ORTAVEL_SEMILLA") ? quint32(qEnvironmentVariableIntValue("ORTAVEL_SEMILLA"))
                                                             : porDefecto),
          g(semilla)
    {
    }
    // How many cases a test runs: its own number, or ORTAVEL_CASOS times as many.
    static int casos(int n)
    {
        const int veces = qEnvironmentVariableIntValue("ORTAVEL_CASOS");
        return veces > 1 ? n * veces : n;
    }
    // A whole number from a to b, both included.
    int entre(int a, int b) { return int(g.bounded(qint64(a), qint64(b) + 1)); }
    bool moneda() { return g.bounded(2) == 0; }
    template <typename T>
    T uno(std::initializer_list<T> l) { return *(l.begin() + g.bounded(int(l.size()))); }
    // n bytes, each any byte or, when an alphabet is given, one of its bytes.
    QByteArray bytes(int n, const QByteArray &alfabeto = QByteArray())
    {
        QByteArray b(n, '\0');
        for (char &c : b)
            c = alfabeto.isEmpty() ? char(g.bounded(256)) : alfabeto.at(g.bounded(int(alfabeto.size())));
        return b;
    }
    // A damaged copy of a good file: cut short, a few bytes changed, dropped or added.
    QByteArray danar(QByteArray b)
    {
        const int cambios = entre(1, 4);
        for (int i = 0; i < cambios; ++i) {
            const int donde = b.isEmpty() ? 0 : entre(0, int(b.size()) - 1);
            switch (g.bounded(4)) {
            case 0: b.truncate(b.isEmpty() ? 0 : entre(0, int(b.size()) - 1)); break;
            case 1: if (!b.isEmpty()) b[donde] = char(g.bounded(256)); break;
            case 2: if (!b.isEmpty()) b.remove(donde, 1); break;
            default: b.insert(donde, char(g.bounded(256))); break;
            }
        }
        return b;
    }
};
